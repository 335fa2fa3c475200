// Codes, squares and the exchange records through which the rest of the program talks to
// the engine. Every record is a plain value type; its byte layout is written beside it.
#pragma once

#include <cstdint>
#include <string>

namespace velmor {

// Colours.
constexpr uint8_t White = 0;
constexpr uint8_t Black = 1;

// Pieces. A smaller code is a more valuable piece (the king aside); the search relies on it.
constexpr uint8_t Empty = 0;
constexpr uint8_t King = 1;
constexpr uint8_t Queen = 2;
constexpr uint8_t Rook = 3;
constexpr uint8_t Bishop = 4;
constexpr uint8_t Knight = 5;
constexpr uint8_t Pawn = 6;

// Piece names indexed by code 1..6 (entry 0 is empty); the speech files are named after them.
extern const char* const PieceName[7];

// Engine squares are 0x88 numbers: rank * 16 + file, both 0..7. A value with a bit of 0x88
// set is off the board; NoSquare means none. In move patterns any off-board value means any
// square, and the engine writes 8 for a square that is not given.
constexpr uint8_t NoSquare = 0x88;
constexpr uint8_t AnySquare = 8;
constexpr bool OnBoard(int square) {
    return (square & 0x88) == 0;
}
constexpr int FileOf(int square) {
    return square & 7;
}
constexpr int RankOf(int square) {
    return square >> 4;
}

// A square outside the engine: file 1..8, rank 1..8; (0,0) is none.
struct SquarePair {
    uint8_t File = 0;
    uint8_t Rank = 0;
    friend bool operator==(const SquarePair&, const SquarePair&) = default;
};

uint8_t PairToSquare(uint8_t file, uint8_t rank);
SquarePair SquareToPair(uint8_t square);

// Engine move, five bytes: To, From, Special, Piece, Captured. Special is set for castling
// (Piece King), en passant (Piece Pawn) and promotion (Piece is the new piece). Piece 0 is
// no move; the null move is {8, 8, 0, 0, 0}.
struct TEngineMove {
    uint8_t To = AnySquare;
    uint8_t From = AnySquare;
    uint8_t Special = 0;
    uint8_t Piece = 0;
    uint8_t Captured = 0;
    friend bool operator==(const TEngineMove&, const TEngineMove&) = default;
};
static_assert(sizeof(TEngineMove) == 5);

constexpr TEngineMove NullMove{AnySquare, AnySquare, 0, 0, 0};

// One square of an exchanged board: Piece, Colour, then two bytes owned by the board view.
// The engine writes 0 into ViewMark when it hands out a board and never reads either.
struct TBoardCell {
    uint8_t Piece = Empty;
    uint8_t Colour = White;
    uint8_t ViewMark = 0;
    uint8_t ViewSpare = 0;
};
static_assert(sizeof(TBoardCell) == 4);

// File-major board: Cells[file - 1][rank - 1], the eight cells of a file rank 1 first.
struct TBoardArray {
    TBoardCell Cells[8][8]{};
    TBoardCell& At(int file, int rank) { return Cells[file - 1][rank - 1]; }
    const TBoardCell& At(int file, int rank) const { return Cells[file - 1][rank - 1]; }
};
static_assert(sizeof(TBoardArray) == 256);

// Game states as the engine judges them; game control adds 9 (draw agreed) and 10 (time).
enum TGameState : uint8_t {
    gsNormal = 0,
    gsCheck = 1,
    gsCheckmate = 2,
    gsStalemate = 3,
    gsLost = 4,
    gsMateAnnounced = 5,
    gsFiftyMoves = 6,
    gsRepetition = 7,
    gsNoMaterial = 8,
    gsDrawAgreed = 9,
    gsTimeForfeit = 10,
};

// Special kinds in TMoveInfo.
constexpr uint8_t SpecialNone = 0;
constexpr uint8_t SpecialEnPassant = 1;
constexpr uint8_t SpecialCastling = 2;
constexpr uint8_t SpecialPromotion = 3;

// A move as the rest of the program sees it, with the state after it.
//   Piece        moved piece (the new piece for a promotion)
//   From/To      origin and destination pairs; as a pattern a FromFile of 0 means any origin
//                and a FromRank of 0 with a file means any rank
//   IsCapture    a piece is taken (true for en passant, where Captured stays 0)
//   State        TGameState after the move
//   HalfMoves    plies since the last capture or pawn move, setup count included
//   MateIn       moves to mate when State is 5
//   Value        value of the engine's principal line, 1/256 pawn, the searcher's view
//   Ambiguity    kept by the notation (1 none, 2 file, 3 rank, 4 both); never engine data
//   Special      0 normal, 1 en passant, 2 castling, 3 promotion
//   Extra1       castling: rook origin; en passant: square of the pawn taken
//   Extra2       castling: rook destination
struct TMoveInfo {
    uint8_t Piece = 0;
    uint8_t FromFile = 0, FromRank = 0;
    uint8_t ToFile = 0, ToRank = 0;
    bool IsCapture = false;
    uint8_t Captured = 0;
    uint8_t State = 0;
    int32_t HalfMoves = 0;
    int32_t MateIn = 0;
    int32_t Value = 0;
    uint8_t Ambiguity = 0;
    uint8_t Special = 0;
    uint8_t Extra1File = 0, Extra1Rank = 0;
    uint8_t Extra2File = 0, Extra2Rank = 0;
    friend bool operator==(const TMoveInfo&, const TMoveInfo&) = default;
};

// Position facts: castling bits per colour (1 long, 2 short), the en-passant target square,
// the state, the half-move count and, on output, the mate distance.
struct TPositionInfo {
    uint8_t Castling[2] = {0, 0};
    uint8_t EpFile = 0, EpRank = 0;
    uint8_t State = 0;
    int32_t HalfMoves = 0;
    int32_t MateIn = 0;
    friend bool operator==(const TPositionInfo&, const TPositionInfo&) = default;
};

// Pure helpers.
char FileLetter(int file);
char RankDigit(int rank);
std::string SquareName(SquarePair square);
// The coordinate form of a move: origin, destination and a lower-case promotion letter (e7e8q).
std::string CoordinateText(const TMoveInfo& m);
int FileNumber(char c);
int DigitNumber(char c);
bool MovesDiffer(const TMoveInfo& a, const TMoveInfo& b);
bool BoardsEqual(const TBoardArray& a, const TBoardArray& b);
bool PositionInfosEqual(const TPositionInfo& a, const TPositionInfo& b);

} // namespace velmor
