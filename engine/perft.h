// Counting the leaves of the legal move tree: the proof of the rules and their benchmark.
#pragma once

#include "engine/position.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace velmor {

// The position is at rest (last move at History(Ply)); it is the same again afterwards.
uint64_t Perft(Position& pos, int depth);
// The count below each legal root move, in generation order.
std::vector<std::pair<TEngineMove, uint64_t>> Divide(Position& pos, int depth);

} // namespace velmor
