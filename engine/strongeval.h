// The evaluation of the strong search: a whole-board value computed afresh at each node,
// tapered between middlegame and endgame, with mobility, pawn structure, passed pawns and
// king safety. Values are in 1/256 pawn like the rest of the engine.
#pragma once

#include "engine/position.h"

namespace velmor {

// Piece values for move ordering and pruning margins.
extern const int StrongPieceValue[7];

// The value of the position for the side to move.
int StrongEvaluate(const Position& pos);

// True when the side to move has a piece other than pawns and king: positions without one
// are where a pass can be the best move, so the null move is not tried there.
bool HasOfficers(const Position& pos, uint8_t colour);

} // namespace velmor
