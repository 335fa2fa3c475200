// The table's storage and replacement, and the fixed key numbers.
#include "engine/transposition.h"

#include <algorithm>

namespace velmor {

namespace {

// Keys from a fixed seed, so that a search is the same from run to run.
ZobristKeys BuildKeys() {
    ZobristKeys keys{};
    uint64_t state = 0x5EED0F5E1A0C4E55ull;
    auto next = [&state] {
        state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    };
    for (auto& colour : keys.Piece)
        for (auto& piece : colour)
            for (uint64_t& square : piece) square = next();
    keys.Side = next();
    for (uint64_t& rights : keys.Castling) rights = next();
    keys.Castling[0] = 0;
    for (uint64_t& file : keys.EnPassant) file = next();
    return keys;
}

} // namespace

const ZobristKeys& Zobrist() {
    static const ZobristKeys keys = BuildKeys();
    return keys;
}

void TranspositionTable::Resize(int megabytes) {
    if (megabytes < 1) megabytes = 1;
    if (megabytes > MaxMegabytes) megabytes = MaxMegabytes;
    megabytes_ = megabytes;
    std::size_t count = 2;
    const std::size_t wanted = static_cast<std::size_t>(megabytes) * 1024 * 1024 / sizeof(TTEntry);
    while (count * 2 <= wanted) count *= 2;
    entries_.assign(count, TTEntry{});
    mask_ = count - 2;
}

void TranspositionTable::Clear() {
    std::fill(entries_.begin(), entries_.end(), TTEntry{});
}

const TTEntry* TranspositionTable::Probe(uint64_t key) const {
    const uint32_t check = static_cast<uint32_t>(key >> 32);
    const std::size_t index = key & mask_;
    for (std::size_t i = index; i < index + 2; ++i)
        if (entries_[i].Check == check && entries_[i].Bound != ttNone) return &entries_[i];
    return nullptr;
}

// Each pair holds a deep entry and a recent one: the first slot is replaced only by a deeper
// or newer search of a position, the second always.
void TranspositionTable::Store(uint64_t key, int value, int staticValue, const TEngineMove& move,
                               int depth, TTBound bound) {
    const uint32_t check = static_cast<uint32_t>(key >> 32);
    const std::size_t index = key & mask_;
    TTEntry* slot = &entries_[index];
    if (entries_[index + 1].Check == check) {
        slot = &entries_[index + 1];
    } else if (slot->Check != check && slot->Generation == generation_ && slot->Depth > depth) {
        slot = &entries_[index + 1];
    }
    // A store without a move keeps the move the position had.
    if (slot->Check == check && !(move.Piece != 0)) {
        const TEngineMove kept = slot->Move;
        *slot = TTEntry{check,
                        static_cast<int16_t>(value),
                        static_cast<int16_t>(staticValue),
                        kept,
                        static_cast<uint8_t>(depth < 0 ? 0 : depth),
                        bound,
                        generation_};
        return;
    }
    *slot = TTEntry{check,
                    static_cast<int16_t>(value),
                    static_cast<int16_t>(staticValue),
                    move,
                    static_cast<uint8_t>(depth < 0 ? 0 : depth),
                    bound,
                    generation_};
}

} // namespace velmor
