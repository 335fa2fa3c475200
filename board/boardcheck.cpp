// TChessBoard: the consistency check between the sprites and game control's board, with its
// reports and the repair.
#include "board/chessboard.h"

#include "board/dragdrop.h"
#include "board/tags.h"
#include "settings/language.h"
#include "settings/messages.h"

namespace velmor {

namespace {

std::string CellText(const TBoardCell& cell) {
    if (cell.Piece == Empty) return MessageText(2003);
    return ColourName(cell.Colour & 1) + " " + PieceTypeName(cell.Piece);
}

std::string SpriteText(int type, int colour) {
    if (type == Empty) return MessageText(2003);
    return ColouredPieceName(PieceCode(colour, type));
}

} // namespace

void TChessBoard::DebugBoard(bool readEngine) {
    // 1. The position as the engine has it.
    if (readEngine) host.RefreshBoardPosition();
    if (host.BoardGameMode() == gmSilent) return;
    std::vector<std::string> reports;
    bool repair = false;
    const TBoardArray& board = host.BoardPosition();
    // 2. Nothing may be left following the mouse.
    if (DragPiece->isVisibleTo(this) && !drag->Dragging()) {
        reports.push_back("Internal Error V1: Drag piece is not hidden.");
        DragPiece->hide();
    }
    // 3. Every sprite: no drag left over, and each board piece matching its cell.
    for (QObject* child : children()) {
        if (!IsAnyPiece(child)) continue;
        auto sprite = static_cast<TTransparentImage*>(child);
        // Named only for a report: the check runs after every move, and names cost.
        const auto piece = [sprite] { return ColouredPieceName(sprite->Tag & 15); };
        SquarePair square = SquareOfControl(sprite);
        bool tray = IsTakenPiece(sprite);
        if (drag->Dragging(sprite)) {
            reports.push_back(tray ? "Internal Error D1: Taken " + piece() +
                                         " is still in drag mode."
                                   : "Internal Error D2: " + piece() + " on " + SquareName(square) +
                                         " is still in drag mode.");
            drag->CancelDrag();
        }
        if (tray || !IsBoardSquare(square)) continue;
        const TBoardCell& cell = board.At(square.File, square.Rank);
        if (cell.Piece != PieceType(sprite->Tag) || (cell.Colour & 1) != PieceColour(sprite->Tag)) {
            reports.push_back("Internal Error C1: " + piece() + " on " + SquareName(square) +
                              " does not match internal board layout (board says " +
                              CellText(cell) + " in that position).");
            repair = true;
        }
    }
    // 4. Every square, file by file: the sprite there (or none) against the cell. The board
    //    pieces are placed on their squares in one pass, the last in child order winning as
    //    in PieceAt.
    TTransparentImage* placed[8][8] = {};
    for (QObject* child : children()) {
        if (!IsBoardPiece(child)) continue;
        auto sprite = static_cast<TTransparentImage*>(child);
        const SquarePair square = SquareOfControl(sprite);
        if (IsBoardSquare(square)) placed[square.File - 1][square.Rank - 1] = sprite;
    }
    for (int file = 1; file <= 8; ++file) {
        for (int rank = 1; rank <= 8; ++rank) {
            SquarePair square{uint8_t(file), uint8_t(rank)};
            const TBoardCell& cell = board.At(file, rank);
            TTransparentImage* sprite = placed[file - 1][rank - 1];
            int type = sprite ? PieceType(sprite->Tag) : Empty;
            int colour = sprite ? PieceColour(sprite->Tag) : (cell.Colour & 1);
            if (type == cell.Piece && (type == Empty || colour == (cell.Colour & 1))) continue;
            reports.push_back("Internal Error B1: " + CellText(cell) + " on " + SquareName(square) +
                              " does not match board window (window says " +
                              SpriteText(type, colour) +
                              " in that position). Change internal board layout?");
            repair = true;
        }
    }
    // The repair: the sprites are laid out again from the position.
    if (repair) SetupCurrentBoard();
    if (reports.empty()) return;
    if (settings.Debug) {
        ShowError(1004);
        for (const std::string& report : reports) ShowErrorText(report);
    }
    // 5. The board shown again.
    RedrawBoard();
}

} // namespace velmor
