// The preview and the options command: the window shows the dialog's values while the live
// settings stay as they were; OK makes them live, Cancel after a preview takes it back.
#include "dialogs/optionsopen.h"
#include "tests/options/optionsfixture.h"

#include <stdexcept>

namespace velmor {
namespace {

using testing::OptionsTest;

// Runs the options command and the preview against a window that only records. Open() wires the
// window's callbacks to the fixture and lets a test function play the user, whose return value is
// the dialog's result. The callbacks copy the live settings at the moment of each call, which is
// how a test sees values that were live only during a preview. Shown collects the previews,
// Effected what the command puts into force at the end; comparing both with the live record
// afterwards tells whether a change was kept or taken back.
class OptionsPreview : public OptionsTest {
protected:
    // The command with a window that records its calls and a user scripted by `act`.
    bool Open(const std::function<int(TOptionsDlg&)>& act) {
        TOptionsWindow window;
        window.Dialog.ShowSettings = [this] { Shown.push_back(SettingsRecord); };
        window.Dialog.ChooseColor = [this](const QColor&) { return NextColor; };
        window.EffectOptions = [this] { Effected.push_back(SettingsRecord); };
        // The first call answers with RunOut[0] and any later one with RunOut[1], standing for the
        // clock before and after the new settings. RunOutCalls has to be zero before each Open().
        window.TimeRunOut = [this] { return RunOut[RunOutCalls++ == 0 ? 0 : 1]; };
        window.LiftTimeForfeit = [this] { ++Lifted; };
        window.SaveOnOk = SaveOnOk;
        window.Execute = act;
        // The command gets the fixture's own pointer and may put a new dialog in it, so a dialog
        // address taken earlier may be stale afterwards.
        return OpenOptionsDialog(Dialog, SettingsRecord, window);
    }

