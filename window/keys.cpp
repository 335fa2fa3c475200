// The window's keys, seen before its controls: the move cursor and the record on the arrow
// keys, Home and End, a full redraw on F12, Stop on Esc, and typed characters that open the
// Enter Move or Enter Position dialog.
#include "window/chessform.h"

#include "window/typedkeys.h"

#include "platform/text.h"
#include "settings/letters.h"
#include "settings/settingsrecord.h"
#include "speech/speech.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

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

bool IsCursorKey(int key) {
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left ||
           key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}

} // namespace

bool TChessForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Keys with Ctrl, Alt or Meta are the menus' shortcuts.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    // The comment being written keeps its own cursor keys.
    if (IsCursorKey(key) && status->CommentMemo->hasFocus()) return false;
    const bool cursor = boardView->MoveCursorVisible();
    switch (key) {
    case Qt::Key_Up:
        if (cursor)
            boardView->StepMoveCursor(0, -1);
        else
            historyCommands->UndoTurn();
        return true;
    case Qt::Key_Down:
        if (cursor)
            boardView->StepMoveCursor(0, 1);
        else
            historyCommands->RedoTurn();
        return true;
    case Qt::Key_Left:
        if (cursor)
            boardView->StepMoveCursor(-1, 0);
        else
            historyCommands->Undo();
        return true;
    case Qt::Key_Right:
        if (cursor)
            boardView->StepMoveCursor(1, 0);
        else
            historyCommands->Redo();
        return true;
    case Qt::Key_Home:
        if (!cursor) historyCommands->UndoAll();
        return true;
    case Qt::Key_End:
        if (!cursor) historyCommands->RedoAll();
        return true;
    case Qt::Key_F12:
        // A full redraw from the engine's board; the key goes on to the control.
        model.RefreshBoardCache();
        boardView->RedrawBoard();
        boardView->RedrawTaken(true);
        boardView->DebugBoard();
        return false;
    case Qt::Key_Escape:
        // Stop whether or not there is anything to stop, and cut short what is being said;
        // the character handler sees Esc too.
        speech->Silence();
        Stop1Click();
        return false;
    default: return false;
    }
}

bool TChessForm::FormKeyPress(QChar key) {
    if (busyCount > 0 || status->CommentMemo->hasFocus()) return false;
    bool taken = false;
    Guarded([&] {
        if (StartsMove(key)) {
            // Set-up takes positions, not moves. The dialog opens once the keys typed on
            // behind this one have come in.
            const bool setup = model.GameMode() == gmSetup;
            typedKeys->Collect(QString(key), [this, setup](const QString& typed) {
                // A command running by then keeps the keys until it has ended.
                if (busyCount > 0) return false;
                Guarded([&] {
                    if (setup)
                        ShowEnterPositionDialog(typed);
                    else
                        ShowEnterMoveDialog(typed);
                });
                return true;
            });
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
    auto* widget = qobject_cast<QWidget*>(watched);
    // Held keys are no shortcuts yet (Return would open an empty Enter Move dialog); they
    // come back as key presses, in the dialog or on the window.
    if (event->type() == QEvent::ShortcutOverride && typedKeys && typedKeys->Holding() && widget &&
        widget->window() == this) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    // F1 on one of the window's open menus asks for that menu's help.
    if (auto* menu = qobject_cast<QMenu*>(widget);
        menu && menu->window() != this && menu->parentWidget() &&
        menu->parentWidget()->window() == this &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        ShowContextHelp();
        return true;
    }
    if (!widget || widget->window() != this) return QMainWindow::eventFilter(watched, event);
    // An open menu hands the arrows it does not use to the menu bar, which walks to the next
    // menu with them; the menu bar keeps its keys while it is being walked too.
    if (qobject_cast<QMenuBar*>(widget) || QApplication::activePopupWidget())
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (typedKeys && typedKeys->Holding()) {
        typedKeys->Hold(*key);
        return true;
    }
    if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
        ShowContextHelp();
        return true;
    }
    if (FormKeyDown(key->key(), key->modifiers())) return true;
    // Esc goes on to the character handler here rather than through the control, which
    // would hand it to its parents and so to Stop again.
    if (key->key() == Qt::Key_Escape) {
        FormKeyPress(QChar(27));
        return true;
    }
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QMainWindow::eventFilter(watched, event);
    const QString text = key->text();
    if (text.size() == 1 && FormKeyPress(text[0])) return true;
    return QMainWindow::eventFilter(watched, event);
}

} // namespace velmor
