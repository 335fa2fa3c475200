// TChessBoard: the taken-pieces tray: putting sprites in, taking them back out, rebuilding.
#include "board/chessboard.h"

#include "board/tags.h"
#include "settings/language.h"

namespace velmor {

void TChessBoard::TakePiece(TTransparentImage* sprite) {
    const TSettingsRecord& s = SettingsRecord;
    int spacing = TakenSpacing(s);
    // 1. The start of the sprite's row; Black's row lies above White's.
    sprite->move(4, TakenRowTop(s, PieceColour(sprite->Tag)));
    // 2. Past the pieces already in the row, or into its place by code when sorted.
    int code = (sprite->Tag & 15) | TagTakenFlag;
    for (TTransparentImage* other : TakenPieces()) {
        if (other == sprite || other->y() != sprite->y()) continue;
        if (other->x() < sprite->x()) continue;
        if (!s.SortTaken || code >= other->Tag)
            sprite->move(other->x() + spacing, sprite->y());
        else
            other->move(other->x() + spacing, other->y());
    }
    // 3. In the tray.
    sprite->Tag = code;
    sprite->setVisible(s.ShowTaken);
    SetPieceHint(sprite, HintSuffix(2017));
    SetPieceCursor(sprite, 0);
}

void TChessBoard::ReplacePieceAt(SquarePair square, uint8_t type, uint8_t colour) {
    const TSettingsRecord& s = SettingsRecord;
    // The rightmost tray piece of exactly that kind.
    TTransparentImage* chosen = nullptr;
    for (TTransparentImage* sprite : TakenPieces())
        if ((sprite->Tag & 15) == PieceCode(colour, type) && (!chosen || sprite->x() > chosen->x()))
            chosen = sprite;
    if (!chosen) return;
    // The gap closes.
    int spacing = TakenSpacing(s);
    for (TTransparentImage* sprite : TakenPieces())
        if (sprite != chosen && sprite->y() == chosen->y() && sprite->x() > chosen->x())
            sprite->move(sprite->x() - spacing, sprite->y());
    chosen->move(PieceLeft(s, square.File), PieceTop(s, square.Rank));
    chosen->Tag &= 15;
    chosen->show();
    chosen->raise();
    SetPieceHint(chosen, "");
    if (type >= King && type <= Pawn) taken.RemoveTaken(colour, type);
}

void TChessBoard::RedrawTaken(bool rebuild) {
    const TSettingsRecord& s = SettingsRecord;
    ClearTakenPanel();
    if (rebuild) {
        // Full material less what stands on the board is what is missing.
        taken.ResetToFullMaterial();
        const TBoardArray& board = host.BoardPosition();
        for (int rank = 1; rank <= 8; ++rank)
            for (int file = 1; file <= 8; ++file) {
                const TBoardCell& cell = board.At(file, rank);
                if (cell.Piece >= King && cell.Piece <= Pawn)
                    taken.RemoveTaken(cell.Colour & 1, cell.Piece);
            }
    }
    auto addSprite = [this](int colour, int type) {
        TTransparentImage* sprite = CreatePiece({}, colour, type);
        sprite->setParent(this);
        TakePiece(sprite);
    };
    for (int colour : {White, Black}) {
        const TTakenSide& side = taken.Side[colour];
        if (s.SortTaken) {
            for (int type = King; type <= Pawn; ++type)
                for (int n = 0; n < side.TakenCount[type]; ++n) addSprite(colour, type);
        } else {
            for (uint8_t type : side.TakenOrder)
                if (type >= King && type <= Pawn) addSprite(colour, type);
        }
    }
}

} // namespace velmor
