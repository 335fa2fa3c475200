// The game model as the loader of game files: every move a reader finds enters through the
// model's one recording path, the comments go to the plies they follow, and the loading
// modes (silent, quiet, replay with pauses) come from the settings. What only a window does
// around a load (redrawing, pausing with its messages processed, the clocks and the board's
// orientation) goes through TLoadHost, whose defaults do nothing beyond the model.
#pragma once

#include "game/gamemodel.h"
#include "gamefiles/gameloader.h"
#include "gamefiles/gametext.h"
#include "gamefiles/readerchoice.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmor {

class TLoadHost {
public:
    virtual ~TLoadHost() = default;
    // A new empty game at firstPly, then its start position (null: the standard one).
    virtual void RestartGame(TGameModel& model, int firstPly) { model.Restart(firstPly); }
    virtual bool InitGame(TGameModel& model, const TBoardArray* board, const TPositionInfo* info,
                          bool halfMovesAsGiven) {
        return model.InitGame(board, info, halfMovesAsGiven);
    }
    // The comment box now holds this text (a move entered next stores it on its ply).
    virtual void ShowComment(const std::string& /*text*/) {}
    // The replay pause between moves; the user may stop the replay meanwhile.
    virtual void Pause(int /*ms*/) {}
    // The program is closing: the load breaks off.
    virtual bool Closing() const { return false; }
    virtual void StopEnabled(bool /*enabled*/) {}
    // Native files: both players' clocks (a fraction of a day) and the board's orientation.
    virtual void Clocks(double /*whiteTime*/, double /*blackTime*/) {}
    virtual void Rotated(bool /*rotated*/) {}
    // A box about the file is to be shown: a host that put off showing the moves read so
    // far shows them first.
    virtual void BeforeMessage() {}
};

class TModelLoader : public TGameLoader {
public:
    explicit TModelLoader(TGameModel& model, TLoadHost* host = nullptr);

    bool StartGame(const PositionText* setup) override;
    void Tag(std::string_view name, std::string_view value) override;
    bool EnterMove(std::string_view text) override;
    bool EnterPattern(const MovePattern& pattern) override;
    void AddComment(std::string_view text) override;
    bool HasComment() const override { return !comments.empty(); }
    void EndComment() override { commentClosed = true; }
    bool KeepsTree() const override { return true; }
    bool StartVariation() override;
    void EndVariation() override;
    void Nag(int nag) override;
    bool IsNextMoveNumber(std::string_view word) const override;
    bool GameOver() const override;
    void Clocks(double whiteTime, double blackTime) override;
    void Rotated(bool rotated) override;
    void Setting(std::string_view key, std::string_view value) override;
    void Demo() override;
    void Error(int number, const std::string& argument) override;
    void EndGame() override;

    // The model's part of finishing a load: unmodified, rewound to the start when it was
    // loaded silently, and stopped. The comment box's text is what the window shows.
    void FinishLoad();

    bool Started() const { return started; }
    // Whether the file's position was refused (message 1001): the game in progress was not
    // touched, and the window must leave it as it is.
    bool Refused() const { return refused; }
    // Whether the file brought settings of its own.
    bool SettingsRead() const { return settingsRead; }
    const std::string& CommentBox() const { return commentBox; }
    // Every numbered message of the file with its argument, in the order met.
    const std::vector<std::pair<int, std::string>>& Errors() const { return errors; }

private:
    // The comment box goes to the ply made last.
    void StoreComment();
    void ReplayPause();

    TGameModel& model;
    TLoadHost plainHost;
    TLoadHost& host;
    // The tags read before the game starts; the new game takes them.
    TGameInfo pendingInfo;
    std::vector<std::pair<std::string, std::string>> pendingSettings;
    // The comments read since the last move, each whole once closed; the box shows the
    // comment of the ply they went to.
    std::vector<std::string> comments;
    bool commentClosed = false;
    std::string commentBox;
    // The moves the open variations replace, and whether the comments read belong before
    // the first move of a variation.
    std::vector<uint32_t> branches;
    bool leadNext = false;
    bool started = false;
    bool refused = false;
    bool settingsRead = false;
    // The kinds of message shown, and how many met again after the first were not.
    std::set<int> shownNumbers;
    int skippedAfterShown = 0;
    std::vector<std::pair<int, std::string>> errors;
};

// The game mode of a load from the settings: silent unless the game opens at its end, then
// quiet when it opens fast, else replayed.
TGameMode LoadingMode(const TSettingsRecord& settings);

// Takes every move back to the start of the game (a game loaded silently is shown there).
void RewindGame(TGameModel& model, const TLoadHost& host);

// One game of a PGN text already held (the clipboard's): the select list, the pick when it
// has several, the game. False when there is none or the pick was cancelled.
bool LoadPgnText(const GameText& text, TModelLoader& loader, const SelectGame& select);

} // namespace velmor
