// The taken-pieces bookkeeping of both sides: how many of each type are off the board and in
// which order they were taken.
#pragma once

#include <array>
#include <cstdint>

namespace velmor {

struct TTakenSide {
    // Indexed by piece type 1..6; entry 0 is unused.
    std::array<int32_t, 7> TakenCount{};
    // Piece types from the front, 0 = empty slot.
    std::array<uint8_t, 16> TakenOrder{};
};

struct TTakenPieces {
    std::array<TTakenSide, 2> Side;

    void AddTaken(int colour, int type);
    // A type of which none is counted is taken as a pawn (a promoted piece going back).
    void RemoveTaken(int colour, int type);
    // Both sides to the full material in the standard order: every piece counted as taken,
    // so that removing what stands on the board leaves exactly what is missing.
    void ResetToFullMaterial();
    void Clear();
};

} // namespace velmor
