// A loader for games read to be written again (velmor-cli convert): the moves are played on
// a position of its own, with the rules alone, as a silent load plays them (no judgement of
// the game between moves, no opponent's move list, no window), so that many games can be
// read at once, one a thread. What it keeps is what the writers take of a game's main line
// with one comment a move; a game with more (variations, glyphs, comments side by side) it
// only recognises, for the game model to read.
#pragma once

#include "engine/position.h"
#include "gamefiles/gameloader.h"

#include <string>
#include <utility>
#include <vector>

namespace velmor {

class TSilentLoader : public TGameLoader {
public:
    // validateBoard: a position that cannot be played is refused, as the settings ask.
    explicit TSilentLoader(bool validateBoard = true) : validateBoard(validateBoard) {}

    bool StartGame(const PositionText* setup) override;
    void Tag(std::string_view name, std::string_view value) override;
    bool EnterMove(std::string_view text) override;
    bool EnterPattern(const MovePattern& pattern) override;
    void AddComment(std::string_view text) override;
    bool HasComment() const override { return !commentBox.empty(); }
    void EndComment() override { commentClosed = true; }
    // Told of variations and glyphs so that a game with them is known; they are passed over.
    bool KeepsTree() const override { return true; }
    bool StartVariation() override;
    void Nag(int) override { needsTree = true; }
    bool IsNextMoveNumber(std::string_view word) const override;
    bool GameOver() const override;
    void Clocks(double, double) override {}
    void Rotated(bool) override {}
    void Setting(std::string_view, std::string_view) override {}
    void Demo() override {}
    void Error(int number, const std::string& argument) override;
    void EndGame() override;

    bool Started() const { return started; }
    // Whether the game holds more than a main line with one comment a move.
    bool NeedsTree() const { return needsTree; }
    // The game as the writers take it.
    GameToSave Saved() const { return {Record, Info, Start, StartIsStandard}; }
    // Every numbered message of the game, in the order met, for the caller to show.
    const std::vector<std::pair<int, std::string>>& Errors() const { return errors; }

    GameRecord Record;
    TGameInfo Info;
    PositionText Start;
    bool StartIsStandard = true;

private:
    void StoreComment();
    void Play(const TEngineMove& found);
    // The legal moves of the position reached, which the move parser reads.
    void ListLegalMoves();

    Position pos;
    std::string commentBox;
    std::vector<std::pair<int, std::string>> errors;
    bool started = false;
    bool validateBoard = true;
    bool commentClosed = false;
    bool needsTree = false;
};

} // namespace velmor
