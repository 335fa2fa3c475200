// The window's side of the game flow: new and restarted games, play arrangements, and the
// model's events turned into the board, the moves list and the status.
#include "window/chessform.h"

#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QAction>

namespace velmor {

namespace {

SquarePair FromSquare(const TMoveInfo& m) {
    return {m.FromFile, m.FromRank};
}
SquarePair ToSquare(const TMoveInfo& m) {
    return {m.ToFile, m.ToRank};
}
SquarePair Extra1(const TMoveInfo& m) {
    return {m.Extra1File, m.Extra1Rank};
}
SquarePair Extra2(const TMoveInfo& m) {
    return {m.Extra2File, m.Extra2Rank};
}

} // namespace

void TChessForm::InitAndRedrawGame(const TBoardArray* board, const TPositionInfo* info) {
    model.InitGame(board, info);
    boardView->RedrawBoard();
    boardView->RedrawTaken(true);
}

void TChessForm::RestartGame(int firstPly) {
    RestoreSettingsAfterGame(SettingsRecord);
    boardView->HideDragSprite();
    boardView->HideMarkerLine();
    boardView->ResetSquares();
    status->MessageMemo->clear();
    // The game information goes with the game: the players of the game before are not the
    // players of the next one.
    SetPlayerNames("", "");
    model.Restart(firstPly);
    SetFormCaption();
    status->DrawGrid->SetRowCount(1);
    status->CommentMemo->clear();
    RefreshEvalGraph();
    historyCommands->FocusGrid();
}

void TChessForm::SetGamePlay(TPlayers newPlayers) {
    const bool wasRotated = SettingsRecord.BoardRotated;
    if (!model.SetGamePlay(newPlayers)) return;
    // The user's colour goes to the bottom of the board.
    if ((newPlayers == plPlayWhite && wasRotated) || (newPlayers == plPlayBlack && !wasRotated))
        RotateBoard();
    boardView->UpdatePieces();
    UpdateModeStatus();
}

void TChessForm::ModeChanged() {
    UpdateModeStatus();
    UpdateTurnMenus();
    UpdateModeMenus();
    ScheduleIdle();
}

void TChessForm::PositionReset() {
    status->DrawGrid->SetRowCount(1);
    RefreshEvalGraph();
    UpdateTurnStatus();
    boardView->UpdatePieces();
    UpdateTurnMenus();
    historyCommands->FocusGrid();
}

void TChessForm::RecordChanged() {
    if (DeferLoadWork(&TLoadWork::MovesList)) return;
    status->DrawGrid->SetRowCount((game.CurrentPly - game.FirstPly + 3) / 2);
    if (EvalSeriesStale()) RefreshEvalGraph();
    // The board settings suit only a game without moves.
    UpdateModeMenus();
}

void TChessForm::CurrentPlyChanged() {
    if (DeferLoadWork(&TLoadWork::MovesList)) return;
    historyCommands->FocusGrid();
}

void TChessForm::ShowMove(const TMoveInfo& move) {
    if (DeferLoadWork(&TLoadWork::Board)) {
        loadWork.MarkerChanged = loadWork.MarkerShown = true;
        loadWork.MarkerMove = move;
        return;
    }
    boardView->UpdateMarkerLine(FromSquare(move), ToSquare(move));
    boardView->MovePieceAt(FromSquare(move), ToSquare(move));
    switch (move.Special) {
    case SpecialEnPassant: boardView->TakePieceAt(Extra1(move)); break;
    case SpecialCastling: boardView->MovePieceAt(Extra1(move), Extra2(move)); break;
    case SpecialPromotion: boardView->ChangePieceAt(ToSquare(move), move.Piece); break;
    default: break;
    }
}

void TChessForm::ShowRetraction(const TMoveInfo& move, uint8_t moverColour) {
    if (DeferLoadWork(&TLoadWork::Board)) {
        loadWork.MarkerChanged = true;
        loadWork.MarkerShown = false;
        return;
    }
    const uint8_t opponent = moverColour ^ 1;
    if (move.Special == SpecialPromotion) boardView->ChangePieceAt(ToSquare(move), Pawn);
    boardView->MovePieceAt(ToSquare(move), FromSquare(move));
    if (move.Special == SpecialEnPassant) boardView->ReturnTakenPiece(Extra1(move), Pawn, opponent);
    if (move.Special == SpecialCastling) boardView->MovePieceAt(Extra2(move), Extra1(move));
    if (move.IsCapture && move.Captured != Empty &&
        (move.Special == SpecialNone || move.Special == SpecialPromotion))
        boardView->ReturnTakenPiece(ToSquare(move), move.Captured, opponent);
    // A tray drawn from the board took the promoted piece for one of the first pieces and
    // counted its pawn as lost; now that the pawn is back that no longer holds.
    if (move.Special == SpecialPromotion) boardView->MatchTakenToBoard();
    boardView->HideMarkerLine();
}

void TChessForm::RefreshPieces() {
    if (DeferLoadWork(&TLoadWork::Board)) return;
    boardView->UpdatePieces();
    UpdateTurnStatus();
}

void TChessForm::ShowHint() {
    repaint();
    WaitAndRefresh(350);
}

void TChessForm::ThinkingStarted() {
    if (SettingsRecord.ShowWorking) {
        status->CommentMemo->hide();
        clockCommands->UpdateTimeStatus();
    }
    EnableStop(true);
    if (model.GameMode() != gmAnalyse) boardView->SetBoardCursor(TBoardCursor::bcHourglass);
    ScheduleIdle();
}

void TChessForm::BusyEnded() {
    if (DeferLoadWork(&TLoadWork::Busy)) return;
    boardView->SetBoardCursor(TBoardCursor::bcDefault);
    ScheduleIdle();
}

void TChessForm::StopEnabled(bool enabled) {
    EnableStop(enabled);
}

void TChessForm::Error(int number, const std::string& text) {
    CatchUpLoad();
    if (text.empty())
        ShowError(number);
    else
        ShowError(number, text);
}

void TChessForm::CheckBoard() {
    if (DeferLoadWork(&TLoadWork::Check)) return;
    // The model has just read the engine's position; a check put off by a load reads it.
    boardView->DebugBoard(loadWork.CatchingUp);
}

void TChessForm::Activated() {
    boardView->CancelClickMove();
    // A stopped game that comes into play gets the defaults of its information.
    if (model.GameMode() == gmStopped && !model.GameOver()) fileCommands->InitGameInfo();
}

void TChessForm::PlayersNamed() {
    SetPlayerNames(model.Info()[giWhite], model.Info()[giBlack]);
}

} // namespace velmor
