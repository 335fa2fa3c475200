// Moves in the coordinate form the protocol uses (e2e4, e1g1 for castling, e7e8q), played
// on the engine as game moves.
#pragma once

#include <string_view>

namespace velmor {

// Plays the move on the engine's game position; false (nothing played) when the text is not
// a coordinate move or the move is not legal there.
bool PlayCoordinateMove(std::string_view text);

} // namespace velmor
