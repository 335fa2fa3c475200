// The engine's one position: 0x88 board cells, the two piece lists and the game history.
// A plain record, copied as a whole with the rest of the engine state.
#pragma once

#include "engine/types.h"

#include <cstdint>

namespace velmor {

// A board cell: the piece, its colour (meaningless when empty) and its entry in the colour's
// piece list (NoListIndex when none). Cells whose index has an 0x88 bit set are never used.
struct EngineCell {
    uint8_t Piece = Empty;
    uint8_t Colour = White;
    uint8_t ListIndex = NoListIndexValue;
    static constexpr uint8_t NoListIndexValue = 16;
};
constexpr uint8_t NoListIndex = EngineCell::NoListIndexValue;

// A piece-list entry. Entry 0 is the king; a captured piece keeps its entry with Piece 0.
struct PieceEntry {
    uint8_t Square = NoSquare;
    uint8_t Piece = Empty;
};

constexpr int ListSize = 16;
constexpr int HistoryFirst = -500;
constexpr int HistoryLast = 23;
constexpr int HistorySize = HistoryLast - HistoryFirst + 1;
constexpr int MaxMoves = 350;
constexpr uint8_t BookMarker = 1;

struct Position {
    EngineCell Cells[128];
    PieceEntry Lists[2][ListSize];
    int8_t PieceLast[2] = {-1, -1};
    int8_t OfficerLast[2] = {-1, -1};

    // MoveHistory[-500..23]; at rest Ply is -1 and entry -1 is the last move played.
    TEngineMove MoveHistory[HistorySize];
    int Ply = -1;
    int GameLength = 0;

    uint8_t Player = White;
    uint8_t Opponent = Black;
    uint8_t RootSide = White;

    // Set up at the last reset.
    uint8_t SetupCastling[2] = {3, 3};
    uint8_t SetupEpSquare = NoSquare;
    int32_t SetupHalfMoves = 0;
    uint8_t SetupState = 0;

    // The placed board could not be held as given (a colour with more than sixteen pieces
    // or without exactly one king); such a position is never valid.
    bool Unplayable = false;

    TEngineMove& History(int ply) { return MoveHistory[ply - HistoryFirst]; }
    const TEngineMove& History(int ply) const { return MoveHistory[ply - HistoryFirst]; }
    bool HasKing(uint8_t colour) const { return Lists[colour][0].Piece == King; }
    uint8_t KingSquare(uint8_t colour) const { return Lists[colour][0].Square; }
};

// A generated move list; reading past the end gives the null move.
struct MoveList {
    TEngineMove Moves[MaxMoves + 1];
    int Count = 0;
    void Clear() { Count = 0; }
    void Add(const TEngineMove& m) { Moves[Count++] = m; }
    TEngineMove Get(int i) const { return i < Count ? Moves[i] : NullMove; }
};

// Board set-up and the history bookkeeping of game-level moves.
void PlaceBoard(Position& pos, const TBoardArray* board);
void BuildPieceLists(Position& pos);
void ClearHistory(Position& pos);
void ShiftHistory(Position& pos);
void RenumberHistory(Position& pos);

// Sets up a position for the rules alone (no engine interface): board, castling rights,
// en-passant square, half-move count, side to move, empty history.
void SetupPosition(Position& pos, const TBoardArray* board, const TPositionInfo* info,
                   uint8_t sideToMove);

// Whether cells and piece lists agree: every occupied cell is named by its list entry and
// every live list entry names a cell holding its piece. Checked after make and unmake in
// debug builds and tests.
bool PositionIsConsistent(const Position& pos);

// Conversions between engine records and exchange records.
TMoveInfo EngineToMoveInfo(const TEngineMove& m);
TEngineMove MoveInfoToEngine(const TMoveInfo& m, bool patternOnly);
void EngineToBoardArray(const Position& pos, TBoardArray& board);

} // namespace velmor
