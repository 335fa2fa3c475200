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

bool TChessForm::EnterMove(const std::string& typed) {
    // 1. Nothing typed is nothing to do.
    const std::string text(TrimBlanks(typed));
    if (text.empty()) return true;
    // 2. While a file is read silently the comment belongs to the move before.
    if (gameMode == gmSilent) StoreCommentMemo();
    // 3. and 4. Resignations and agreed draws are recorded as pseudo-moves.
    switch (ResultWord(text, SideToMove())) {
    case rwResignation: BoardExecuteMove(ResignationEntry()); return true;
    case rwDraw: BoardExecuteMove(DrawEntry()); return true;
    default: break;
    }
    // 5. One legal move must fit the text.
    MovePattern pattern;
    if (!ParseMove(game, text, pattern)) {
        ShowError(1014, text);
        return false;
    }
    // 6. Setting up, the piece just moves.
    if (gameMode == gmSetup) {
        boardView->MovePieceAt({pattern.FromFile, pattern.FromRank},
                               {pattern.ToFile, pattern.ToRank});
        return true;
    }
    // 7. The engine plays it and the game takes it.
    if (!EnterGameMove(PatternMove(pattern))) {
        ShowError(1013, text);
        return false;
    }
    AcceptLastMove();
    return true;
}

void TChessForm::StartupAndEnterMove(const std::string& text) {
    // A decided game takes no more moves from the user.
    if (TrimBlanks(text).empty() || gameOver) return;
    StartupGame();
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
            if (gameMode == gmSetup)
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
        RefreshBoardCache();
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

void TChessForm::StoreCommentMemo() {
    const std::string text = status->CommentMemo->toPlainText().toStdString();
    if (game.CurrentPly < game.FirstPly) {
        game.GameComment = text;
    } else {
        const size_t index = static_cast<size_t>(game.CurrentPly - game.FirstPly);
        while (game.GameEntries.size() <= index) game.GameEntries.push_back({});
        game.GameEntries[index].Comment = text;
    }
    status->CommentMemo->clear();
}

} // namespace velmor
