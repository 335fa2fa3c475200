// A splitmix64 generator: fast, tiny state and good enough spread for a choice among a few.
#include "engine/random.h"

namespace velmor {

int RandomSource::Next(int range) {
    if (range < 1) return 0;
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<int>(z % static_cast<uint64_t>(range));
}

} // namespace velmor
