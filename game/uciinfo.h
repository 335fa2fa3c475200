// What another program's engine reports while it searches, read from its "info" lines: the
// depth, the nodes, the score (centipawns or a mate distance, in the engine values of 1/256
// pawn) and the principal variation. The lines are outside input: words that are not
// understood end the reading of a line, numbers out of range are clamped.
#pragma once

#include "game/player.h"

#include <string_view>

namespace velmor {

// Reads one "info" line into what the search shows; other lines change nothing.
void ReadSearchInfo(std::string_view line, TSearchWorking& working);

} // namespace velmor
