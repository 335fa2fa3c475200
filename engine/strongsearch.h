// The strong search, chosen instead of the standard one by a switch of the engine that lives
// outside its state: a principal variation search over a transposition table with aspiration
// windows, null-move pruning, late move reductions and history-based move ordering. It works
// on the engine's working copy and yields through the same slice check as the standard one.
#pragma once

namespace velmor {

struct EngineCore;

// Runs a whole search from the position at search ply 0; leaves MainLine, MainValue, Nodes
// and the iteration depth, as the standard search does.
void StrongIterativeDeepening(EngineCore& core);

} // namespace velmor
