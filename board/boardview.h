// TBoardView: what game control asks of the board on the main window. The controller keeps
// the position (the host's board and the rest) and calls these operations after every
// change; the view shows the pieces, the taken tray, the marker arrow and the squares, and
// hands the user's moves back through its host.
#pragma once

#include "engine/types.h"

#include <cstdint>

class QWidget;

namespace velmor {

// The board panel's pointer: normal, or the hourglass while the engine thinks.
enum class TBoardCursor : uint8_t { bcDefault = 0, bcHourglass = 1 };

class TBoardView {
public:
    virtual ~TBoardView() = default;

    // The widget that fills the board area of the main window.
    virtual QWidget* Widget() = 0;

    // Lays the board panel out for the square and edge sizes of the settings: squares,
    // labels, pieces, texture, tray, cursor, arrow and bevels. The panel then measures
    // BoardAreaWidth by BoardAreaHeight plus the tray.
    virtual void LayoutBoard() = 0;
    // The player-name labels from the colour names and the players' names.
    virtual void CaptionPlayerLabels() = 0;
    // The texture of the settings under the squares, or none.
    virtual void RedrawBackground() = 0;

    // Whole redraws from the host's position.
    virtual void RedrawBoard() = 0;
    virtual void RedrawTaken(bool rebuild) = 0;
    // Square colours, frames, hints and cursors for the position as it stands.
    virtual void UpdatePieces() = 0;

    // One ply on the board; squares are (file, rank) pairs 1..8.
    virtual void MovePieceAt(SquarePair from, SquarePair to) = 0;
    virtual void TakePieceAt(SquarePair square) = 0;
    virtual void ChangePieceAt(SquarePair square, uint8_t type) = 0;
    virtual void ReplacePieceAt(SquarePair square, uint8_t type, uint8_t colour) = 0;
    // A take-back: the captured piece comes back onto its square, from the tray when it lies
    // there, and in any case the square shows it.
    virtual void ReturnTakenPiece(SquarePair square, uint8_t type, uint8_t colour) = 0;
    // The tray drawn afresh from the host's board when it no longer holds what is missing
    // from it (after a promotion is taken back).
    virtual void MatchTakenToBoard() = 0;

    // The arrow from the last move's origin to its destination.
    virtual void UpdateMarkerLine(SquarePair from, SquarePair to) = 0;
    virtual void HideMarkerLine() = 0;
    // A drag in progress is ended and the sprite that follows the mouse hidden.
    virtual void HideDragSprite() = 0;

    // Square drawing back to normal (after hints and flashing).
    virtual void ResetSquares() = 0;
    // Forgets a two-click move in progress and hides the move cursor.
    virtual void CancelClickMove() = 0;
    // Turns the board round (BoardRotated is inverted by the view).
    virtual void RotateBoard() = 0;
    // Compares the pieces shown with the host's position and repairs them; the position is
    // renewed from the engine first unless the host has just renewed it.
    virtual void DebugBoard(bool readEngine = true) = 0;
    virtual void SetBoardCursor(TBoardCursor cursor) = 0;

    // The keyboard move cursor.
    virtual bool MoveCursorVisible() const = 0;
    // One square in a direction of the board as the user sees it (right and down positive),
    // wrapping at the edges.
    virtual void StepMoveCursor(int right, int down) = 0;
    // The blank key: show the cursor, pick up the piece under it, or drop the picked piece.
    virtual void MoveCursorPress() = 0;

    // Board set-up: enter it (optionally with an empty board); SetupBoard hands the set-up
    // position to the host and reports whether it was accepted.
    virtual void BoardSetupMode(bool clear) = 0;
    virtual bool SetupBoard() = 0;
};

} // namespace velmor
