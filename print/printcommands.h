// The print commands of the main window: the program's printer, the print dialog for the
// score sheet and for the window's picture, and the printer set-up.
#pragma once

#include "print/gameprint.h"

#include <QPixmap>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

namespace velmor {

// Runs a modal dialog and returns its result; empty runs it with exec(). The window hands in
// its own, so that tests can answer the print dialog.
using TRunDialog = std::function<int(QDialog&)>;

// The printer of the whole run, so the set-up chosen holds for every later job.
QPrinter& ProgramPrinter();

// PrintMoves1Click: the print dialog with the "selection" range allowed; on OK the score
// sheet with the range and copies chosen, under the busy cursor. True when it was printed.
bool PrintMoves(QWidget* parent, const TPrintGame& game, const TSettingsRecord& settings,
                const TRunDialog& run = {});
// The score sheet with the range and the number of copies the printer was given. The copies
// are printed by the score sheet itself, so the printer is asked for one copy meanwhile.
TPrintOutcome PrintChosenRange(QPrinter& printer, const TPrintGame& game,
                               const TSettingsRecord& settings);

// PrintBoard1Click: the print dialog without the "selection" range; on OK the picture the
// window gives, taken then, under the busy cursor. True when it was printed.
bool PrintBoard(QWidget* parent, const std::function<QPixmap()>& picture,
                const TRunDialog& run = {});
// A picture as large as fits the page, at its top left.
bool PrintPicture(QPrinter& printer, const QPixmap& picture);
// The picture of a widget as it is on the screen, printed as above.
bool PrintWidgetImage(QPrinter& printer, QWidget* widget);

// PrintSetup1Click: the printer set-up dialog.
void PrintSetup(QWidget* parent);

} // namespace velmor
