// The engine's pseudo-random source: the small term that varies the root moves and the
// choice among book replies. Seeded from the clock at start-up, or fixed for repeatable runs.
#pragma once

#include <cstdint>

namespace velmor {

void SeedEngineRandom(uint64_t seed);
// The whole state, so that a search can run a stream of its own and give the main one back
// untouched.
uint64_t EngineRandomState();
// A number 0..range-1 (0 when range is below 1).
int EngineRandom(int range);

} // namespace velmor
