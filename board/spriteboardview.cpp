// TSpriteBoardView: game control's calls passed to the board, and the board's requests
// passed to the main window.
#include "board/spriteboardview.h"

#include "board/dragdrop.h"
#include "control/chessform.h"
#include "dialogs/boardsetdlg.h"
#include "dialogs/promotedlg.h"
#include "engine/interface.h"

namespace velmor {

// Connects game control with the board widget in both directions. The controller's calls are
// passed to the board, many of them after Sync has refreshed shownBoard and shownInfo, the copies
// the board works on. The board's requests go to the form, or through the callbacks set here.
// Dialogs opened by those callbacks run through RunDialog. RedrawBoard and UpdateTurnStatus do
// nothing until the first LayoutBoard has set laidOut.
TSpriteBoardView::TSpriteBoardView(TChessForm& form, QWidget* parent) : form(form) {
    board = new TChessBoard(*this, parent);
    // A double click on the board or a label turns it too; the window's item follows.
    board->OnRotated = [this](bool) { this->form.UpdateRotateMenu(); };
    // The chosen piece travels in the dialog's result code itself, so a ModalDialogRunner has to
    // return the code the dialog would have given.
    board->PromotionDialog = [this] {
        TPromoteDlg dialog(&this->form);
        return TPromoteDlg::PieceOfResult(RunDialog(dialog));
    };
    board->BoardSettingsDialog = [this] {
        TBoardSetDlg dialog(*this, &this->form);
        dialog.LoadFromGame();
        if (RunDialog(dialog) != QDialog::Rejected) dialog.ApplyToGame();
    };
}

TBoardViewFactory TSpriteBoardView::Factory() {
    // The caller owns the view through the returned pointer. The view keeps a reference to the
    // form, so the form must outlive it.
    return [](TChessForm& form, QWidget* parent) -> std::unique_ptr<TBoardView> {
        return std::make_unique<TSpriteBoardView>(form, parent);
    };
}

// An installed ModalDialogRunner replaces exec(), and its result is used just like the dialog's
// own.
int TSpriteBoardView::RunDialog(QDialog& dialog) {
    return form.ModalDialogRunner ? form.ModalDialogRunner(dialog) : dialog.exec();
}

// Overwrites both copies whole: changes made on the board and not yet given to the form through
// InitGame are lost here.
void TSpriteBoardView::Sync() {
    shownBoard = form.CurrentBoard();
    shownInfo = form.CurrentInfo();
}

void TSpriteBoardView::LayoutBoard() {
    Sync();
    // The texture is chosen before the first layout, which needs to know whether it shows.
    if (!laidOut) board->RedrawBackground();
    // Set before the layout runs, so that a redraw or turn status asked for during it is no longer
    // held back.
    laidOut = true;
    board->LayoutBoard();
}

void TSpriteBoardView::CaptionPlayerLabels() {
    board->CaptionPlayerLabels();
}

void TSpriteBoardView::SetBoardState() {
    Sync();
    // Runs the callback set in the constructor, so the controller and the board open the same
    // dialog.
    board->BoardSettingsDialog();
}

void TSpriteBoardView::RedrawBoard() {
    Sync();
    // Until the window lays the board out, its first layout draws everything.
    if (laidOut) board->RedrawBoard();
}

void TSpriteBoardView::RedrawTaken(bool rebuild) {
    Sync();
    board->RedrawTaken(rebuild);
}

void TSpriteBoardView::UpdatePieces() {
    Sync();
    board->UpdatePieces();
}

void TSpriteBoardView::MovePieceAt(SquarePair from, SquarePair to) {
    Sync();
    board->MovePieceAt(from, to);
}

// No Sync here or in the next two methods: shownBoard keeps the position of the last refresh while
// the sprites change.
void TSpriteBoardView::TakePieceAt(SquarePair square) {
    board->TakePieceAt(square);
}

void TSpriteBoardView::ChangePieceAt(SquarePair square, uint8_t type) {
    board->ChangePieceAt(square, type);
}

void TSpriteBoardView::ReplacePieceAt(SquarePair square, uint8_t type, uint8_t colour) {
    board->ReplacePieceAt(square, type, colour);
}

void TSpriteBoardView::UpdateMarkerLine(SquarePair from, SquarePair to) {
    board->UpdateMarkerLine(from, to);
}

void TSpriteBoardView::HideMarkerLine() {
    board->HideMarkerLine();
}

void TSpriteBoardView::HideDragSprite() {
    board->Drag().CancelDrag();
    board->DragPiece->hide();
}

void TSpriteBoardView::ResetSquares() {
    board->ResetSquares();
}

void TSpriteBoardView::CancelClickMove() {
    board->CancelClickMove();
}

void TSpriteBoardView::RotateBoard() {
    Sync();
    board->RotateBoard();
}

void TSpriteBoardView::DebugBoard() {
    Sync();
    board->DebugBoard();
}

void TSpriteBoardView::SetBoardCursor(TBoardCursor cursor) {
    // Any cursor but the hourglass removes the board's own, and the widget shows its parent's
    // again.
    if (cursor == TBoardCursor::bcHourglass)
        board->setCursor(Qt::WaitCursor);
    else
        board->unsetCursor();
}

bool TSpriteBoardView::MoveCursorVisible() const {
    return board->MoveCursorVisible();
}

void TSpriteBoardView::StepMoveCursor(int right, int down) {
    board->MoveCursorStep(right, down);
}

void TSpriteBoardView::MoveCursorPress() {
    Sync();
    board->SpaceBarPressed();
}

void TSpriteBoardView::BoardSetupMode(bool clear) {
    Sync();
    board->BoardSetupMode(clear);
}

bool TSpriteBoardView::SetupBoard() {
    return board->SetupBoard();
}

const TMoveInfo* TSpriteBoardView::LegalMoves() const {
    return form.LegalMoves();
}

const TMoveInfo* TSpriteBoardView::OpponentMoves() const {
    return form.OpponentMoves();
}

void TSpriteBoardView::RefreshBoardCache() {
    // The form refreshes first; the other way round, Sync would copy the old state.
    form.RefreshBoardCache();
    Sync();
}

int TSpriteBoardView::GameMode() const {
    return form.GameMode();
}

void TSpriteBoardView::SetGameMode(int mode) {
    form.SetGameMode(uint8_t(mode));
}

bool TSpriteBoardView::GameOver() const {
    return form.GameOver();
}

bool TSpriteBoardView::IsComputersTurn() const {
    return form.ComputersTurn();
}

bool TSpriteBoardView::IsFrozen() const {
    return form.Frozen();
}

int TSpriteBoardView::SideToMove() const {
    return form.SideToMove();
}

// A reference to the form's own counter, so what the board writes to it counts for the form too.
int& TSpriteBoardView::BusyCount() {
    return form.BusyCount();
}

int TSpriteBoardView::FirstPly() const {
    return form.Game().FirstPly;
}

void TSpriteBoardView::SetFirstPly(int ply) {
    form.SetFirstPly(ply);
}

int TSpriteBoardView::CurrentPly() const {
    return form.Game().CurrentPly;
}

void TSpriteBoardView::StartupGame() {
    form.StartupGame();
}

void TSpriteBoardView::AcceptLastMove() {
    form.AcceptLastMove();
}

bool TSpriteBoardView::InitGame(const TBoardArray& position, const TPositionInfo& info) {
    // The caller may pass shownBoard itself, which CurrentBoard() hands out, and Sync overwrites
    // that. The local copy still holds the refused squares to put back; shownInfo then keeps the
    // form's facts.
    TBoardArray b = position;
    TPositionInfo i = info;
    bool ok = form.InitGame(&b, &i);
    Sync();
    // A refused board stays as set up, so the user can mend it.
    if (!ok) shownBoard = b;
    return ok;
}

void TSpriteBoardView::RestartGame(int firstPly) {
    // A call back into this view during the restart may run Sync and replace the position set up
    // on the board. Both copies are therefore saved and put back, and can differ from the form's
    // until the next Sync.
    TBoardArray keepBoard = shownBoard;
    TPositionInfo keepInfo = shownInfo;
    form.RestartGame(firstPly);
    shownBoard = keepBoard;
    shownInfo = keepInfo;
}

bool TSpriteBoardView::OkToCloseForm() {
    return form.OkToCloseForm();
}

void TSpriteBoardView::SetGameName(const std::string& name) {
    form.SetGameName(name);
}

void TSpriteBoardView::UpdateTurnStatus() {
    // A call before the first layout is dropped, not kept for later.
    if (laidOut) form.UpdateTurnStatus();
}

void TSpriteBoardView::ReportGameState() {
    form.ReportGameState(3);
}

void TSpriteBoardView::SetGameOver(bool value) {
    form.SetGameOver(value);
}

void TSpriteBoardView::DoAutoFreeze() {
    form.DoAutoFreeze();
}

void TSpriteBoardView::UndoAutoFreeze() {
    form.UndoAutoFreeze();
}

// Empty text gives the standard position. The form restarts the game before Sync picks up the
// result.
void TSpriteBoardView::EnterFENPosition(const std::string& text) {
    form.EnterFENPosition(text);
    Sync();
}

std::string TSpriteBoardView::PlayerName(int colour) const {
    return form.PlayerName(uint8_t(colour));
}

void TSpriteBoardView::CloseProgram() {
    // Closing sends the form a close event, which it can refuse, so the program may go on after
    // this returns.
    form.close();
}

} // namespace velmor
