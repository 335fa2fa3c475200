// Moves in the coordinate form the protocol uses (e2e4, e1g1 for castling, e7e8q), played
// on the engine as game moves.
#pragma once

#include "engine/interface.h"
#include "engine/types.h"

#include <string_view>

namespace velmor {

// Plays the move on the engine's game position; false (nothing played) when the text is not
// a coordinate move or the move is not legal there.
bool PlayCoordinateMove(TEngine& engine, std::string_view text);
// The legal move of that text in the engine's game position, without playing it; false when
// there is none.
bool FindCoordinateMove(TEngine& engine, std::string_view text, TMoveInfo& move);

} // namespace velmor
