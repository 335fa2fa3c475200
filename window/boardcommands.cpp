// The commands of the board: set-up mode and clearing the board, the board settings of a
// set-up position, entering a position as text, and turning the board round.
#include "window/chessform.h"

#include "dialogs/boardsetdlg.h"
#include "dialogs/entermovedlg.h"
#include "gamefiles/fen.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QAction>

namespace velmor {

void TChessForm::BoardSetup1Click() {
    Guarded([this] {
        if (model.GameMode() != gmSetup) {
            boardView->BoardSetupMode(false);
        } else if (boardView->SetupBoard()) {
            model.SetGameMode(gmStopped);
            boardView->UpdatePieces();
        }
    });
}

void TChessForm::Clear1Click() {
    Guarded([this] { boardView->BoardSetupMode(true); });
}

void TChessForm::EnterPosition1Click() {
    Guarded([this] {
        TEnterMoveDlg dialog(this);
        dialog.SetPositionForm();
        if (ModalDialogRunner(dialog) != QDialog::Accepted || !OkToCloseForm()) return;
        RestartGame(0);
        EnterFENPosition(dialog.Text().toStdString());
    });
}

void TChessForm::ShowEnterPositionDialog(const QString& typed) {
    TEnterMoveDlg dialog(this);
    dialog.SetPositionForm();
    dialog.SetTyped(typed);
    if (ModalDialogRunner(dialog) == QDialog::Accepted)
        EnterFENPosition(dialog.Text().toStdString());
}

void TChessForm::EnterFENPosition(const std::string& text) {
    PositionText position = StandardPosition();
    if (!text.empty()) FENBoard(text, position);
    // A position that cannot be played leaves the game in progress as it is.
    if (StartPositionError(position.Board, position.Info, position.FirstPly,
                           model.Settings().ValidateBoard) == 1001) {
        ShowError(1001);
        return;
    }
    // A new game from the position read, its first ply from the move number and side.
    RestartGame(position.FirstPly);
    InitAndRedrawGame(&position.Board, &position.Info);
    boardView->CaptionPlayerLabels();
    UpdateTurnStatus();
}

void TChessForm::SetBoardState1Click() {
    Guarded([this] {
        model.DoAutoFreeze();
        TBoardSetDlg dialog(this);
        dialog.LoadFromGame(game.FirstPly, model.CurrentInfo());
        if (ModalDialogRunner(dialog) != QDialog::Rejected) {
            SetFirstPly(dialog.FirstPly());
            const TBoardArray board = model.CurrentBoard();
            const TPositionInfo info = dialog.Info();
            model.InitGame(&board, &info);
            // A state that ends the game is reported as a changed start, with its sound but
            // without a move to speak; any other only shows whose turn it is.
            const uint8_t state = model.CurrentInfo().State;
            if ((state >= gsCheckmate && state <= gsLost) ||
                (state >= gsFiftyMoves && state <= gsTimeForfeit)) {
                SetGameOver(false);
                model.ReportGameState(rlPosition);
            } else {
                UpdateTurnStatus();
            }
        }
        model.UndoAutoFreeze();
    });
}

void TChessForm::Rotate1Click() {
    Guarded([this] { RotateBoard(); });
}

void TChessForm::RotateBoard() {
    // The board tells the window it turned, and the menu item follows.
    boardView->RotateBoard();
}

void TChessForm::UpdateRotateMenu() {
    if (commandItems.Rotate1) commandItems.Rotate1->setChecked(SettingsRecord.BoardRotated);
}

void TChessForm::SetGameOver(bool value) {
    model.SetGameOver(value);
    UpdateGameOver();
}

void TChessForm::SetFirstPly(int ply) {
    // Only a game without recorded moves gets a new first ply; its comment stays.
    model.SetFirstPly(ply);
}

} // namespace velmor
