// The options command on the main window: OK puts a new square size into effect, a preview
// shows it at once and Cancel takes it back, and the tool button is down only while the
// dialog is open.
#include "dialogs/optionsdlg.h"
#include "tests/window/fixture.h"

#include <QScrollBar>

namespace velmor {
namespace {

class OptionsCommandTest : public ControlTest {
protected:
    // Answers the options dialog: 60-pixel squares, a preview when asked, then the answer.
    void AnswerOptions(bool preview, int answer) {
        form->ModalDialogRunner = [this, preview, answer](QDialog& dialog) {
            auto* options = dynamic_cast<TOptionsDlg*>(&dialog);
            if (!options) return int(QDialog::Rejected);
            buttonDownWhileOpen = form->Action("Options1")->isChecked();
            options->SquareSizeBar->setValue(60 / 4);
            if (preview) {
                options->PreviewBtnClick();
                widthDuringPreview = form->BoardPanel()->width();
            }
            return answer;
        };
    }

    bool buttonDownWhileOpen = false;
    int widthDuringPreview = 0;
};

TEST_F(OptionsCommandTest, OkPutsTheNewSquareSizeIntoEffect) {
    Open();
    const int before = form->BoardPanel()->width();
    AnswerOptions(false, QDialog::Accepted);
    form->Options1Click();
    EXPECT_TRUE(buttonDownWhileOpen);
    EXPECT_FALSE(form->Action("Options1")->isChecked());
    EXPECT_EQ(SettingsRecord.SquareSize, 60);
    EXPECT_GT(form->BoardPanel()->width(), before);
}

TEST_F(OptionsCommandTest, APreviewShowsTheChangeAndCancelTakesItBack) {
    SettingsRecord.SquareSize = 36;
    Open();
    const int before = form->BoardPanel()->width();
    AnswerOptions(true, QDialog::Rejected);
    form->Options1Click();
    EXPECT_GT(widthDuringPreview, before);
    EXPECT_EQ(SettingsRecord.SquareSize, 36);
    EXPECT_EQ(form->BoardPanel()->width(), before);
}

} // namespace
} // namespace velmor