    std::vector<TSettingsRecord> Effected;
    bool RunOut[2] = {false, false};
    int RunOutCalls = 0;
    int Lifted = 0;
    bool SaveOnOk = false;
};

TEST_F(OptionsPreview, PreviewThenCancelLeavesTheWindowAsItWas) {
    const TSettingsRecord live = SettingsRecord;
    // Kept for comparing addresses only; the dialog behind it may be gone once Open() returns.
    TOptionsDlg* first = Dialog.get();
    const bool ok = Open([this, &live](TOptionsDlg& dialog) {
        EXPECT_FALSE(dialog.PreviewBtn->isEnabled());
        // The answer the colour callback will give to the button click below.
        NextColor = QColor(1, 2, 3);
        dialog.WhiteSquareBtnClick();
        EXPECT_TRUE(dialog.PreviewBtn->isEnabled());
        EXPECT_TRUE(Shown.empty());
        dialog.PreviewBtnClick();
        EXPECT_FALSE(dialog.PreviewBtn->isEnabled());
        // The dialog's values are live only while the window is being shown them; by the time the
        // click returns, the old record is back.
        EXPECT_EQ(SettingsRecord, live);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(ok);
    // The window was shown the dialog's colour, then the live settings again.
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].WhiteColor, RGBColor(1, 2, 3));
    // Taking the preview back goes through EffectOptions, which is why Shown still holds a single
    // record.
    ASSERT_EQ(Effected.size(), 1u);
    EXPECT_EQ(Effected[0], live);
    EXPECT_EQ(SettingsRecord, live);
    // The next opening starts from fresh controls.
    EXPECT_NE(Dialog.get(), first);
}

TEST_F(OptionsPreview, CancelWithoutPreviewTouchesNothing) {
    TOptionsDlg* first = Dialog.get();
    Open([](TOptionsDlg& dialog) {
        dialog.SearchBar->setValue(20);
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(Effected.empty());
    // The depth is still the default 5, not the 20 set on the bar. With no preview to take back,
    // the command neither calls the window nor replaces the dialog.
    EXPECT_EQ(SettingsRecord.SearchDepth, 5);
    EXPECT_EQ(Dialog.get(), first);
}

TEST_F(OptionsPreview, AutoPreviewShowsEveryChangeAtOnce) {
    // Has to be set before Open(), which loads the dialog from the live record.
    SettingsRecord.AutoPreview = true;
    Open([this](TOptionsDlg& dialog) {
        // Loading the dialog previewed nothing.
        EXPECT_TRUE(Shown.empty());
        dialog.PressBox->setChecked(false);
        return int(QDialog::Rejected);
    });
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_FALSE(Shown[0].AutoPress);
    EXPECT_TRUE(SettingsRecord.AutoPress);
}

TEST_F(OptionsPreview, ABarPreviewsAtTheEndOfItsScroll) {
    SettingsRecord.AutoPreview = true;
    Open([this](TOptionsDlg& dialog) {
        // A drag previews once, when the bar is let go.
        dialog.SpeedBar->setSliderDown(true);
        // Four moves with the bar held down, from 7 to 10, and no preview yet; the one on release
        // carries the last position, 10.
        for (int position = 7; position <= 10; ++position)
            dialog.SpeedBar->setSliderPosition(position);
        EXPECT_TRUE(Shown.empty());
        dialog.SpeedBar->setSliderDown(false);
        EXPECT_EQ(Shown.size(), 1u);
        // A step previews at once; a value the dialog sets itself comes with its control.
        dialog.DelayBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(Shown.size(), 2u);
        dialog.ShowLabelsBox->setChecked(false);
        dialog.EdgeSizeBar->setValue(4);
        dialog.ShowLabelsBox->setChecked(true);
        // Three changes but only two more previews, 2 to 4. Ticking the labels box also moves the
        // edge size from 4 to 8, and that value is already in the preview the box causes.
        EXPECT_EQ(Shown.size(), 4u);
        return int(QDialog::Rejected);
    });
    ASSERT_EQ(Shown.size(), 4u);
    EXPECT_EQ(Shown[0].MoveSpeed, 10);
    EXPECT_EQ(Shown[1].MoveDelay, 2);
    EXPECT_EQ(Shown[3].EdgeSize, 8);
}

TEST_F(OptionsPreview, AFailingWindowStillGetsTheLiveSettingsBack) {
    const TSettingsRecord live = SettingsRecord;
    TOptionsHost host;
    // Throws in the middle of a preview, while the dialog's values are live.
    host.ShowSettings = [] { throw std::runtime_error("no window"); };
    TOptionsDlg dialog(SettingsRecord, host);
    TSettingsRecord record = live;
    dialog.LoadOptionsDlg(record);
    // Differs from the default depth of 5, so a live record that was not restored would fail the
    // comparison below.
    dialog.SearchBar->setValue(1);
    // The exception must not leave this call: the dialog catches it and shows its text in a
    // message box. The preview still counts as used.
    dialog.PreviewBtnClick();
    EXPECT_EQ(SettingsRecord, live);
    EXPECT_TRUE(dialog.PreviewUsed());
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, "no window");
}

TEST_F(OptionsPreview, OkMakesTheDialogLiveAndLiftsAForfeitTheNewLimitsUndo) {
    const struct {
        // The two clock answers and whether the forfeit must be lifted: only when time had run out
        // under the old limits and has not under the new ones.
        bool Before, After, Lifted;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        // The previous pass left limit type 0 live; without the reset, later passes would start
        // from the value they are meant to set.
        ResetSettings(SettingsRecord);
        Effected.clear();
        RunOut[0] = c.Before;
        RunOut[1] = c.After;
        RunOutCalls = Lifted = 0;
        EXPECT_TRUE(Open([](TOptionsDlg& dialog) {
            dialog.LimitTypeGroup->SetItemIndex(0);
            return int(QDialog::Accepted);
        }));
        EXPECT_EQ(SettingsRecord.TimeLimitType, 0);
        ASSERT_EQ(Effected.size(), 1u);
        EXPECT_EQ(Effected[0].TimeLimitType, 0);
        EXPECT_EQ(Lifted, c.Lifted ? 1 : 0) << c.Before << c.After;
    }
}

TEST_F(OptionsPreview, OkSavesTheSettingsFileInNormalRunsOnly) {
    // The order matters. The first pass saves depth 9; the second makes 8 live without saving, so
    // the file must still say 9.
    for (const bool normal : {true, false}) {
        SaveOnOk = normal;
        Open([normal](TOptionsDlg& dialog) {
            dialog.SearchBar->setValue(normal ? 9 : 8);
            return int(QDialog::Accepted);
        });
    }
    EXPECT_EQ(SettingsRecord.SearchDepth, 8);
    EXPECT_NE(Folder.Read("Default.ini").find("SearchDepth=9"), std::string::npos);
}

} // namespace
} // namespace velmor
