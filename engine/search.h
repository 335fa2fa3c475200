// The search: iterative deepening over an alpha-beta search with a principal line, null-window
// re-searches on it, a stand-pat quiescence of captures, check and seventh-rank extensions,
// killer moves, frontier pruning and draw recognition. It works on the working copy of an
// engine's state and hands control back between moves whenever a slice is used up.
#pragma once

namespace velmor {

struct EngineCore;

// Runs a whole search from the position at search ply 0 (Ply 0, the game position on the
// board); leaves MainLine, MainValue and Nodes. The strong search runs instead when the
// engine has it switched on.
void IterativeDeepening(EngineCore& core);

} // namespace velmor
