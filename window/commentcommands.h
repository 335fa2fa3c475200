// TCommentCommands: the comment memo under the moves list. What it holds lands on the ply it
// was typed for (the model has every change at once), file readers add to it while they read,
// it shows the comment of the ply made last, a comment is shown in it or in a box, and the
// Comment command opens it for writing.
#pragma once

#include "game/gamemodel.h"
#include "settings/settingsrecord.h"
#include "window/statuspanel.h"

#include <QMetaObject>
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace velmor {

// What only the window does for the comments.
struct TCommentWindow {
    // The window the memo stands in: it is shown when it would be visible there.
    QWidget* Window = nullptr;
    // Runs a command unless another one is at work, and brings the window up to date after.
    std::function<void(const std::function<void()>&)> Guard;
    // A comment was stored: the evaluation graph may read it.
    std::function<void()> CommentStored;
    // The window drawn at once, behind a box that was answered.
    std::function<void()> Repaint;
    // The screen saver shows no boxes.
    bool ScreenSaver = false;
};

class TCommentCommands {
public:
    TCommentCommands(TGameModel& model, TSettingsRecord& settings, TStatusPanel& panel,
                     TCommentWindow window);
    ~TCommentCommands();
    TCommentCommands(const TCommentCommands&) = delete;
    TCommentCommands& operator=(const TCommentCommands&) = delete;

    // The memo's text goes to the model as the edited comment whenever it changes.
    void Watch(bool watch);
    // The model stored the edited comment: the memo is emptied for the next ply without that
    // being an edit.
    void EditedCommentStored();
    // The memo's text becomes the comment of the ply made last, and the memo empties.
    void Store();
    void Add(const std::string& text);
    // The memo's text, or none when it is empty.
    std::optional<std::string> Text() const;
    // The memo holds the comment of the ply made last, shown when the settings ask for it.
    void ShowCurrent();
    // A comment read from a file, shown in the memo and a box when the game is over or being
    // replayed.
    void Show();
    void MessageBox(bool withCancel);
    void ShowMemo();
    void HideMemo();
    // The Comment command: the memo shown and focused for writing.
    void Comment();

private:
    TGameModel& model;
    TSettingsRecord& settings;
    TStatusPanel& panel;
    TCommentWindow window;
    QMetaObject::Connection watching;
    // The memo is being emptied by the controller, which is no edit to hand over.
    bool clearing = false;
};

} // namespace velmor
