// The button rules shared by every message-box backend.
#include "platform/messagebox.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Checks the rules that decide which button Enter and Escape stand for, the scripted backend that
// answers in place of a user, and the numeric result of each button. Button sets are bit masks
// joined from ButtonBit values.
TEST(MessageBox, DefaultAndEscapeButtons) {
    struct Case {
        TMsgDlgButtons Buttons;
        TMsgDlgBtn Default;
        TMsgDlgBtn Escape;
    };
    // A lone OK serves both roles. Without OK or Yes, Cancel is the default as well as the escape
    // button, ahead of Abort and Retry.
    const Case cases[] = {
        {ButtonBit(mbOK), mbOK, mbOK},
        {ButtonBit(mbOK) | ButtonBit(mbCancel), mbOK, mbCancel},
        {ButtonBit(mbYes) | ButtonBit(mbNo), mbYes, mbNo},
        {ButtonBit(mbCancel) | ButtonBit(mbAbort) | ButtonBit(mbRetry), mbCancel, mbCancel},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefaultButton(c.Buttons), c.Default);
        EXPECT_EQ(EscapeButton(c.Buttons), c.Escape);
    }
}

TEST(MessageBox, ScriptedBackendAnswersInTurnThenWithTheDefault) {
    ScriptedMessageBoxes script;
    ScopedMessageBoxBackend scope(script);
    script.QueueAnswer(mrNo);
    MessageBoxRequest request;
    request.Buttons = ButtonBit(mbYes) | ButtonBit(mbNo);
    request.Text = "first";
    EXPECT_EQ(CurrentMessageBoxBackend().Show(request), mrNo);
    request.Text = "second";
    // The one queued answer is used up, so the default of a Yes/No box, Yes, comes back.
    EXPECT_EQ(CurrentMessageBoxBackend().Show(request), mrYes);
    ASSERT_EQ(script.Shown.size(), 2u);
    EXPECT_EQ(script.Shown[1].Text, "second");
}

TEST(MessageBox, ResultCodes) {
    // The codes are written out as numbers so that a renumbered constant fails here.
    const std::pair<TMsgDlgBtn, int> codes[] = {{mbYes, 6},    {mbNo, 7},    {mbOK, 1},
                                                {mbCancel, 2}, {mbAbort, 3}, {mbRetry, 4},
                                                {mbIgnore, 5}, {mbAll, 8}};
    for (const auto& [button, code] : codes) EXPECT_EQ(ModalResultOf(button), code);
}

} // namespace
} // namespace velmor
