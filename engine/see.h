// Static exchange evaluation for the strong search: what a move wins or loses in material
// when both sides keep capturing on its square with their least valuable piece, each free to
// stop when going on would lose. Pins and checks are ignored, as usual for this estimate.
#pragma once

#include "engine/position.h"

namespace velmor {

// The material the side to move gains by m (a capture, a promotion or a quiet move), in the
// strong evaluation's piece values; negative when the piece is lost on its square.
int StaticExchange(const Position& pos, const TEngineMove& m);

} // namespace velmor
