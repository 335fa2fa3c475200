// A texture chosen in the options dialog shows on the board as soon as OK is pressed.
#include "board/chessboard.h"
#include "dialogs/optionsdlg.h"
#include "dialogs/optionsradiogroup.h"
#include "platform/paths.h"
#include "tests/window/fixture.h"

namespace velmor {
namespace {

class TextureTest : public ControlTest {};

TEST_F(TextureTest, TheTextureChosenInOptionsShowsAtOnce) {
    SettingsRecord.Texture = 1;
    Open();
    auto& board = dynamic_cast<TChessBoard&>(form->BoardView());
    const QImage marble(QString::fromStdString(FindProgramFile("texture2.bmp")));
    ASSERT_FALSE(marble.isNull());
    ASSERT_NE(board.Background->Bitmain(), marble);

    form->ModalDialogRunner = [](QDialog& dialog) {
        auto* options = dynamic_cast<TOptionsDlg*>(&dialog);
        if (!options) return int(QDialog::Rejected);
        options->TextureGroup->SetItemIndex(2);
        return int(QDialog::Accepted);
    };
    form->Options1Click();
    EXPECT_EQ(SettingsRecord.Texture, 2);
    EXPECT_EQ(board.Background->Bitmain(), marble);

    // None takes the texture away and leaves the squares plainly coloured.
    form->ModalDialogRunner = [](QDialog& dialog) {
        auto* options = dynamic_cast<TOptionsDlg*>(&dialog);
        if (options) options->TextureGroup->SetItemIndex(0);
        return int(options ? QDialog::Accepted : QDialog::Rejected);
    };
    form->Options1Click();
    EXPECT_FALSE(board.Background->isVisibleTo(&board));
}

} // namespace
} // namespace velmor
