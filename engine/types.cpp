// Square conversions and the pure helpers on exchange records.
#include "engine/types.h"

#include "platform/text.h"

namespace velmor {

// Converts between 0x88 squares and 1-based file/rank pairs, turns those pairs into coordinate
// text, and compares exchange records on selected fields only. No function keeps state between
// calls.
const char* const PieceName[7] = {"", "King", "Queen", "Rook", "Bishop", "Knight", "Pawn"};

uint8_t PairToSquare(uint8_t file, uint8_t rank) {
    // Tested first because the formula would turn (0,0) into 0xFF, which is off the board but not
    // equal to NoSquare.
    if (file == 0 && rank == 0) return NoSquare;
    // A file with rank 0 leaves bit 0x80 set: any square in a pattern.
    return static_cast<uint8_t>((file - 1) | ((rank - 1) * 16));
}

SquarePair SquareToPair(uint8_t square) {
    // AnySquare (8) also fails this test, so it comes back as (0,0) just like NoSquare.
    if (!OnBoard(square)) return {};
    return {static_cast<uint8_t>(FileOf(square) + 1), static_cast<uint8_t>(RankOf(square) + 1)};
}

char FileLetter(int file) {
    return static_cast<char>(file + 96);
}

char RankDigit(int rank) {
    return static_cast<char>(rank + 48);
}

std::string SquareName(SquarePair square) {
    return {FileLetter(square.File), RankDigit(square.Rank)};
}

std::string CoordinateText(const TMoveInfo& m) {
    std::string text = SquareName({m.FromFile, m.FromRank}) + SquareName({m.ToFile, m.ToRank});
    // The piece code indexes the string, so Queen (2) gives 'q'; the bound keeps the index inside
    // it.
    if (m.Special == SpecialPromotion && m.Piece < 7) text += "?kqrbnp"[m.Piece];
    return text;
}

// Either case works: 'e' becomes 'E' (69), giving 5.
int FileNumber(char c) {
    return AsciiUpper(c) - 64;
}

int DigitNumber(char c) {
    return c - 48;
}

// Special, Captured and the counters are not compared.
bool MovesDiffer(const TMoveInfo& a, const TMoveInfo& b) {
    return !(a.Piece == b.Piece && a.FromFile == b.FromFile && a.FromRank == b.FromRank &&
             a.ToFile == b.ToFile && a.ToRank == b.ToRank && a.IsCapture == b.IsCapture &&
             a.State == b.State);
}

bool BoardsEqual(const TBoardArray& a, const TBoardArray& b) {
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const TBoardCell& x = a.At(file, rank);
            const TBoardCell& y = b.At(file, rank);
            if (x.Piece != y.Piece || x.Colour != y.Colour) return false;
        }
    return true;
}

// State and MateIn are ignored, unlike in operator==.
bool PositionInfosEqual(const TPositionInfo& a, const TPositionInfo& b) {
    return a.Castling[0] == b.Castling[0] && a.Castling[1] == b.Castling[1] &&
           a.EpFile == b.EpFile && a.EpRank == b.EpRank && a.HalfMoves == b.HalfMoves;
}

} // namespace velmor
