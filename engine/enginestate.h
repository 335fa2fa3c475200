// The engine state record: the position with its history plus everything the evaluation, the
// search, the opening book and the interface keep between operations. The engine holds a
// stored copy and a working copy; operations restore the working copy from the stored one,
// the engine body runs on the working copy, and operations that change something store it.
#pragma once

#include "engine/position.h"
#include "platform/ticks.h"

#include <cstdint>

namespace velmor {

constexpr int LineLength = 24;
constexpr int MaxSearchPly = 23;
constexpr int MateValue = 32000;
constexpr int MatePly = 128;
constexpr int RootWindow = 32512;

// Files (bit 0 = file a) holding at least one pawn of a colour, and two or more.
struct PawnMask {
    uint8_t Present = 0;
    uint8_t Doubled = 0;
};

// Evaluation tables prepared from the root position of each search.
struct EvalState {
    int Phase = 0;
    bool MatingMode = false;
    uint8_t WeakerSide = Black;
    int16_t PST[2][7][128]{};
    // Entry p holds the masks at search ply p (entry 0 the root).
    PawnMask PawnMasks[MaxSearchPly + 2][2]{};
    int RootStatic = 0;
};

// Search state kept across the slices of one search.
struct SearchState {
    TEngineMove Killers[LineLength][2]{};
    // CheckFlag[p + 1]: the move made at ply p gives check; entry 0 stands before the root.
    bool CheckFlag[LineLength + 1]{};
    // Square of a pawn of the side to move at ply p on its seventh rank, -1 for none.
    int8_t Push7[LineLength + 2]{};
    int IterDepth = 0;
    int RootLegal = 0;
    int DrawRef = 0;
    bool Abort = false;
    // The user played the expected reply while the engine thought ahead; the reply then
    // belongs to the game and stays when the search ends.
    bool AheadHit = false;
};

struct EngineState {
    uint16_t Signature = 0;
    Position Pos;
    uint8_t Flags = 0;
    TickTimer BudgetTimer;
    TickTimer SliceTimer;
    // The end of a slice measured in milliseconds (ThinkSliceMs); -1 for a slice in ticks.
    int64_t SliceEndMs = -1;
    TEngineMove UserMove = NullMove;
    TEngineMove MainLine[LineLength]{};
    int MainValue = 0;
    TEngineMove HintLine[LineLength]{};
    int HintValue = 0;
    int MaxDepth = MaxSearchPly;
    int BookLimit = 200;
    int64_t Nodes = 0;
    int BookPos = 0;
    int BookIndex = 0;
    TBoardArray StartBoard;
    EvalState Eval;
    SearchState Search;
};

// The working copy; the engine body and the search work on it.
extern EngineState Working;

inline bool IsMove(const TEngineMove& m) {
    return m.Piece != 0;
}

} // namespace velmor
