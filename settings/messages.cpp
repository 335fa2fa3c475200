// The program's message boxes over one routine that translates the buttons.
#include "settings/messages.h"

#include "platform/textcodec.h"
#include "settings/language.h"
#include "settings/objecttexts.h"

namespace velmor {

namespace {

// Puts numbered texts on screen as message boxes whose button captions follow the current
// language. Each numbered helper formats its text and hands it, with a box kind and a button set,
// to LanguageMessageBox; that routine asks TranslateButton about each button in the set and gives
// the finished request to the current backend. The modal result returns along the same path, and
// the Ask helpers reduce it to a bool or a TAppendReplace. No caption is kept between boxes, as
// each one looks its buttons up again.
struct ButtonKey {
    const char* Key;
    const char* Default;
};

// The "Objects" keys that translate the dialog buttons, by TMsgDlgBtn; Abort and Retry always
// read as Append and Replace. The Yes key is spelled as existing language files have it.
constexpr ButtonKey ButtonKeys[MsgDlgButtonCount] = {{"OptionsDlgDlg.YesBtn", ""},
                                                     {"OptionsDlg.NoBtn", ""},
                                                     {"OptionsDlg.OkBtn", ""},
                                                     {"OptionsDlg.CancelBtn", ""},
                                                     {"OptionsDlg.AppendBtn", "&Append"},
                                                     {"OptionsDlg.ReplaceBtn", "&Replace"},
                                                     {nullptr, nullptr},
                                                     {nullptr, nullptr},
                                                     {"OptionsDlg.HelpBtn", ""}};

} // namespace

TranslatedButton TranslateButton(TMsgDlgBtn button) {
    // Buttons past the table and the entries with a null key leave here, because a null pointer
    // must not be turned into the std::string that the lookup takes.
    if (button >= MsgDlgButtonCount || ButtonKeys[button].Key == nullptr) return {};
    // Has to stay a named local: ValueParts holds only a view of it and would otherwise read freed
    // text.
    const std::string value =
        LanguageObjectText(ButtonKeys[button].Key, ButtonKeys[button].Default);
    // Applied as to any control: caption, then the hint after the first "|".
    ValueParts parts(value);
    TranslatedButton translated;
    translated.Caption = parts.Next();
    // A value "&Yes|Accept|now" gives the caption "&Yes" and the hint "Accept|now", since Rest
    // does not stop at a further bar. Without a bar, Next has already used up the value and the
    // hint stays empty.
    if (parts.HasMore()) translated.Hint = parts.Rest();
    return translated;
}

namespace {

// The box's title in the user's language: messages 1090 to 1093 name the kinds; a file
// without them leaves the platform's word.
std::string KindTitle(TMsgDlgType kind) {
    if (kind == mtCustom) return KindCaption(kind);
    return MessageTextOr(1090 + static_cast<int>(kind), KindCaption(kind));
}

} // namespace

int LanguageMessageBox(const std::string& text, TMsgDlgType kind, TMsgDlgButtons buttons,
                       const std::string& title) {
    MessageBoxRequest request;
    request.Text = text;
    request.Kind = kind;
    request.Buttons = buttons;
    request.Caption = title.empty() ? KindTitle(kind) : title;
    for (TMsgDlgBtn button : request.ButtonList()) {
        TranslatedButton translated = TranslateButton(button);
        request.ButtonCaptions[button] = std::move(translated.Caption);
        request.ButtonHints[button] = std::move(translated.Hint);
    }
    return CurrentMessageBoxBackend().Show(request);
}

std::string ShownArgument(std::string_view text) {
    const std::string_view kept = Utf8Prefix(text, MaxShownArgumentLength);
    // Control characters from a file would steer a terminal or break a box's lines.
    std::string shown(kept);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (kept.size() < text.size()) shown += "\u2026";
    return shown;
}

std::string FormattedMessage(int number, const MessageArgs& args) {
    MessageArgs shown;
    shown.reserve(args.size());
    for (const MessageArg& arg : args)
        shown.push_back(arg.IsNumber ? arg : MessageArg(ShownArgument(arg.Text)));
    return FormatMessage(MessageText(number), shown);
}

void ShowErrorArgs(int number, const MessageArgs& args) {
    LanguageMessageBox(FormattedMessage(number, args), mtError, ButtonBit(mbOK));
}

void ShowInfoArgs(int number, const MessageArgs& args) {
    LanguageMessageBox(FormattedMessage(number, args), mtInformation, ButtonBit(mbOK));
}

bool AskOkCancelArgs(int number, const MessageArgs& args) {
    // Every result other than mrOk counts as a refusal.
    return LanguageMessageBox(FormattedMessage(number, args), mtConfirmation,
                              ButtonBit(mbOK) | ButtonBit(mbCancel)) == mrOk;
}

bool AskYesNoArgs(int number, const MessageArgs& args) {
    return LanguageMessageBox(FormattedMessage(number, args), mtConfirmation,
                              ButtonBit(mbYes) | ButtonBit(mbNo)) == mrYes;
}

TAppendReplace AskAppendReplaceArgs(int number, const MessageArgs& args) {
    const int result =
        LanguageMessageBox(FormattedMessage(number, args), mtConfirmation,
                           ButtonBit(mbCancel) | ButtonBit(mbAbort) | ButtonBit(mbRetry));
    if (result == mrAbort) return arAppend;
    if (result == mrRetry) return arReplace;
    // Whatever is neither Append nor Replace ends as a cancel, so a caller changes nothing without
    // an explicit choice.
    return arCancel;
}

void ShowErrorText(const std::string& text) {
    LanguageMessageBox(text, mtError, ButtonBit(mbOK));
}

} // namespace velmor
