// TBoardHost: what the board view asks of the window that hosts it: the position shown with
// its move lists, the state of the game, the legality test and the road of a dropped move,
// the set-up changes, the busy state, and the few services the board cannot give itself.
// The main window implements it; the board never sees the window's own type.
#pragma once

#include "engine/types.h"
#include "game/gamemodes.h"

#include <string>

class QDialog;

namespace velmor {

class TBoardHost {
public:
    virtual ~TBoardHost() = default;

    // The position shown (the board fills it from its sprites in set-up and when it repairs
    // itself), its position record and both move lists, each ended by an all-zero record.
    virtual TBoardArray& BoardPosition() = 0;
    virtual const TPositionInfo& BoardPositionInfo() const = 0;
    virtual const TMoveInfo* BoardLegalMoves() const = 0;
    virtual const TMoveInfo* BoardOpponentMoves() const = 0;
    // Renews the position, the move lists and the square marks from the engine.
    virtual void RefreshBoardPosition() = 0;

    // The game: its mode code (game/gamemodes.h), whose turn it is and whether it goes on.
    virtual int BoardGameMode() const = 0;
    virtual int BoardSideToMove() const = 0;
    virtual bool BoardGameOver() const = 0;
    virtual bool BoardComputersTurn() const = 0;
    virtual bool BoardFrozen() const = 0;
    // A command is running (and may be pumping messages): gestures wait for it.
    virtual bool BoardBusy() const = 0;
    // At least one move has been played in the game shown.
    virtual bool BoardMovePlayed() const = 0;

    // A move of the user: whether it is one of the legal moves of the position shown (while
    // a piece is dragged, and on the drop); on the drop the game is started for the user and
    // the move handed to the game, which plays it as a typed move and shows it on the board
    // (false when it is refused).
    virtual bool BoardMoveLegal(const TMoveInfo& move) const = 0;
    virtual void BoardStartMove() = 0;
    virtual bool BoardPlayMove(const TMoveInfo& move) = 0;

    // Set-up: the game makes way for a set-up of the position as it stands (false when the
    // user keeps the game), and takes the position the board holds (false when refused).
    virtual bool BoardEnterSetup() = 0;
    virtual bool BoardSetupPosition() = 0;
    virtual void BoardUpdateTurnStatus() = 0;

    // The players' names of the game information (may be empty).
    virtual std::string BoardPlayerName(int colour) const = 0;
    // The board turned round (the window's menu item and button follow).
    virtual void BoardRotated() = 0;
    // The place sound as a piece lands.
    virtual void BoardPlaceSound() = 0;
    // Runs a modal dialog of the board (the promotion choice) and gives its result.
    virtual int BoardRunDialog(QDialog& dialog) = 0;
    // The piece sheet is missing: the program cannot go on.
    virtual void BoardSheetMissing() = 0;
};

} // namespace velmor
