// The engine's pseudo-random source: the small term that varies the root moves and the
// choice among book replies. Every engine has its own, seeded from the clock when the engine
// is made, or fixed for repeatable runs.
#pragma once

#include <cstdint>

namespace velmor {

class RandomSource {
public:
    void Seed(uint64_t seed) { state = seed; }
    // The whole state, so that a search can run a stream of its own and give the main one
    // back untouched.
    uint64_t State() const { return state; }
    // A number 0..range-1 (0 when range is below 1).
    int Next(int range);

private:
    uint64_t state = 0x9E3779B97F4A7C15ull;
};

} // namespace velmor
