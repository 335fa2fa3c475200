// A board view without pictures: the position as a text diagram with the FEN under it. It
// keeps its own copy of the pieces shown, changed move by move as a sprite board would be,
// so the consistency check has something to compare with the controller's board.
#pragma once

#include "control/boardview.h"

#include <QLabel>

namespace velmor {

class TPlainBoardView : public TBoardView {
public:
    TPlainBoardView(TChessForm& form, QWidget* parent);

    QWidget* Widget() override { return panel; }
    // The diagram fills the board panel the window gives it.
    void LayoutBoard() override;
    void CaptionPlayerLabels() override {}
    void SetBoardState() override {}
    void RedrawBoard() override;
    void RedrawTaken(bool rebuild) override;
    void UpdatePieces() override;
    void MovePieceAt(SquarePair from, SquarePair to) override;
    void TakePieceAt(SquarePair square) override;
    void ChangePieceAt(SquarePair square, uint8_t type) override;
    void ReplacePieceAt(SquarePair square, uint8_t type, uint8_t colour) override;
    void UpdateMarkerLine(SquarePair from, SquarePair to) override;
    void HideMarkerLine() override;
    void HideDragSprite() override {}
    void ResetSquares() override {}
    void CancelClickMove() override {}
    void RotateBoard() override;
    void DebugBoard() override;
    void SetBoardCursor(TBoardCursor cursor) override;
    bool MoveCursorVisible() const override { return false; }
    void StepMoveCursor(int, int) override {}
    void MoveCursorPress() override {}
    void BoardSetupMode(bool) override {}
    bool SetupBoard() override { return true; }

    // What is shown, for tests and the consistency check.
    const TBoardArray& ShownBoard() const { return shown; }
    QString Text() const { return label->text(); }
    QString FenText() const { return fenLabel->text(); }

    static TBoardViewFactory Factory();

private:
    TChessForm& form;
    QWidget* panel;
    QLabel* label;
    QLabel* fenLabel;
    TBoardArray shown;
    SquarePair markerFrom, markerTo;
};

} // namespace velmor
