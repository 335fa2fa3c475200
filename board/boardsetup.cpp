// TChessBoard: board set-up mode, the promotion choice, and the drag sprite and pointer the
// window sets.
#include "board/chessboard.h"

#include "board/dragdrop.h"
#include "board/tags.h"
#include "dialogs/promotedlg.h"

namespace velmor {

// Lets the user arrange pieces freely and hands the result to the host. In set-up the sprites are
// the source: SetupBoard has SetupCurrentBoard copy them into the host's position before
// BoardSetupPosition uses it, the reverse of normal redrawing.
int TChessBoard::PromotionChoice() {
    if (settings.AutoPromote) return Queen;
    TPromoteDlg dialog(window());
    return TPromoteDlg::PieceOfResult(host.BoardRunDialog(dialog));
}

void TChessBoard::BoardSetupMode(bool clear) {
    CancelClickMove();
    if (!host.BoardEnterSetup()) return;
    HideMarkerLine();
    // Kings stay on the board. The index is looked up anew for each sprite, since positions among
    // the children can shift.
    if (clear)
        for (TTransparentImage* sprite : BoardPieces())
            if (PieceType(sprite->Tag) != King) TakePieceNo(IndexOf(sprite));
    SetupBoard();
    UpdatePieces();
}

void TChessBoard::SetupCurrentBoard() {
    TBoardArray& board = host.BoardPosition();
    // Each cell is reset first, because the loop below writes only occupied squares; a moved piece
    // would otherwise also remain on its old square.
    for (auto& file : board.Cells)
        for (TBoardCell& cell : file) cell = TBoardCell{};
    for (TTransparentImage* sprite : BoardPieces()) {
        SquarePair square = SquareOfControl(sprite);
        if (!IsBoardSquare(square)) continue;
        TBoardCell& cell = board.At(square.File, square.Rank);
        cell.Piece = uint8_t(PieceType(sprite->Tag));
        cell.Colour = uint8_t(PieceColour(sprite->Tag));
    }
}

bool TChessBoard::SetupBoard() {
    SetupCurrentBoard();
    bool ok = host.BoardSetupPosition();
    host.BoardUpdateTurnStatus();
    return ok;
}

void TChessBoard::HideDragSprite() {
    drag->CancelDrag();
    DragPiece->hide();
}

void TChessBoard::SetBoardCursor(TBoardCursor cursor) {
    if (cursor == TBoardCursor::bcHourglass)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

} // namespace velmor
