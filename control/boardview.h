// TBoardView: what game control asks of the board on the main window. The controller keeps
// the position (CurrentBoard and the rest) and calls these operations after every change;
// a view shows the pieces, the taken tray, the marker arrow and the squares, and hands user
// moves back to the controller (through TChessForm's public operations).
#pragma once

#include "engine/types.h"

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace velmor {

class TChessForm;

// The board panel's pointer: normal, or the hourglass while the engine thinks.
enum class TBoardCursor : uint8_t { bcDefault = 0, bcHourglass = 1 };

class TBoardView {
public:
    virtual ~TBoardView() = default;

    // The widget that fills the board area of the main window; owned by the view.
    virtual QWidget* Widget() = 0;

    // Lays the board panel out for the square and edge sizes of the settings: squares,
    // labels, pieces, texture, tray, cursor, arrow and bevels. The panel then measures
    // BoardAreaWidth by BoardAreaHeight plus the tray.
    virtual void LayoutBoard() = 0;
    // The player-name labels from the colour names and the players' names.
    virtual void CaptionPlayerLabels() = 0;
    // The board settings dialog of a set-up position (modal).
    virtual void SetBoardState() = 0;

    // Whole redraws from the controller's CurrentBoard.
    virtual void RedrawBoard() = 0;
    virtual void RedrawTaken(bool rebuild) = 0;
    // Pieces, labels and player names repainted as they stand.
    virtual void UpdatePieces() = 0;

    // One ply on the board; squares are (file, rank) pairs 1..8.
    virtual void MovePieceAt(SquarePair from, SquarePair to) = 0;
    virtual void TakePieceAt(SquarePair square) = 0;
    virtual void ChangePieceAt(SquarePair square, uint8_t type) = 0;
    virtual void ReplacePieceAt(SquarePair square, uint8_t type, uint8_t colour) = 0;

    // The arrow from the last move's origin to its destination.
    virtual void UpdateMarkerLine(SquarePair from, SquarePair to) = 0;
    virtual void HideMarkerLine() = 0;
    // A piece being dragged is put back and its sprite hidden.
    virtual void HideDragSprite() = 0;

    // Square colours back to normal (after hints, flashing and attack marks change).
    virtual void ResetSquares() = 0;
    // Forgets a two-click move in progress and hides the move cursor.
    virtual void CancelClickMove() = 0;
    // Turns the board round (BoardRotated is inverted by the view).
    virtual void RotateBoard() = 0;
    // Compares the pieces shown with CurrentBoard and repairs them.
    virtual void DebugBoard() = 0;
    virtual void SetBoardCursor(TBoardCursor cursor) = 0;

    // The keyboard move cursor.
    virtual bool MoveCursorVisible() const = 0;
    // One square in a direction of the board as the user sees it (right and down positive),
    // wrapping at the edges.
    virtual void StepMoveCursor(int right, int down) = 0;
    // The blank key: show the cursor, pick up the piece under it, or drop the picked piece.
    virtual void MoveCursorPress() = 0;

    // Board set-up: enter it (optionally with an empty board); SetupBoard hands the set-up
    // position to the controller and reports whether it was accepted.
    virtual void BoardSetupMode(bool clear) = 0;
    virtual bool SetupBoard() = 0;
};

// Builds the board view of a main window; the window passes itself and its board area.
using TBoardViewFactory =
    std::function<std::unique_ptr<TBoardView>(TChessForm& form, QWidget* parent)>;

} // namespace velmor
