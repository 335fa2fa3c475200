// A loader that replays what a reader finds on a game record with the engine and the move
// parser, without a window: velmor-cli and the tests load games through it, and the main
// window's game model can stand in its place.
#pragma once

#include "engine/interface.h"
#include "gamefiles/gameloader.h"
#include "settings/settingsrecord.h"

#include <string>
#include <utility>
#include <vector>

namespace velmor {

class RecordLoader : public TGameLoader {
public:
    // The settings a loaded file brings start as a copy of the live ones.
    RecordLoader();

    bool StartGame(const PositionText* setup) override;
    void Tag(std::string_view name, std::string_view value) override;
    bool EnterMove(std::string_view text) override;
    bool EnterPattern(const MovePattern& pattern) override;
    void AddComment(std::string_view text) override;
    bool HasComment() const override { return !CommentBox.empty(); }
    bool IsNextMoveNumber(std::string_view word) const override;
    bool GameOver() const override;
    void Clocks(double whiteTime, double blackTime) override;
    void Rotated(bool rotated) override;
    void Setting(std::string_view key, std::string_view value) override;
    void Demo() override;
    void Error(int number, const std::string& argument) override;
    void EndGame() override;

    // The game as the writers take it.
    GameToSave Saved() const;

    // The board of the game as far as it was read.
    TBoardArray CurrentBoard();

    GameRecord Record;
    TGameInfo Info;
    PositionText Start;
    bool StartIsStandard = true;
    double WhiteTime = 0;
    double BlackTime = 0;
    bool BoardRotated = false;
    bool DemoRequested = false;
    TSettingsRecord Settings;
    bool SettingsRead = false;
    std::string CommentBox;
    // Every numbered message with its argument, in the order shown.
    std::vector<std::pair<int, std::string>> Errors;

private:
    // The loader's own rules position: reading a file disturbs no game in progress.
    TEngine engine;
    bool Started = false;
    void StoreComment();
    void Refresh();
    // Takes the engine's last move into the record.
    void AcceptLastMove();
};

} // namespace velmor
