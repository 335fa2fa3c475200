// The message-box layer: button tables, the plain and the scripted backends.
#include "platform/messagebox.h"

#include <cstdio>

namespace velmor {

namespace {

// Turns button sets and box kinds into captions and modal results, and sends boxes to one
// process-wide backend. The backend pointer and the application title sit in function-local
// statics handed out by reference, so setters and readers work on the same object. While the
// pointer is null, CurrentMessageBoxBackend supplies the plain backend. Both backends answer
// through DefaultButton and ModalResultOf, the scripted one only when its queue is empty.
MessageBoxBackend*& InstalledBackend() {
    static MessageBoxBackend* backend = nullptr;
    return backend;
}

std::string& TitleStore() {
    static std::string title = "Velmor 32";
    return title;
}

// The caption without its accelerator marks, for plain text output.
std::string WithoutAccelerators(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        // The character after a mark is copied unexamined, so "&Yes" gives "Yes" and "&&" gives
        // "&"; a single "&" at the very end stays.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

} // namespace

int ModalResultOf(TMsgDlgBtn button) {
    // Indexed by TMsgDlgBtn, so the entries must keep the order of that enum: mbYes is 0 but its
    // result mrYes is 6.
    static constexpr int results[MsgDlgButtonCount] = {mrYes,   mrNo,     mrOk,  mrCancel, mrAbort,
                                                       mrRetry, mrIgnore, mrAll, mrNone};
    return button < MsgDlgButtonCount ? results[button] : mrNone;
}

const char* DefaultButtonCaption(TMsgDlgBtn button) {
    static constexpr const char* captions[MsgDlgButtonCount] = {
        "&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&All", "&Help"};
    return button < MsgDlgButtonCount ? captions[button] : "";
}

const char* KindCaption(TMsgDlgType kind) {
    switch (kind) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    case mtCustom: break;
    }
    // The pointer leads into the stored title, so a later SetApplicationTitle can invalidate it.
    return ApplicationTitle().c_str();
}

TMsgDlgBtn DefaultButton(TMsgDlgButtons buttons) {
    if (HasButton(buttons, mbOK)) return mbOK;
    if (HasButton(buttons, mbYes)) return mbYes;
    // The lowest enum value wins: Cancel with Retry gives mbCancel, 3 before 5.
    for (int b = 0; b < MsgDlgButtonCount; ++b)
        if (HasButton(buttons, static_cast<TMsgDlgBtn>(b))) return static_cast<TMsgDlgBtn>(b);
    // An empty set answers OK, matching the single OK button that ButtonList supplies for it.
    return mbOK;
}

TMsgDlgBtn EscapeButton(TMsgDlgButtons buttons) {
    if (HasButton(buttons, mbCancel)) return mbCancel;
    if (HasButton(buttons, mbNo)) return mbNo;
    if (HasButton(buttons, mbOK)) return mbOK;
    return DefaultButton(buttons);
}

const std::string& ApplicationTitle() {
    return TitleStore();
}

void SetApplicationTitle(const std::string& title) {
    TitleStore() = title;
}

std::string MessageBoxRequest::CaptionOf(TMsgDlgBtn button) const {
    if (button < MsgDlgButtonCount && !ButtonCaptions[button].empty())
        return ButtonCaptions[button];
    return DefaultButtonCaption(button);
}

std::vector<TMsgDlgBtn> MessageBoxRequest::ButtonList() const {
    std::vector<TMsgDlgBtn> list;
    for (int b = 0; b < MsgDlgButtonCount; ++b)
        if (HasButton(Buttons, static_cast<TMsgDlgBtn>(b)))
            list.push_back(static_cast<TMsgDlgBtn>(b));
    if (list.empty()) list.push_back(mbOK);
    return list;
}

int PlainMessageBoxes::Show(const MessageBoxRequest& request) {
    std::string buttons;
    for (TMsgDlgBtn b : request.ButtonList()) {
        if (!buttons.empty()) buttons += " / ";
        buttons += WithoutAccelerators(request.CaptionOf(b));
    }
    const TMsgDlgBtn answer = DefaultButton(request.Buttons);
    std::fprintf(stderr, "%s: %s [%s] -> %s\n", request.Caption.c_str(), request.Text.c_str(),
                 buttons.c_str(), WithoutAccelerators(request.CaptionOf(answer)).c_str());
    return ModalResultOf(answer);
}

int ScriptedMessageBoxes::Show(const MessageBoxRequest& request) {
    // Recorded before the answer is chosen, so boxes answered by default are in Shown too.
    Shown.push_back(request);
    if (Answers.empty()) return ModalResultOf(DefaultButton(request.Buttons));
    // A queued answer is returned as it is, without checking that the box has such a button.
    const int answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void SetMessageBoxBackend(MessageBoxBackend* backend) {
    InstalledBackend() = backend;
}

MessageBoxBackend& CurrentMessageBoxBackend() {
    static PlainMessageBoxes plain;
    MessageBoxBackend* backend = InstalledBackend();
    return backend != nullptr ? *backend : plain;
}

ScopedMessageBoxBackend::ScopedMessageBoxBackend(MessageBoxBackend& backend)
    : Previous(InstalledBackend()) {
    // Previous was read in the initialiser, before this overwrite. Nested guards must therefore
    // end in reverse order.
    InstalledBackend() = &backend;
}

ScopedMessageBoxBackend::~ScopedMessageBoxBackend() {
    InstalledBackend() = Previous;
}

} // namespace velmor
