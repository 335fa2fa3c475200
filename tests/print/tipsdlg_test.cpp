// The tip of the day: the next and previous tips within a type and over all types in turn,
// the wrapping at either end, the type and start-up choices, and a missing text.
#include "dialogs/tipsdlg.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "settings/settingsrecord.h"
#include "tests/platform/tempfolder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace velmor {
namespace {

class TipsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // Texts that name their tip; the last of each type, and a few before, are there.
        Folder.Write("Test.lng", "[Program Tips]\n1=P1\n2=P2\n3=P3\n15=P15\n"
                                 "[Game Tips]\n1=G1\n2=G2\n3=G3\n"
                                 "[Chess Trivia]\n1=T1\n2=T2\n3=T3\n27=T27\n");
        SetProgramFolderForTesting(Folder.Path);
        SetAssociatedFolderForTesting(Folder.Path + "none/");
        ResetSettings(SettingsRecord);
        SettingsRecord.Language = "Test";
        OpenLanguageFile();
    }
    void TearDown() override {
        CloseLanguageFile();
        SetProgramFolderForTesting({});
        SetAssociatedFolderForTesting({});
        ResetSettings(SettingsRecord);
    }
    void SetTips(int types, int current, int prog, int game, int info) {
        TSettingsRecord& s = SettingsRecord;
        s.TipTypes = types, s.CurTipType = current;
        s.ProgTipNo = prog, s.GameTipNo = game, s.InfoTipNo = info;
    }
    std::string Shown() const { return Dialog.TipMemo->toPlainText().toStdString(); }
    std::vector<std::string> Press(QPushButton* button, int times) {
        std::vector<std::string> shown;
        for (int i = 0; i < times; ++i) {
            QTest::mouseClick(button, Qt::LeftButton);
            shown.push_back(Shown());
        }
        return shown;
    }
    QRadioButton* TypeItem(int item) {
        return Dialog.TipTypesGroup->findChildren<QRadioButton*>()[item];
    }

    testing::TempFolder Folder;
    TTipsDlg Dialog{SettingsRecord};
};

TEST_F(TipsDialog, AllTypesInTurnAndPreviousUndoesNext) {
    SetTips(3, -1, 1, 1, 1);
    // Opening the dialog is the first step.
    Dialog.show();
    EXPECT_EQ(Shown(), "P2");
    EXPECT_EQ(Press(Dialog.NextBtn, 2), (std::vector<std::string>{"G2", "T2"}));
    EXPECT_EQ(Press(Dialog.PrevBtn, 3), (std::vector<std::string>{"G2", "P2", "T1"}));
    const TSettingsRecord& s = SettingsRecord;
    EXPECT_EQ(s.CurTipType, 2);
    EXPECT_EQ(s.ProgTipNo, 1);
    EXPECT_EQ(s.GameTipNo, 1);
    EXPECT_EQ(s.InfoTipNo, 1);
}

TEST_F(TipsDialog, EachTypeWrapsAtBothEnds) {
    struct Case {
        int Types, Prog, Game, Info;
        bool Next;
        const char* Shown;
        int Number; // the type's number afterwards
    };
    const Case cases[] = {
        {0, 15, 1, 1, true, "P1", 1},
        {0, 1, 1, 1, false, "P15", 15},
        {2, 1, 1, 27, true, "T1", 1},
        {2, 1, 1, 1, false, "T27", 27},
        {1, 1, 14, 1, true, "G1", 1},
        // A text the language file lacks, and a number no tip has.
        {1, 1, 1, 1, false, "Text #14", 14},
        {1, 1, 9999, 1, false, "Text #14", 14},
        {0, 0, 1, 1, true, "P1", 1},
    };
    Dialog.show();
    for (const Case& c : cases) {
        SetTips(c.Types, c.Types, c.Prog, c.Game, c.Info);
        Press(c.Next ? Dialog.NextBtn : Dialog.PrevBtn, 1);
        const int numbers[] = {SettingsRecord.ProgTipNo, SettingsRecord.GameTipNo,
                               SettingsRecord.InfoTipNo};
        EXPECT_EQ(Shown(), c.Shown) << c.Types << (c.Next ? " next" : " prev");
        EXPECT_EQ(numbers[c.Types], c.Number) << c.Types << (c.Next ? " next" : " prev");
        EXPECT_EQ(SettingsRecord.CurTipType, c.Types);
    }
}

TEST_F(TipsDialog, ChoosingATypeShowsItsTipWithoutSteppingOn) {
    SetTips(3, 1, 3, 2, 2);
    SettingsRecord.ShowTips = false;
    Dialog.show();
    ASSERT_EQ(Shown(), "T3");
    EXPECT_TRUE(TypeItem(3)->isChecked());
    EXPECT_FALSE(Dialog.ShowTipsBox->isChecked());
    // A single type becomes the one shown, at the tip it had reached.
    QTest::mouseClick(TypeItem(0), Qt::LeftButton);
    EXPECT_EQ(Shown(), "P3");
    EXPECT_EQ(SettingsRecord.TipTypes, 0);
    EXPECT_EQ(SettingsRecord.CurTipType, 0);
    EXPECT_EQ(Press(Dialog.NextBtn, 2), (std::vector<std::string>{"Text #4", "Text #5"}));
    // All types again: the rotation goes on from the type shown.
    QTest::mouseClick(TypeItem(3), Qt::LeftButton);
    EXPECT_EQ(Shown(), "Text #5");
    EXPECT_EQ(SettingsRecord.TipTypes, 3);
    EXPECT_EQ(Press(Dialog.NextBtn, 2), (std::vector<std::string>{"G3", "Text #4"}));
    // The start-up box is the ShowTips setting.
    QTest::mouseClick(Dialog.ShowTipsBox, Qt::LeftButton);
    EXPECT_TRUE(SettingsRecord.ShowTips);
    QTest::mouseClick(Dialog.ShowTipsBox, Qt::LeftButton);
    EXPECT_FALSE(SettingsRecord.ShowTips);
}

} // namespace
} // namespace velmor
