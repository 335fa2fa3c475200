// Moves as text: the notations, the column form of the move list and the disambiguation
// level that standard algebraic needs.
#pragma once

#include "engine/types.h"

#include <cstdint>
#include <string>

namespace velmor {

// How a move is written. The first three are the user's choices; bare coordinates serve the
// opening matcher only.
enum NotationMode : uint8_t {
    nmStandard = 0,      // Be3, exd5, Nbd2, e8=Q+, O-O
    nmLongAlgebraic = 1, // Bc1-e3, e2-e4, Nb1xc3, o-o
    nmComputer = 2,      // c1e3, e7e8=Q, o-o-o
    nmCoordinates = 3,   // e2e4, e1g1
};

// Disambiguation levels kept in TMoveInfo.Ambiguity.
constexpr uint8_t AmbiguityUnknown = 0;
constexpr uint8_t AmbiguityNone = 1;
constexpr uint8_t AmbiguityFile = 2;
constexpr uint8_t AmbiguityRank = 3;
constexpr uint8_t AmbiguitySquare = 4;

// The text of a move in a mode. side is the colour that made the move; it decides the
// result token of a resignation.
std::string MoveText(NotationMode mode, const TMoveInfo& move, uint8_t side);

// The column form, at least 9 characters: right-aligned, the last character the check
// column and the two before it the promotion column.
std::string PaddedMoveText(NotationMode mode, const TMoveInfo& move, uint8_t side);

// A move of the engine's principal line, which has no disambiguation: standard algebraic
// would be unreadable, so that mode is shown as long algebraic.
std::string BestLineMoveText(NotationMode mode, const TMoveInfo& move, uint8_t side);

// Sets move.Ambiguity from the legal moves of the position before the move (a list ended by
// an all-zero record).
void SetAmbiguity(TMoveInfo& move, const TMoveInfo* legalMoves);

} // namespace velmor
