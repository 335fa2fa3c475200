// The strong search, chosen instead of the standard one by a switch of the engine that lives
// outside its state: a principal variation search over a transposition table with aspiration
// windows, null-move pruning, late move reductions and history-based move ordering. It works
// on the engine's working copy and yields through the same slice check as the standard one.
#pragma once

#include "engine/enginestate.h"

namespace velmor {

// The deepest ply of the strong search's line; every mate inside it scores beyond
// StrongMateThreshold, and the evaluation is kept below it.
constexpr int StrongMaxPly = 96;
constexpr int StrongMateThreshold = MateValue - MatePly * (StrongMaxPly + 1);

struct EngineCore;

// Runs a whole search from the position at search ply 0; leaves MainLine, MainValue, Nodes
// and the iteration depth, as the standard search does.
void StrongIterativeDeepening(EngineCore& core);

} // namespace velmor
