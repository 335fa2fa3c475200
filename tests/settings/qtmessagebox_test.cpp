// The Qt message dialog: the buttons it shows and the answer of the one pressed.
#include "settings/widgets/qtmessagebox.h"

#include "settings/messages.h"
#include "tests/settings/qtapp.h"
#include "tests/settings/settingsfixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmor {
namespace {

class QtBoxes : public testing::SettingsTest {
protected:
    static void SetUpTestSuite() { testing::TestApplication(); }
    void SetUp() override { SettingsTest::SetUp(); }
    // Presses the button with that caption as soon as the box is up, and records every
    // caption shown; a box that is still open after a few seconds is closed.
    void PressWhenShown(const QString& caption) {
        QTimer::singleShot(0, [this, caption] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            Title = box->windowTitle();
            for (QAbstractButton* button : box->buttons()) {
                Captions << button->text();
                if (button->text() == caption) button->click();
            }
        });
        QTimer::singleShot(5000, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
    }

    QtMessageBoxes Qt;
    ScopedMessageBoxBackend QtScope{Qt};
    QStringList Captions;
    QString Title;
};

TEST_F(QtBoxes, AppendReplaceShowsItsThreeButtons) {
    PressWhenShown("&Replace");
    EXPECT_EQ(AskAppendReplace(1019, "a.pgn"), arReplace);
    EXPECT_EQ(Captions, (QStringList{"Cancel", "&Append", "&Replace"}));
    EXPECT_EQ(Title, "Confirm");
}

TEST_F(QtBoxes, TranslatedButtonsAnswerWithTheirResult) {
    UseLanguage("[Objects]\nOptionsDlg.NoBtn=&Nein\n");
    PressWhenShown("&Nein");
    EXPECT_FALSE(AskYesNo(1027));
    EXPECT_EQ(Captions, (QStringList{"&Yes", "&Nein"}));
}

TEST_F(QtBoxes, ClosingTheBoxAnswersLikeEscape) {
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    EXPECT_FALSE(AskOkCancel(1020));
}

} // namespace
} // namespace velmor
