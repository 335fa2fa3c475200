// Moves typed by the user: the Enter Move dialog, keys typed on the window, and entering a
// text into the game (a move, a resignation or a draw).
#include "control/chessform.h"

#include "dialogs/entermovedlg.h"
#include "engine/interface.h"
#include "notation/moveparser.h"
#include "platform/text.h"
#include "settings/letters.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace velmor {

namespace {

// The characters that start a typed move: a rank digit, a file letter, K and O for castling
// and king moves, or a piece letter of the letters in use.
bool StartsMove(QChar key) {
    if (key.unicode() > 127) return false;
    const char c = AsciiUpper(key.toLatin1());
    return (c >= '1' && c <= '8') || (c >= 'A' && c <= 'H') || c == 'K' || c == 'O' ||
           (c != ' ' && PieceTypeOfLetter(c) != 0);
}

} // namespace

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

bool TChessForm::FormKeyPress(QChar key) {
    if (busyCount > 0 || status->CommentMemo->hasFocus()) return false;
    bool taken = false;
    Guarded([&] {
        if (StartsMove(key)) {
            // Set-up takes positions, not moves.
            if (model.GameMode() == gmSetup)
                ShowEnterPositionDialog(QString(key));
            else
                ShowEnterMoveDialog(QString(key));
            taken = true;
        } else if (key == QChar(27)) {
            boardView->CancelClickMove();
            taken = true;
        } else if (key == QLatin1Char(' ') && SettingsRecord.MoveCursor) {
            boardView->MoveCursorPress();
            taken = true;
        }
    });
    return taken;
}

bool TChessForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == freezePanel && event->type() == QEvent::MouseButtonRelease) {
        Freeze1Click();
        return true;
    }
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        FormResize();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The window sees its keys before its controls; shortcuts keep their modifiers.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key->key() == Qt::Key_F12) {
        // A full redraw from the engine's board; the key goes on to the control.
        model.RefreshBoardCache();
        boardView->RedrawBoard();
        boardView->RedrawTaken(true);
        boardView->DebugBoard();
        return false;
    }
    if (key->key() == Qt::Key_Escape) {
        Stop1Click();
        FormKeyPress(QChar(27));
        return true;
    }
    // The arrow keys walk the board's move cursor while it is shown, wrapping at the edges;
    // Home and End then do nothing.
    if (boardView->MoveCursorVisible() && busyCount == 0) {
        switch (key->key()) {
        case Qt::Key_Up: boardView->StepMoveCursor(0, -1); return true;
        case Qt::Key_Down: boardView->StepMoveCursor(0, 1); return true;
        case Qt::Key_Left: boardView->StepMoveCursor(-1, 0); return true;
        case Qt::Key_Right: boardView->StepMoveCursor(1, 0); return true;
        case Qt::Key_Home:
        case Qt::Key_End: return true;
        default: break;
        }
    }
    const QString text = key->text();
    if (text.size() == 1 && FormKeyPress(text[0])) return true;
    return QMainWindow::eventFilter(watched, event);
}

} // namespace velmor
