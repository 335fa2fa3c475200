// The program's message boxes: numbered texts from the language file, formatted with their
// arguments, shown through one routine that also translates the buttons.
#pragma once

#include <string>
#include <string_view>

#include "platform/messagebox.h"
#include "settings/format.h"

namespace velmor {

// The answer of AskAppendReplace.
enum TAppendReplace : uint8_t { arCancel, arAppend, arReplace };

// Shows a box of the kind with the buttons, captions translated from the language file's
// "Objects" section, and returns the modal result of the button pressed. Append and Replace
// are the Abort and Retry buttons. An empty title is the kind's own.
int LanguageMessageBox(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                       const std::string& title = {});

// A button as the language file has it: the caption (empty for the platform's own) and the
// hint, taken from its "Objects" value as for any control.
struct TranslatedButton {
    std::string Caption;
    std::string Hint;
};
TranslatedButton TranslateButton(TMsgDlgBtn button);

void ShowErrorArgs(int number, const MessageArgs& args);
void ShowInfoArgs(int number, const MessageArgs& args);
bool AskOkCancelArgs(int number, const MessageArgs& args);
bool AskYesNoArgs(int number, const MessageArgs& args);
TAppendReplace AskAppendReplaceArgs(int number, const MessageArgs& args);
void ShowErrorText(const std::string& text);

// MessageText(number) formatted with the arguments, each text argument cut to a length a
// box can show (ShownArgument).
std::string FormattedMessage(int number, const MessageArgs& args);

// The most characters of one argument a message shows; a longer one is cut there and "…"
// follows, and control characters show as blanks. A file may hand a message a word of
// megabytes, and a box laid out around it freezes the window.
constexpr size_t MaxShownArgumentLength = 80;
std::string ShownArgument(std::string_view text);

template <typename... Args> void ShowError(int number, const Args&... args) {
    ShowErrorArgs(number, MessageArgs{MessageArg(args)...});
}
template <typename... Args> void ShowInfo(int number, const Args&... args) {
    ShowInfoArgs(number, MessageArgs{MessageArg(args)...});
}
template <typename... Args> bool AskOkCancel(int number, const Args&... args) {
    return AskOkCancelArgs(number, MessageArgs{MessageArg(args)...});
}
template <typename... Args> bool AskYesNo(int number, const Args&... args) {
    return AskYesNoArgs(number, MessageArgs{MessageArg(args)...});
}
template <typename... Args> TAppendReplace AskAppendReplace(int number, const Args&... args) {
    return AskAppendReplaceArgs(number, MessageArgs{MessageArg(args)...});
}
template <typename... Args> std::string MessageTextFormatted(int number, const Args&... args) {
    return FormattedMessage(number, MessageArgs{MessageArg(args)...});
}

} // namespace velmor
