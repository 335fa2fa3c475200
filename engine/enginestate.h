// The engine state record: the position with its history plus everything the evaluation, the
// search, the opening book and the interface keep between operations. Each engine holds a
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
// The most lines a search keeps side by side, and the most root moves a search may be
// limited to (more than any position has).
constexpr int MaxPvLines = 10;
constexpr int MaxRootMoves = 256;
// The random term the root moves get unless a weaker play is asked for.
constexpr int NormalVariety = 4;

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
    // What a client may watch: the deepest ply a node was searched at, and the root move
    // under search with its number in the iteration.
    int SelDepth = 0;
    TEngineMove RootMove = NullMove;
    int RootMoveNumber = 0;
    // The line being searched (0 the main line) and the root moves it must leave out: the
    // first moves of the lines before it.
    int PvIndex = 0;
    TEngineMove Excluded[MaxPvLines];
    int ExcludedCount = 0;
};

// One of the further lines of a search that keeps several: everything the main line keeps
// in the engine state and the search state of its own, so that each line deepens as if it
// were searched alone.
struct PvLineState {
    TEngineMove Line[LineLength];
    int Value = 0;
    int Alpha = 0;
    int DrawRef = 0;
    TEngineMove Killers[LineLength][2];
    uint64_t Random = 0;
    // The depth of the line's last finished iteration, 0 for none; false once there is no
    // root move left for it.
    int Depth = 0;
    bool Exists = true;
};

// Limits a client may set beyond the depth and the time; the defaults leave the search as
// it is.
struct SearchLimits {
    // Stop at the first look after this many nodes (-1: none).
    int64_t Nodes = -1;
    // Search only these root moves (none: all).
    TEngineMove RootOnly[MaxRootMoves];
    int RootOnlyCount = 0;
    // The number of best root moves searched, each with its line.
    int PvLines = 1;
    // The random term added to each root move is 0..Variety-1.
    int Variety = NormalVariety;
    // The time the strong search aims at, in milliseconds from its start: it starts no
    // iteration past about half of it, scaled by how settled its move is (-1: none).
    int64_t TargetMs = -1;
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
    SearchLimits Limits;
    // Lines 1.. of a search with several; entry 0 stands for the main line above, and only
    // its Depth is used.
    PvLineState Lines[MaxPvLines];
};

inline bool IsMove(const TEngineMove& m) {
    return m.Piece != 0;
}

} // namespace velmor
