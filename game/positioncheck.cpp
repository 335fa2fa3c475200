// The checks a set-up position passes before a game starts from it.
#include "game/positioncheck.h"

#include "engine/position.h"
#include "engine/rules.h"

namespace velmor {

int PositionRefusal(const TBoardArray& board, const TPositionInfo& info, int firstPly,
                    bool validateBoard) {
    const bool blackToMove = (firstPly & 1) != 0;
    // 1. The board itself: kings, pawns, the number of pieces, the side not to move.
    if (validateBoard) {
        Position pos;
        SetupPosition(pos, &board, &info, blackToMove ? Black : White);
        if (!IsPositionValid(pos)) return 1001;
    }
    // 2. An en-passant square needs the pawn that just passed it.
    if (info.EpFile != 0 || info.EpRank != 0) {
        bool fits = false;
        if (info.EpFile >= 1 && info.EpFile <= 8) {
            const TBoardCell& rank4 = board.At(info.EpFile, 4);
            const TBoardCell& rank5 = board.At(info.EpFile, 5);
            if (info.EpRank == 3 && blackToMove)
                fits = rank4.Piece == Pawn && rank4.Colour == White;
            else if (info.EpRank == 6 && !blackToMove)
                fits = rank5.Piece == Pawn && rank5.Colour == Black;
        }
        if (!fits) return 1002;
    }
    // 3. The half-move count cannot exceed the plies played before the start.
    if (info.HalfMoves > firstPly) return 1003;
    return 0;
}

} // namespace velmor
