// The print commands of the main window.
#include "print/printcommands.h"

#include <QApplication>
#include <QCursor>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace velmor {

namespace {

// Help topics of the print dialog and of the printer set-up dialog.
constexpr int PrintDialogHelp = 4200;
constexpr int PrintSetupHelp = 4300;

// The busy cursor for the length of a job, restored however the job ends.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Qt stacks override cursors, one restore for each set; a copy would restore twice for a
    // single set.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

bool RunPrintDialog(QWidget* parent, bool allowSelection, const TRunDialog& run) {
    QPrintDialog dialog(&ProgramPrinter(), parent);
    dialog.setProperty("HelpContext", PrintDialogHelp);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, allowSelection);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The printer outlives the dialog, so a range of "selection" chosen for an earlier score sheet
    // would still be set here, where the dialog does not offer it.
    if (!allowSelection && ProgramPrinter().printRange() == QPrinter::Selection)
        ProgramPrinter().setPrintRange(QPrinter::AllPages);
    return (run ? run(dialog) : dialog.exec()) == QDialog::Accepted;
}

} // namespace

QPrinter& ProgramPrinter() {
    // Built on the first call, which has to come after the application object exists.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

TPrintOutcome PrintChosenRange(QPrinter& printer, const TPrintGame& game,
                               const TSettingsRecord& settings) {
    TPrintChoices choices;
    choices.SelectionOnly = printer.printRange() == QPrinter::Selection;
    choices.Copies = std::max(1, printer.copyCount());
    // PrintGame repeats the sheet itself: with 3 copies chosen and the count left at 3, a printer
    // that repeats the job too would give 9. The chosen count is put back afterwards for later
    // jobs.
    printer.setCopyCount(1);
    const TPrintOutcome outcome = PrintGame(printer, game, choices, settings);
    printer.setCopyCount(choices.Copies);
    return outcome;
}

bool PrintMoves(QWidget* parent, const TPrintGame& game, const TSettingsRecord& settings,
                const TRunDialog& run) {
    if (!RunPrintDialog(parent, true, run)) return false;
    // Created after the dialog has closed, so the user answers it with the normal cursor; it lasts
    // until the result has been worked out.
    BusyCursor busy;
    return PrintChosenRange(ProgramPrinter(), game, settings).Printed;
}

bool PrintWidgetImage(QPrinter& printer, QWidget* widget) {
    return widget != nullptr && PrintPicture(printer, widget->grab());
}

bool PrintPicture(QPrinter& printer, const QPixmap& picture) {
    if (picture.isNull()) return false;
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The smaller of the two ratios decides: a picture of 800 x 600 on a page of 4800 x 6800 grows
    // six times, to 4800 x 3600.
    const QSize size =
        picture.size().scaled(printer.width(), printer.height(), Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
    return painter.end();
}

bool PrintBoard(QWidget* parent, const std::function<QPixmap()>& picture, const TRunDialog& run) {
    if (!RunPrintDialog(parent, false, run)) return false;
    BusyCursor busy;
    // The picture is asked for only after OK, so a cancelled dialog never calls the function.
    return PrintPicture(ProgramPrinter(), picture());
}

void PrintSetup(QWidget* parent) {
    QPageSetupDialog dialog(&ProgramPrinter(), parent);
    dialog.setProperty("HelpContext", PrintSetupHelp);
    dialog.exec();
}

} // namespace velmor
