// TBoardController: the board's host on the main window. It answers what the board view asks
// of the game from the game model itself, and takes the user's moves and set-up changes
// into the model; the few things only the window can do (ask about an unsaved game, restart
// it with its display, the status line, a dialog, a sound) it is handed at construction.
#pragma once

#include "board/boardhost.h"
#include "game/gamemodel.h"

#include <functional>
#include <string>

namespace velmor {

// What the board's host needs of the window around it.
struct TBoardWindow {
    // Whether the game may make way for a set-up (an unsaved game is asked about); the
    // window forgets the game's file name when it may.
    std::function<bool()> DiscardGame;
    // A new empty game at firstPly, with everything the window shows of it.
    std::function<void(int firstPly)> RestartGame;
    std::function<void()> UpdateTurnStatus;
    std::function<std::string(int colour)> PlayerName;
    std::function<void()> Rotated;
    std::function<void()> PlaceSound;
    std::function<int(QDialog&)> RunDialog;
    std::function<void()> SheetMissing;
};

class TBoardController : public TBoardHost {
public:
    // The busy count is the command handlers': the board's gestures wait while it is up.
    TBoardController(TGameModel& model, const int& busyCount, TBoardWindow window);

    TBoardArray& BoardPosition() override;
    const TPositionInfo& BoardPositionInfo() const override;
    const TMoveInfo* BoardLegalMoves() const override;
    const TMoveInfo* BoardOpponentMoves() const override;
    void RefreshBoardPosition() override;
    int BoardGameMode() const override;
    int BoardSideToMove() const override;
    bool BoardGameOver() const override;
    bool BoardComputersTurn() const override;
    bool BoardFrozen() const override;
    bool BoardBusy() const override;
    bool BoardMovePlayed() const override;
    bool BoardMoveLegal(const TMoveInfo& move) const override;
    void BoardStartMove() override;
    bool BoardPlayMove(const TMoveInfo& move) override;
    bool BoardEnterSetup() override;
    bool BoardSetupPosition() override;
    void BoardUpdateTurnStatus() override;
    std::string BoardPlayerName(int colour) const override;
    void BoardRotated() override;
    void BoardPlaceSound() override;
    int BoardRunDialog(QDialog& dialog) override;
    void BoardSheetMissing() override;

private:
    TGameModel& model;
    const int& busyCount;
    TBoardWindow window;
};

} // namespace velmor
