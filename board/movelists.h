// Tests on the move lists the board draws its hints, highlights and cursors from.
#pragma once

#include "engine/types.h"

#include <vector>

namespace velmor {

// A normal move to s, or an en-passant capture of the pawn standing on s.
bool MoveHits(const TMoveInfo& move, SquarePair s);
// A normal move or an en-passant capture whose target is s.
bool MoveReaches(const TMoveInfo& move, SquarePair s);
// Some move of a list (ended by an all-zero record) for which the test holds.
bool AnyMove(const TMoveInfo* list, bool (*test)(const TMoveInfo&, SquarePair), SquarePair s);
bool HasMoveFrom(const TMoveInfo* legal, const TMoveInfo* opponent, SquarePair s);

} // namespace velmor
