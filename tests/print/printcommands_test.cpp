// What the print commands do once their dialog was confirmed: the range and copies the
// printer was given, a job that cannot start, and the picture of a window.
#include "print/printcommands.h"
#include "tests/print/printfixture.h"

#include <QWidget>

namespace velmor {
namespace {

using namespace velmor::testing;

class PrintCommands : public PrintTest {};

const std::vector<TMoveInfo> Opening = {Mv(Pawn, "e2", "e4"), Mv(Pawn, "e7", "e5"),
                                        Mv(Knight, "g1", "f3"), Mv(Knight, "b8", "c6")};

TEST_F(PrintCommands, EachCopyStartsOnAPageOfItsOwnNumberedOne) {
    Game(Opening, 1);
    Printer.setCopyCount(2);
    Printer.setPrintRange(QPrinter::Selection);
    const TPrintOutcome outcome = PrintChosenRange(Printer, Printed, SettingsRecord);
    ASSERT_TRUE(outcome.Printed);
    Words = ReadPdfWords(Pdf);
    ASSERT_EQ(PdfPageCount(Pdf), 2);
    for (int page = 1; page <= 2; ++page)
        EXPECT_EQ(LinesOf(Words, page, 0, 1000),
                  (std::vector<std::string>{"Velmor 32 club.pgn 1", "1. e4 e5"}));
    // The printer keeps the copies it was given for the next job.
    EXPECT_EQ(Printer.copyCount(), 2);
}

TEST_F(PrintCommands, AJobThatCannotStartPrintsNothingAndThePrinterStaysUsable) {
    Game(Opening);
    Printer.setOutputFileName(QString::fromStdString(Folder.File("missing/folder/sheet.pdf")));
    EXPECT_FALSE(Print().Printed);
    Printer.setOutputFileName(QString::fromStdString(Pdf));
    EXPECT_TRUE(Print().Printed);
    EXPECT_NE(PageText(Words, 1).find("2. Nf3 Nc6"), std::string::npos);
}

TEST_F(PrintCommands, TheWindowPictureFillsThePageWidth) {
    QWidget window;
    window.resize(300, 150);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(200, 0, 0));
    window.setPalette(palette);
    ASSERT_TRUE(PrintWidgetImage(Printer, &window));
    const QImage page = RenderPdfPage(Pdf, 1, 50);
    ASSERT_FALSE(page.isNull());
    auto red = [&](double x, double y) {
        const QRgb p = page.pixel(int(x * (page.width() - 1)), int(y * (page.height() - 1)));
        return qRed(p) > 150 && qGreen(p) < 60 && qBlue(p) < 60;
    };
    // Two to one: the picture covers the top of the page across its whole width.
    const double pictureHeight = double(page.width()) / 2 / page.height();
    EXPECT_TRUE(red(0.02, 0.02));
    EXPECT_TRUE(red(0.98, pictureHeight * 0.95));
    EXPECT_FALSE(red(0.5, pictureHeight * 1.1));
    EXPECT_FALSE(PrintWidgetImage(Printer, nullptr));
}

} // namespace
} // namespace velmor
