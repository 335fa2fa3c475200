// The static evaluation: constant tables, the tables prepared from the root of each search,
// and the value change a single move brings. Values are in 1/256 pawn.
#pragma once

#include "engine/enginestate.h"

#include <cstdint>

namespace velmor {

extern const int PieceValue[7];
extern const int CentreDist[8];
extern const int RankWeight[8];
extern const int PawnFileFactor[8];
extern const int PawnRankBonus[8];
extern const int PassedBonus[8];

// 8 and 20 times the number of set bits of the index; built by BuildPawnTables.
extern uint8_t BitCount8[256];
extern uint8_t BitCount20[256];
void BuildPawnTables();

// The pawn-structure term of one colour: doubled files 8, isolated files 20, both 68.
int PawnValue(PawnMask masks);

// Phase, mating mode, piece-square tables, the root's pawn masks and the root value, from
// the point of view of the side to move.
void PrepareEvaluation(EvalState& ev, const Position& pos);

inline int SquareValue(const EvalState& ev, int piece, int colour, int square) {
    return ev.PST[colour][piece][square] + PieceValue[piece];
}

// The change of the static value for the mover that the move at search ply `ply` brings,
// computed before the move is made; fills the pawn masks of ply + 1. mainValue is the
// value of the principal line so far, which drives the trade rule.
int MoveValue(EvalState& ev, const Position& pos, const TEngineMove& m, int ply, int mainValue);

} // namespace velmor
