// Print Board from the window: the print dialog freezes the game, and the page shows the
// board as it stands, not the panel that covers it while the game is frozen.
#include "fixture.h"

#include "board/geometry.h"
#include "print/printcommands.h"
#include "tests/print/pdfreader.h"

#include <QPrintDialog>
#include <QPrinter>

namespace velmor {

// Prints a two-player game after 1. e4 to a PDF, renders the page back to pixels and compares five
// square centres with the colours set beforehand. The dialog runner stands in for the user, and
// notes on the way whether the freeze panel covers the board.
TEST_F(ControlTest, PrintBoardPrintsTheBoardNotTheFreezePanel) {
    const QColor light(240, 220, 160), dark(40, 110, 60);
    SettingsRecord.Texture = 0;
    SettingsRecord.WhiteColor = RGBColor(light.red(), light.green(), light.blue());
    SettingsRecord.BlackColor = RGBColor(dark.red(), dark.green(), dark.blue());
    SettingsRecord.MoveMarker = false;
    Open();
    // isVisible() is true only when the parents are shown too, so the panel checks need the window
    // on screen.
    form->show();
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));

    const std::string pdf = ::testing::TempDir() + "board.pdf";
    // A page left by an earlier run would otherwise pass for this one.
    std::remove(pdf.c_str());
    bool coveredWhileAsked = false;
    form->ModalDialogRunner = [&](QDialog& dialog) {
        if (!qobject_cast<QPrintDialog*>(&dialog)) return int(QDialog::Rejected);
        coveredWhileAsked = form->FreezePanel()->isVisible();
        QPrinter& printer = ProgramPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        // Puts the origin at the paper's corner, leaving no margin to allow for in the scale
        // below.
        printer.setFullPage(true);
        return int(QDialog::Accepted);
    };
    form->PrintBoard1Click();
    EXPECT_TRUE(coveredWhileAsked) << "the print dialog freezes the game in play";
    EXPECT_FALSE(form->FreezePanel()->isVisible()) << "the game thaws after printing";

    const QImage page = testing::RenderPdfPage(pdf, 1, 72);
    ASSERT_FALSE(page.isNull());
    // The picture fills the page's width or height from its top left corner.
    const double scale =
        std::min(double(page.width()) / form->width(), double(page.height()) / form->height());
    const QWidget* board = form->BoardPanel();
    // All five squares are empty after 1. e4, so no piece hides the colour at the centre. An odd
    // sum of file and rank is light: c4 gives 3 + 4 = 7.
    const struct {
        int File, Rank;
        QColor Colour;
    } squares[] = {{3, 4, light}, {4, 4, dark}, {4, 5, light}, {5, 5, dark}, {6, 4, dark}};
    for (const auto& square : squares) {
        const QPoint centre = board->mapTo(
            form.get(),
            QPoint(SquareLeft(SettingsRecord, square.File) + SettingsRecord.SquareSize / 2,
                   SquareTop(SettingsRecord, square.Rank) + SettingsRecord.SquareSize / 2));
        const QColor seen = page.pixelColor(int(centre.x() * scale), int(centre.y() * scale));
        // The largest channel difference counts. Light and dark differ by 240 - 40 = 200 in red,
        // so the tolerance of 24 cannot confuse them.
        const int difference = std::max({std::abs(seen.red() - square.Colour.red()),
                                         std::abs(seen.green() - square.Colour.green()),
                                         std::abs(seen.blue() - square.Colour.blue())});
        EXPECT_LT(difference, 24) << "square " << square.File << square.Rank << " printed as "
                                  << seen.name().toStdString();
    }
}

} // namespace velmor
