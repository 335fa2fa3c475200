// The comment memo under the moves list: what it holds lands on the ply it was typed for,
// file readers add to it while they read, and a comment is shown in the memo or in a box.
#include "window/chessform.h"

#include "settings/language.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QPlainTextEdit>

namespace velmor {

void TChessForm::WatchCommentMemo(bool watch) {
    QPlainTextEdit* memo = status->CommentMemo;
    if (!watch) {
        disconnect(memo, &QPlainTextEdit::textChanged, this, nullptr);
        return;
    }
    // Whatever the memo holds, typed or read from a file, is the comment of the ply shown
    // until a move or take-back stores it; the model has it before any command comes.
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo] {
        if (!clearingCommentMemo) model.EditComment(memo->toPlainText().toStdString());
    });
}

void TChessForm::EditedCommentStored() {
    // Empty for the next ply: a file reader adds that ply's comment to nothing, and the
    // moves list puts it there once it shows the ply.
    clearingCommentMemo = true;
    status->CommentMemo->clear();
    clearingCommentMemo = false;
    if (EvalSeriesStale()) RefreshEvalGraph();
}

void TChessForm::StoreComment() {
    model.SetCurrentComment(status->CommentMemo->toPlainText().toStdString());
    status->CommentMemo->clear();
    if (EvalSeriesStale()) RefreshEvalGraph();
}

void TChessForm::AddToComment(const std::string& text) {
    const QString old = status->CommentMemo->toPlainText();
    const QString added = QString::fromStdString(text);
    status->CommentMemo->setPlainText(old.isEmpty() ? added : old + QLatin1Char(' ') + added);
}

std::optional<std::string> TChessForm::GetCommentText() const {
    const QString text = status->CommentMemo->toPlainText();
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

void TChessForm::ShowComment() {
    if (status->CommentMemo->toPlainText().isEmpty()) return;
    const TGameMode mode = model.GameMode();
    const bool over = model.GameOver();
    if (over || mode == gmReplay) ShowCommentMemo();
    // A comment before any move of a quickly read file is shown too: nothing else shows it.
    if (over || mode == gmReplay || (mode == gmQuiet && game.EndPly == 0)) {
        CommentMessageBox(mode == gmReplay);
        repaint();
    }
}

void TChessForm::CommentMessageBox(bool withCancel) {
    // The screen saver shows no boxes.
    if (runMode == rmScreenSaver) return;
    const TMsgDlgButtons buttons =
        withCancel ? ButtonBit(mbOK) | ButtonBit(mbCancel) : ButtonBit(mbOK);
    const int answer = LanguageMessageBox(status->CommentMemo->toPlainText().toStdString(),
                                          mtInformation, buttons, MessageText(2021));
    // Cancel during a replay reads the rest of the file without pauses.
    if (withCancel && answer == mrCancel) model.SetGameMode(gmQuiet);
}

void TChessForm::ShowCommentMemo() {
    // Shown, not focused: a comment that comes up with a move must not catch the next move
    // typed. The box takes the keys once the user clicks or tabs into it, or asks for it.
    if (status->WorkingPanel->isVisibleTo(this))
        status->CommentMemo->show();
    else if (runMode != rmScreenSaver)
        ShowError(1008);
}

void TChessForm::HideCommentMemo() {
    // The focus leaves a hidden memo for the moves list; from anywhere else (the board above
    // all, where a screen reader follows the cursor) it is not taken away.
    const bool memoFocused = status->CommentMemo->hasFocus();
    status->CommentMemo->hide();
    if (memoFocused && status->isVisibleTo(this)) status->DrawGrid->setFocus();
}

void TChessForm::Comment1Click() {
    Guarded([this] {
        SettingsRecord.ShowComment = true;
        status->ResetWorkingPanel();
        ShowCommentMemo();
        // Asked for, the comment is there to be written.
        if (status->CommentMemo->isVisibleTo(this))
            status->CommentMemo->setFocus(Qt::ShortcutFocusReason);
    });
}

} // namespace velmor
