// The board for screen readers: the board panel reads as one table of 64 cells, row by row
// as the user sees the board, each cell a square that says what stands on it. The cell
// under the keyboard move cursor holds the accessible focus, and a cell's press action is
// the blank key on that square.
#pragma once

#include <QString>

class QWidget;

namespace velmor {

struct SquarePair;

// Registers the board's accessible interfaces with Qt; the board does it as it is made.
void InstallBoardAccessibility();

// What a square reads as: "e4, White Pawn", "e4, empty".
QString SquareAccessibleName(SquarePair square, int pieceCode);

// Tells a screen reader that the accessible focus is on a control (the cursor's square).
void NotifyAccessibleFocus(QWidget* control);
// Tells a screen reader that a control's selected state changed (the picked piece's square).
void NotifyAccessibleSelection(QWidget* control);

} // namespace velmor
