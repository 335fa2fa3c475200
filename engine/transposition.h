// The transposition table of the strong search and the position keys it is indexed by. Each
// engine owns a table outside its state, which is copied on every slice; it keeps its
// contents across searches and games until it is cleared or resized. The keys are shared.
#pragma once

#include "engine/types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmor {

enum TTBound : uint8_t {
    ttNone = 0,
    ttUpper = 1,
    ttLower = 2,
    ttExact = 3,
};

struct TTEntry {
    uint32_t Check = 0;
    int16_t Value = 0;
    int16_t StaticValue = 0;
    TEngineMove Move = NullMove;
    uint8_t Depth = 0;
    uint8_t Bound = ttNone;
    uint8_t Generation = 0;
};

class TranspositionTable {
public:
    static constexpr int DefaultMegabytes = 16;
    static constexpr int MaxMegabytes = 1024;

    TranspositionTable() { Resize(DefaultMegabytes); }
    // Rounds down to a power of two of entry pairs; the contents are lost.
    void Resize(int megabytes);
    void Clear();
    // A new search: older entries become the first to be replaced.
    void NewSearch() { ++generation_; }
    // The entry holding key, or nullptr.
    const TTEntry* Probe(uint64_t key) const;
    // Asks the processor for the pair of key ahead of the probe, made as soon as a move
    // gives the key of the position after it.
    void Prefetch(uint64_t key) const { __builtin_prefetch(&entries_[key & mask_]); }
    void Store(uint64_t key, int value, int staticValue, const TEngineMove& move, int depth,
               TTBound bound);
    int Megabytes() const { return megabytes_; }

private:
    std::vector<TTEntry> entries_;
    uint64_t mask_ = 0;
    uint8_t generation_ = 0;
    int megabytes_ = 0;
};

// Keys: a random number for each piece on each square, the side to move, the castling rights
// (bits 1 and 2 White's long and short, 4 and 8 Black's) and the file of a double step.
struct ZobristKeys {
    uint64_t Piece[2][7][128];
    uint64_t Side;
    uint64_t Castling[16];
    uint64_t EnPassant[8];
};
const ZobristKeys& Zobrist();

} // namespace velmor
