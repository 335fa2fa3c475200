// The taken-pieces bookkeeping.
#include "board/taken.h"

#include "engine/types.h"

#include <algorithm>

namespace velmor {

namespace {

// Keeps a count per piece type and a list of types in the order taken, for each colour. The list
// has its empty slots at the end: adding fills the first zero, removing closes the gap. Colours
// and types outside the valid range are ignored before they can index an array.
bool ValidSide(int colour, int type) {
    return (colour == White || colour == Black) && type >= King && type <= Pawn;
}

} // namespace

void TTakenPieces::AddTaken(int colour, int type) {
    if (!ValidSide(colour, type)) return;
    TTakenSide& side = Side[colour];
    ++side.TakenCount[type];
    auto slot = std::find(side.TakenOrder.begin(), side.TakenOrder.end(), 0);
    // With all 16 slots in use, only the count grows.
    if (slot != side.TakenOrder.end()) *slot = uint8_t(type);
}

void TTakenPieces::RemoveTaken(int colour, int type) {
    if (!ValidSide(colour, type)) return;
    TTakenSide& side = Side[colour];
    // Changed before the search, so that count and list lose the same type.
    if (side.TakenCount[type] < 1) type = Pawn;
    --side.TakenCount[type];
    // The last slot of that type goes; the later ones close up.
    for (int i = int(side.TakenOrder.size()) - 1; i >= 0; --i) {
        if (side.TakenOrder[i] != type) continue;
        std::copy(side.TakenOrder.begin() + i + 1, side.TakenOrder.end(),
                  side.TakenOrder.begin() + i);
        // Copying leaves the last slot as it was, so a full list would end in a duplicate without
        // this.
        side.TakenOrder.back() = 0;
        break;
    }
}

void TTakenPieces::ResetToFullMaterial() {
    // Indexed by type; the counts add up to the 16 entries of the list below and must match it
    // type by type.
    constexpr std::array<int32_t, 7> full{0, 1, 1, 2, 2, 2, 8};
    constexpr std::array<uint8_t, 16> order{King, Queen, Rook, Rook, Knight, Knight, Bishop, Bishop,
                                            Pawn, Pawn,  Pawn, Pawn, Pawn,   Pawn,   Pawn,   Pawn};
    for (TTakenSide& side : Side) {
        side.TakenCount = full;
        side.TakenOrder = order;
    }
}

void TTakenPieces::Clear() {
    Side = {};
}

} // namespace velmor
