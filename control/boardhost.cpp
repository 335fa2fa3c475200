// The main window as the board's host: the position and game state the board reads, and the
// road of the user's moves and set-up changes into the game, on the window's own operations.
#include "control/chessform.h"

// The engine takes a position set up on the board; moves go through the game model.
#include "speech/speech.h"

#include <QDialog>
#include <QTimer>

namespace velmor {

TBoardArray& TChessForm::BoardPosition() {
    return model.CurrentBoard();
}

const TPositionInfo& TChessForm::BoardPositionInfo() const {
    return CurrentInfo();
}

const TMoveInfo* TChessForm::BoardLegalMoves() const {
    return LegalMoves();
}

const TMoveInfo* TChessForm::BoardOpponentMoves() const {
    return OpponentMoves();
}

void TChessForm::RefreshBoardPosition() {
    RefreshBoardCache();
}

int TChessForm::BoardGameMode() const {
    return GameMode();
}

int TChessForm::BoardSideToMove() const {
    return SideToMove();
}

bool TChessForm::BoardGameOver() const {
    return GameOver();
}

bool TChessForm::BoardComputersTurn() const {
    return ComputersTurn();
}

bool TChessForm::BoardFrozen() const {
    return Frozen();
}

bool TChessForm::BoardBusy() const {
    return busyCount > 0;
}

bool TChessForm::BoardMovePlayed() const {
    return Game().CurrentPly >= Game().FirstPly;
}

bool TChessForm::BoardMoveLegal(const TMoveInfo& move) const {
    return model.LegalMoveOf(move) != nullptr;
}

void TChessForm::BoardStartMove() {
    StartupGame();
}

bool TChessForm::BoardPlayMove(const TMoveInfo& move) {
    return model.EnterBoardMove(move) == TEntryResult::erEntered;
}

bool TChessForm::BoardEnterSetup() {
    if (!OkToCloseForm()) return false;
    SetGameName("");
    // The side to move stays: the game restarts on the ply after the one shown, and the
    // engine takes the position as it stands.
    const TBoardArray board = model.CurrentBoard();
    const TPositionInfo info = CurrentInfo();
    RestartGame(Game().CurrentPly + 1);
    model.TakeSetupPosition(board, info);
    SetGameMode(gmSetup);
    return true;
}

bool TChessForm::BoardSetupPosition() {
    const TBoardArray board = model.CurrentBoard();
    const TPositionInfo info = CurrentInfo();
    return InitGame(&board, &info);
}

void TChessForm::BoardUpdateTurnStatus() {
    UpdateTurnStatus();
}

std::string TChessForm::BoardPlayerName(int colour) const {
    return PlayerName(static_cast<uint8_t>(colour));
}

void TChessForm::BoardRotated() {
    UpdateRotateMenu();
}

void TChessForm::BoardPlaceSound() {
    speech->PlacePiece();
}

int TChessForm::BoardRunDialog(QDialog& dialog) {
    return ModalDialogRunner ? ModalDialogRunner(dialog) : dialog.exec();
}

void TChessForm::BoardSheetMissing() {
    // Closed once the event loop runs: a window closed while it is being made would be
    // shown afterwards and never end the program.
    QTimer::singleShot(0, this, [this] { close(); });
}

} // namespace velmor
