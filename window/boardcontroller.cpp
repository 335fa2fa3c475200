// The board's host: the position and game state the board reads, and the road of the user's
// moves and set-up changes into the game model.
#include "window/boardcontroller.h"

#include <utility>

namespace velmor {

TBoardController::TBoardController(TGameModel& gameModel, const int& busy, TBoardWindow hooks)
    : model(gameModel), busyCount(busy), window(std::move(hooks)) {}

TBoardArray& TBoardController::BoardPosition() {
    return model.CurrentBoard();
}

const TPositionInfo& TBoardController::BoardPositionInfo() const {
    return model.CurrentInfo();
}

const TMoveInfo* TBoardController::BoardLegalMoves() const {
    return model.LegalMoves();
}

const TMoveInfo* TBoardController::BoardOpponentMoves() const {
    return model.OpponentMoves();
}

void TBoardController::RefreshBoardPosition() {
    model.RefreshBoardCache();
}

int TBoardController::BoardGameMode() const {
    return model.GameMode();
}

int TBoardController::BoardSideToMove() const {
    return model.SideToMove();
}

bool TBoardController::BoardGameOver() const {
    return model.GameOver();
}

bool TBoardController::BoardComputersTurn() const {
    return model.ComputersTurn();
}

bool TBoardController::BoardFrozen() const {
    return model.Frozen();
}

bool TBoardController::BoardBusy() const {
    return busyCount > 0;
}

bool TBoardController::BoardMovePlayed() const {
    return model.Record().CurrentPly >= model.Record().FirstPly;
}

bool TBoardController::BoardMoveLegal(const TMoveInfo& move) const {
    return model.LegalMoveOf(move) != nullptr;
}

void TBoardController::BoardStartMove() {
    model.StartupGame();
}

bool TBoardController::BoardPlayMove(const TMoveInfo& move) {
    return model.EnterBoardMove(move) == TEntryResult::erEntered;
}

bool TBoardController::BoardEnterSetup() {
    if (!window.DiscardGame()) return false;
    // The side to move stays: the game restarts on the ply after the one shown, and its
    // rules position takes the position as it stands.
    const TBoardArray board = model.CurrentBoard();
    const TPositionInfo info = model.CurrentInfo();
    window.RestartGame(model.Record().CurrentPly + 1);
    model.TakeSetupPosition(board, info);
    model.SetGameMode(gmSetup);
    return true;
}

bool TBoardController::BoardSetupPosition() {
    const TBoardArray board = model.CurrentBoard();
    const TPositionInfo info = model.CurrentInfo();
    return model.InitGame(&board, &info);
}

void TBoardController::BoardUpdateTurnStatus() {
    window.UpdateTurnStatus();
}

std::string TBoardController::BoardPlayerName(int colour) const {
    return window.PlayerName(colour);
}

void TBoardController::BoardRotated() {
    window.Rotated();
}

void TBoardController::BoardPlaceSound() {
    window.PlaceSound();
}

int TBoardController::BoardRunDialog(QDialog& dialog) {
    return window.RunDialog(dialog);
}

void TBoardController::BoardSheetMissing() {
    window.SheetMissing();
}

} // namespace velmor
