// Moves typed by the user: the Enter Move dialog, and entering a text into the game (a move, a
// resignation or a draw).
#include "window/chessform.h"

#include "dialogs/entermovedlg.h"
#include "notation/moveparser.h"
#include "platform/text.h"
#include "settings/letters.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QApplication>
#include <QLabel>

namespace velmor {

bool TChessForm::EnterMove(const std::string& text) {
    // Setting up, the piece just moves.
    if (model.GameMode() == gmSetup) {
        MovePattern pattern;
        if (!model.ParseMoveText(text, pattern)) {
            ShowError(1014, text);
            return false;
        }
        boardView->MovePieceAt({pattern.FromFile, pattern.FromRank},
                               {pattern.ToFile, pattern.ToRank});
        return true;
    }
    // A word that cannot be read or played has had its message box through Error.
    const TEntryResult result = model.EnterMoveText(text);
    return result == TEntryResult::erEntered;
}

void TChessForm::StartupAndEnterMove(const std::string& text) {
    // A decided game takes no more moves from the user.
    if (TrimBlanks(text).empty() || model.GameOver()) return;
    model.StartupGame();
    EnterMove(text);
}

void TChessForm::EnterMove1Click() {
    Guarded([this] { ShowEnterMoveDialog(QString()); });
}

void TChessForm::ShowEnterMoveDialog(const QString& typed) {
    TEnterMoveDlg dialog(this);
    dialog.SetMoveForm();
    dialog.SetTyped(typed);
    if (ModalDialogRunner(dialog) == QDialog::Accepted)
        StartupAndEnterMove(dialog.Text().toStdString());
}

} // namespace velmor
