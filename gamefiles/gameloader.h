// What the readers hand to the game they load, and what the writers take from the game they
// save. The readers only walk the text; the game behind the loader enters the moves, keeps
// the comments and judges the position.
#pragma once

#include "gamefiles/fen.h"
#include "gamefiles/gameinfo.h"
#include "notation/gamerecord.h"
#include "notation/moveparser.h"

#include <string>
#include <string_view>

namespace velmor {

class TGameLoader {
public:
    virtual ~TGameLoader() = default;

    // A new game from the set-up position, or from the standard one when there is none.
    // False when the position cannot be played (the game has said why); the load stops.
    virtual bool StartGame(const PositionText* setup) = 0;
    // A tag of the game information, or one no field holds.
    virtual void Tag(std::string_view name, std::string_view value) = 0;
    // A move text, a resignation or a draw word; false (with message 1014 or 1013 shown)
    // stops the reading of moves.
    virtual bool EnterMove(std::string_view text) = 0;
    // A move of a byte-record file; false when it is no legal move.
    virtual bool EnterPattern(const MovePattern& pattern) = 0;
    // Text for the comment box; what it holds belongs to the last move made when the next
    // move is entered or the load ends (before any move: the game comment).
    virtual void AddComment(std::string_view text) = 0;
    virtual bool HasComment() const = 0;
    // A comment read whole: the next text starts a comment of its own. A loader that keeps
    // one comment per move joins them.
    virtual void EndComment() {}
    // Whether the loader keeps the tree: variations and glyphs. Readers pass variations over
    // for one that does not.
    virtual bool KeepsTree() const { return false; }
    // A variation opens, an alternative to the move made last (false: it cannot be, and is
    // passed over), and closes again, back after that move.
    virtual bool StartVariation() { return false; }
    virtual void EndVariation() {}
    // A numeric annotation glyph for the move made last.
    virtual void Nag(int /*nag*/) {}
    // The next move's number, as the reader may meet it ("12", "12." or "12...").
    virtual bool IsNextMoveNumber(std::string_view word) const = 0;
    virtual bool GameOver() const = 0;
    // Native files: the clocks (a fraction of a day), the orientation, a stored setting, and
    // the demonstration flag.
    virtual void Clocks(double whiteTime, double blackTime) = 0;
    virtual void Rotated(bool rotated) = 0;
    virtual void Setting(std::string_view key, std::string_view value) = 0;
    virtual void Demo() = 0;
    // A numbered message about the file (1002, 1003, 1006, 1007, 1076 among them); the load
    // goes on.
    virtual void Error(int number, const std::string& argument) = 0;
    // The load is over: the comment box goes to its move.
    virtual void EndGame() = 0;
    // Whether the rest of the game, once GameOver(), is of no use to the loader: its text is
    // then read no further (a search that has seen the position it sought).
    virtual bool DoneWhenOver() const { return false; }
};

// The game as the writers see it.
struct GameToSave {
    const GameRecord& Record;
    const TGameInfo& Info;
    // The position the game started from, used when it is not the standard one.
    const PositionText& Start;
    bool StartIsStandard = true;
    // Native files only.
    double WhiteTime = 0;
    double BlackTime = 0;
    bool Rotated = false;
};

} // namespace velmor
