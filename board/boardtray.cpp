// TChessBoard: the taken-pieces tray: putting sprites in, taking them back out, rebuilding,
// and closing a row up when it would not fit the tray.
#include "board/chessboard.h"

#include "board/tags.h"
#include "settings/language.h"

#include <algorithm>

namespace velmor {

void TChessBoard::TakePiece(TTransparentImage* sprite) {
    const TSettingsRecord& s = settings;
    const int colour = PieceColour(sprite->Tag);
    // The row's pieces stand at the spacing of their number; the new one finds its place
    // among them at that spacing, and the row is fitted to the tray afterwards.
    int spacing = TrayRowSpacing(int(TrayRow(colour).size()));
    // 1. The start of the sprite's row; Black's row lies above White's.
    sprite->move(4, TakenRowTop(s, colour));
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
    FitTrayRow(colour);
}

void TChessBoard::ReplacePieceAt(SquarePair square, uint8_t type, uint8_t colour) {
    const TSettingsRecord& s = settings;
    // The rightmost tray piece of exactly that kind.
    TTransparentImage* chosen = nullptr;
    for (TTransparentImage* sprite : TakenPieces())
        if ((sprite->Tag & 15) == PieceCode(colour, type) && (!chosen || sprite->x() > chosen->x()))
            chosen = sprite;
    if (!chosen) return;
    // The gap closes, and the shorter row is fitted to the tray again.
    int spacing = TrayRowSpacing(int(TrayRow(colour).size()));
    for (TTransparentImage* sprite : TakenPieces())
        if (sprite != chosen && sprite->y() == chosen->y() && sprite->x() > chosen->x())
            sprite->move(sprite->x() - spacing, sprite->y());
    chosen->move(PieceLeft(s, square.File), PieceTop(s, square.Rank));
    chosen->Tag &= 15;
    chosen->show();
    chosen->raise();
    SetPieceHint(chosen, "");
    if (type >= King && type <= Pawn) taken.RemoveTaken(colour, type);
    FitTrayRow(colour);
}

void TChessBoard::ReturnTakenPiece(SquarePair square, uint8_t type, uint8_t colour) {
    ReplacePieceAt(square, type, colour);
    if (const TTransparentImage* sprite = PieceAt(square);
        sprite && (sprite->Tag & 15) == PieceCode(colour, type))
        return;
    // A tray drawn from the board counts a captured promoted piece as the pawn it was, so
    // there may be none of its kind to take: the piece comes back all the same, and the
    // tray is drawn again without the pawn.
    InsertPieceAt(square, type, colour);
    MatchTakenToBoard();
}

bool TChessBoard::TakenMatchesBoard() const {
    // Full material less what stands and what lies in the tray leaves nothing, counted the
    // way a rebuilt tray counts: a piece beyond its full number stands for a pawn.
    TTakenPieces rest;
    rest.ResetToFullMaterial();
    const TBoardArray& board = host.BoardPosition();
    for (int rank = 1; rank <= 8; ++rank)
        for (int file = 1; file <= 8; ++file) {
            const TBoardCell& cell = board.At(file, rank);
            if (cell.Piece >= King && cell.Piece <= Pawn)
                rest.RemoveTaken(cell.Colour & 1, cell.Piece);
        }
    for (const TTransparentImage* sprite : TakenPieces())
        rest.RemoveTaken(PieceColour(sprite->Tag), PieceType(sprite->Tag));
    for (const TTakenSide& side : rest.Side)
        for (int type = King; type <= Pawn; ++type)
            if (side.TakenCount[type] != 0) return false;
    return true;
}

void TChessBoard::MatchTakenToBoard() {
    // A tray built capture by capture keeps the order of capture; only one that no longer
    // fits the board is drawn again.
    if (!TakenMatchesBoard()) RedrawTaken(true);
}

int TChessBoard::TrayRowSpacing(int count) const {
    const TSettingsRecord& s = settings;
    const int spacing = TakenSpacing(s);
    if (count < 2) return spacing;
    // The row starts 4 pixels in; its last piece ends 4 pixels short of the tray's end.
    const int room = BoardAreaWidth(s) - 8 - s.PieceWidth;
    return std::clamp(room / (count - 1), 1, spacing);
}

std::vector<TTransparentImage*> TChessBoard::TrayRow(int colour) const {
    std::vector<TTransparentImage*> row;
    for (TTransparentImage* sprite : TakenPieces())
        if (PieceColour(sprite->Tag) == colour) row.push_back(sprite);
    std::stable_sort(row.begin(), row.end(),
                     [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return row;
}

void TChessBoard::FitTrayRow(int colour) {
    // A row too long for the tray closes up, keeping its order; each piece lies over its
    // left neighbour, so every one keeps a strip of its own to be picked by.
    const std::vector<TTransparentImage*> row = TrayRow(colour);
    const int spacing = TrayRowSpacing(int(row.size()));
    const int top = TakenRowTop(settings, colour);
    for (size_t i = 0; i < row.size(); ++i) {
        row[i]->move(4 + int(i) * spacing, top);
        row[i]->raise();
    }
}

void TChessBoard::RedrawTaken(bool rebuild) {
    const TSettingsRecord& s = settings;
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
