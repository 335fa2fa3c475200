// The message boxes: kinds, buttons, their translation and the answers.
#include "settings/messages.h"

#include "tests/settings/settingsfixture.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Checks the requests made for message boxes and how answers are turned into results, without a
// real dialog. Boxes gives out the queued answers in order and records the requests in Shown, so a
// test can look at both sides. Captions come from the language file where it has them and are
// built in otherwise.
class Messages : public testing::SettingsTest {};

TEST_F(Messages, AppendReplaceUsesAbortAndRetryWithTheirOwnCaptions) {
    Boxes.QueueAnswer(mrAbort);
    Boxes.QueueAnswer(mrRetry);
    Boxes.QueueAnswer(mrCancel);
    EXPECT_EQ(AskAppendReplace(1019, "a.pgn"), arAppend);
    EXPECT_EQ(AskAppendReplace(1019, "a.pgn"), arReplace);
    EXPECT_EQ(AskAppendReplace(1019, "a.pgn"), arCancel);
    // This refers into the list of shown boxes, so no further box may be added while it is in use.
    const MessageBoxRequest& box = Boxes.Shown[0];
    EXPECT_EQ(box.Kind, mtConfirmation);
    EXPECT_EQ(box.ButtonList(), (std::vector<TMsgDlgBtn>{mbCancel, mbAbort, mbRetry}));
    EXPECT_EQ(box.CaptionOf(mbCancel), "Cancel");
    EXPECT_EQ(box.CaptionOf(mbAbort), "&Append");
    EXPECT_EQ(box.CaptionOf(mbRetry), "&Replace");
}

TEST_F(Messages, ButtonsAreTranslatedFromObjects) {
    UseLanguage("[Objects]\n"
                "OptionsDlgDlg.YesBtn=&Ja\n"
                "OptionsDlg.NoBtn=&Nein|no hint\n"
                "OptionsDlg.OkBtn=\n"
                "OptionsDlg.AppendBtn=&Anf\xC3\xBCgen\n"
                "[Messages]\n1018=Replace %s?\n");
    // No answer is queued and the result is dropped, as only the request matters here.
    AskYesNo(1027);
    EXPECT_EQ(Boxes.Shown[0].CaptionOf(mbYes), "&Ja");
    EXPECT_EQ(Boxes.Shown[0].CaptionOf(mbNo), "&Nein");
    EXPECT_EQ(Boxes.Shown[0].ButtonHints[mbNo], "no hint");
    EXPECT_EQ(Boxes.Shown[0].ButtonHints[mbYes], "");
    AskOkCancel(1018, "a.vmr");
    EXPECT_EQ(Boxes.Shown[1].Text, "Replace a.vmr?");
    // The OkBtn line has no value and is skipped, so the built-in caption stays.
    EXPECT_EQ(Boxes.Shown[1].CaptionOf(mbOK), "OK");
    AskAppendReplace(1019);
    EXPECT_EQ(Boxes.Shown[2].CaptionOf(mbAbort), "&Anf\xC3\xBCgen");
    EXPECT_EQ(Boxes.Shown[2].CaptionOf(mbRetry), "&Replace");
}

TEST_F(Messages, KindsButtonsAndAnswers) {
    Boxes.QueueAnswer(mrCancel);
    Boxes.QueueAnswer(mrOk);
    Boxes.QueueAnswer(mrNo);
    EXPECT_FALSE(AskOkCancel(1020));
    EXPECT_TRUE(AskOkCancel(1020));
    EXPECT_FALSE(AskYesNo(1027));
    ShowInfo(1024);
    ShowErrorText("Board check: e4 empty");
    ASSERT_EQ(Boxes.Shown.size(), 5u);
    // The buttons are a set of bits, one for each kind, and so carry no order.
    EXPECT_EQ(Boxes.Shown[0].Buttons, ButtonBit(mbOK) | ButtonBit(mbCancel));
    EXPECT_EQ(Boxes.Shown[3].Kind, mtInformation);
    EXPECT_EQ(Boxes.Shown[3].Caption, "Information");
    EXPECT_EQ(Boxes.Shown[4].Text, "Board check: e4 empty");
    EXPECT_EQ(Boxes.Shown[4].Kind, mtError);
    EXPECT_EQ(Boxes.Shown[4].Buttons, ButtonBit(mbOK));
}

} // namespace
} // namespace velmor
