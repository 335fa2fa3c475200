// The comment memo under the moves list.
#include "window/commentcommands.h"

#include "settings/language.h"
#include "settings/messages.h"

#include <QPlainTextEdit>
#include <utility>

namespace velmor {

TCommentCommands::TCommentCommands(TGameModel& model, TSettingsRecord& settings,
                                   TStatusPanel& panel, TCommentWindow window)
    : model(model), settings(settings), panel(panel), window(std::move(window)) {}

TCommentCommands::~TCommentCommands() {
    Watch(false);
}

void TCommentCommands::Watch(bool watch) {
    QObject::disconnect(watching);
    if (!watch) return;
    // Whatever the memo holds, typed or read from a file, is the comment of the ply shown
    // until a move or take-back stores it; the model has it before any command comes.
    QPlainTextEdit* memo = panel.CommentMemo;
    watching = QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [this, memo] {
        if (!clearing) model.EditComment(memo->toPlainText().toStdString());
    });
}

void TCommentCommands::EditedCommentStored() {
    // Empty for the next ply: a file reader adds that ply's comment to nothing, and the
    // moves list puts it there once it shows the ply.
    clearing = true;
    panel.CommentMemo->clear();
    clearing = false;
    window.CommentStored();
}

void TCommentCommands::Store() {
    // Through the model's own path, which empties the memo without that being an edit: an
    // empty edit left behind would be written over the comment by the next move.
    model.EditComment(panel.CommentMemo->toPlainText().toStdString());
    model.StoreEditedComment();
}

void TCommentCommands::Add(const std::string& text) {
    const QString old = panel.CommentMemo->toPlainText();
    const QString added = QString::fromStdString(text);
    panel.CommentMemo->setPlainText(old.isEmpty() ? added : old + QLatin1Char(' ') + added);
}

std::optional<std::string> TCommentCommands::Text() const {
    const QString text = panel.CommentMemo->toPlainText();
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

void TCommentCommands::ShowCurrent() {
    const std::string& comment = model.CurrentComment();
    panel.CommentMemo->setPlainText(QString::fromStdString(comment));
    if (settings.ShowComment && !comment.empty())
        ShowMemo();
    else
        HideMemo();
}

void TCommentCommands::Show() {
    if (panel.CommentMemo->toPlainText().isEmpty()) return;
    const TGameMode mode = model.GameMode();
    const bool over = model.GameOver();
    if (over || mode == gmReplay) ShowMemo();
    // A comment before any move of a quickly read file is shown too: nothing else shows it.
    if (over || mode == gmReplay || (mode == gmQuiet && model.Record().EndPly == 0)) {
        MessageBox(mode == gmReplay);
        window.Repaint();
    }
}

void TCommentCommands::MessageBox(bool withCancel) {
    if (window.ScreenSaver) return;
    const TMsgDlgButtons buttons =
        withCancel ? ButtonBit(mbOK) | ButtonBit(mbCancel) : ButtonBit(mbOK);
    const int answer = LanguageMessageBox(panel.CommentMemo->toPlainText().toStdString(),
                                          mtInformation, buttons, MessageText(2021));
    // Cancel during a replay reads the rest of the file without pauses.
    if (withCancel && answer == mrCancel) model.SetGameMode(gmQuiet);
}

void TCommentCommands::ShowMemo() {
    // Shown, not focused: a comment that comes up with a move must not catch the next move
    // typed. The box takes the keys once the user clicks or tabs into it, or asks for it.
    if (panel.WorkingPanel->isVisibleTo(window.Window))
        panel.CommentMemo->show();
    else if (!window.ScreenSaver)
        ShowError(1008);
}

void TCommentCommands::HideMemo() {
    // The focus leaves a hidden memo for the moves list; from anywhere else (the board above
    // all, where a screen reader follows the cursor) it is not taken away.
    const bool memoFocused = panel.CommentMemo->hasFocus();
    panel.CommentMemo->hide();
    if (memoFocused && panel.isVisibleTo(window.Window)) panel.DrawGrid->setFocus();
}

void TCommentCommands::Comment() {
    window.Guard([this] {
        settings.ShowComment = true;
        panel.ResetWorkingPanel();
        ShowMemo();
        // Asked for, the comment is there to be written.
        if (panel.CommentMemo->isVisibleTo(window.Window))
            panel.CommentMemo->setFocus(Qt::ShortcutFocusReason);
    });
}

} // namespace velmor
