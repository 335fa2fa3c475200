// The print commands of the main window: the program's printer, the print dialog for the
// score sheet and for the window's picture, and the printer set-up.
#pragma once

#include "print/gameprint.h"

class QPrinter;
class QWidget;

namespace velmor {

// The printer of the whole run, so the set-up chosen holds for every later job.
QPrinter& ProgramPrinter();

// PrintMoves1Click: the print dialog with the "selection" range allowed; on OK the score
// sheet with the range and copies chosen, under the busy cursor. True when it was printed.
bool PrintMoves(QWidget* parent, const TPrintGame& game);
// The score sheet with the range and the number of copies the printer was given. The copies
// are printed by the score sheet itself, so the printer is asked for one copy meanwhile.
TPrintOutcome PrintChosenRange(QPrinter& printer, const TPrintGame& game);

// PrintBoard1Click: the print dialog without the "selection" range; on OK the picture of
// the window, under the busy cursor. True when it was printed.
bool PrintBoard(QWidget* parent, QWidget* window);
// The picture of a widget as it is on the screen, as large as fits the page, at its top left.
bool PrintWidgetImage(QPrinter& printer, QWidget* widget);

// PrintSetup1Click: the printer set-up dialog.
void PrintSetup(QWidget* parent);

} // namespace velmor
