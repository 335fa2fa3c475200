// A splitmix64 generator: fast, tiny state and good enough spread for a choice among a few.
#include "engine/random.h"

namespace velmor {

namespace {
uint64_t State = 0x9E3779B97F4A7C15ull;

uint64_t Next() {
    uint64_t z = (State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void SeedEngineRandom(uint64_t seed) {
    State = seed;
}

uint64_t EngineRandomState() {
    return State;
}

int EngineRandom(int range) {
    if (range < 1) return 0;
    return static_cast<int>(Next() % static_cast<uint64_t>(range));
}

} // namespace velmor
