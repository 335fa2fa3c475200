// The message-box layer: what a box shows, the backend that shows it, and the two backends
// that need no window system (plain text for velmor-cli, scripted answers for tests).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace velmor {

enum TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : uint8_t {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbHelp
};
constexpr int MsgDlgButtonCount = 9;

// A set of buttons, one bit per TMsgDlgBtn.
using TMsgDlgButtons = uint16_t;
constexpr TMsgDlgButtons ButtonBit(TMsgDlgBtn button) {
    return static_cast<TMsgDlgButtons>(1u << button);
}
constexpr bool HasButton(TMsgDlgButtons set, TMsgDlgBtn button) {
    return (set & ButtonBit(button)) != 0;
}

// Modal results of the buttons.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrRetry = 4;
constexpr int mrIgnore = 5;
constexpr int mrYes = 6;
constexpr int mrNo = 7;
constexpr int mrAll = 8;

// The modal result of a button (mrNone for Help, which only shows help).
int ModalResultOf(TMsgDlgBtn button);
// The platform's own caption of a button ("&Yes", "&No", "OK", "Cancel", ...).
const char* DefaultButtonCaption(TMsgDlgBtn button);
// The platform's word for a kind of box ("Warning", "Error", "Information", "Confirm").
const char* KindCaption(TMsgDlgType kind);
// The button that answers when the user just presses Enter: OK, else Yes, else the first.
TMsgDlgBtn DefaultButton(TMsgDlgButtons buttons);
// The button that answers Escape: Cancel, else No, else OK, else the default button.
TMsgDlgBtn EscapeButton(TMsgDlgButtons buttons);

// The application title, the caption of custom boxes.
const std::string& ApplicationTitle();
void SetApplicationTitle(const std::string& title);

// One box as it is to be shown.
struct MessageBoxRequest {
    std::string Text;
    TMsgDlgType Kind = mtInformation;
    TMsgDlgButtons Buttons = ButtonBit(mbOK);
    std::string Caption;
    // Captions by TMsgDlgBtn; an empty caption keeps the platform's.
    std::array<std::string, MsgDlgButtonCount> ButtonCaptions;
    // Tool-tip hints by TMsgDlgBtn; empty for none.
    std::array<std::string, MsgDlgButtonCount> ButtonHints;

    // The caption shown on a button: the translated one or the platform's.
    std::string CaptionOf(TMsgDlgBtn button) const;
    // The buttons of the box in the order they are laid out.
    std::vector<TMsgDlgBtn> ButtonList() const;
};

// Shows a box modally and returns the modal result of the button pressed.
class MessageBoxBackend {
public:
    virtual ~MessageBoxBackend() = default;
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// velmor-cli and other runs without windows: the text goes to standard error and the box
// answers with its default button.
class PlainMessageBoxes : public MessageBoxBackend {
public:
    int Show(const MessageBoxRequest& request) override;
};

// Tests: answers are queued beforehand and every box is recorded. A box without a queued
// answer gets its default button's result.
class ScriptedMessageBoxes : public MessageBoxBackend {
public:
    int Show(const MessageBoxRequest& request) override;
    void QueueAnswer(int modalResult) { Answers.push_back(modalResult); }

    std::deque<int> Answers;
    std::vector<MessageBoxRequest> Shown;
};

// The backend in use; the plain one until the program or a test installs another. The
// backend is not owned; nullptr restores the plain one.
void SetMessageBoxBackend(MessageBoxBackend* backend);
MessageBoxBackend& CurrentMessageBoxBackend();

// Installs a backend for the lifetime of the guard and restores the previous one after.
class ScopedMessageBoxBackend {
public:
    explicit ScopedMessageBoxBackend(MessageBoxBackend& backend);
    ~ScopedMessageBoxBackend();
    ScopedMessageBoxBackend(const ScopedMessageBoxBackend&) = delete;
    ScopedMessageBoxBackend& operator=(const ScopedMessageBoxBackend&) = delete;

private:
    MessageBoxBackend* Previous;
};

} // namespace velmor
