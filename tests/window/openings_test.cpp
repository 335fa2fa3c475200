// The openings on the main window: a chosen line is played as typed moves and names the
// opening in the narration, a line that does not fit the position stops at once, and the
// players are given back afterwards.
#include "dialogs/openingsdlg.h"
#include "gamefiles/gameinfo.h"
#include "tests/window/fixture.h"

#include <QPlainTextEdit>

namespace velmor {
namespace {

class OpeningsCommandTest : public ControlTest {
protected:
    // Chooses the first line whose moves are exactly these, and closes the dialog with OK.
    void ChooseLine(const std::string& moves) {
        form->ModalDialogRunner = [moves](QDialog& dialog) {
            auto* openings = dynamic_cast<TOpeningsDlg*>(&dialog);
            if (!openings) return int(QDialog::Rejected);
            for (int row = 0; row < openings->Index.Count(); ++row) {
                if (openings->Index.MovesOfRow(row) != moves) continue;
                openings->DrawGrid->setCurrentIndex(openings->DrawGrid->model()->index(row, 0));
                openings->done(QDialog::Accepted);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        };
    }
};

TEST_F(OpeningsCommandTest, AChosenLineIsPlayedAndNamesTheOpening) {
    SettingsRecord.FastRedo = true;
    SettingsRecord.ShowECO = true;
    Open();
    ChooseLine("e2e4 e7e5 g1f3 b8c6 f1b5");
    form->Opening1Click();
    EXPECT_EQ(form->Model().Record().EndPly, 5);
    EXPECT_EQ(form->Model().Players(), plNone) << "the players are given back";
    const std::string opening = form->Model().Info()[giOpening];
    EXPECT_NE(opening.find("Ruy Lopez"), std::string::npos) << opening;
    const std::string narration = form->Status().NarrationMemo->toPlainText().toStdString();
    EXPECT_EQ(narration.rfind(opening + ".", 0), 0u) << narration;
}

TEST_F(OpeningsCommandTest, ALineThatDoesNotFitThePositionStopsAtOnce) {
    SettingsRecord.FastRedo = true;
    Open();
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("d4"));
    ChooseLine("e2e4 e7e5 g1f3 b8c6 f1b5");
    form->Opening1Click();
    EXPECT_EQ(form->Model().Record().EndPly, 1) << "Black to move: e2-e4 is not a move here";
    EXPECT_EQ(form->Model().Players(), plTwoPlayer);
}

} // namespace
} // namespace velmor
