// The position a score sheet's diagram shows, worked out from the game's start position and
// its record by the rules.
#pragma once

#include "engine/types.h"
#include "notation/gamerecord.h"

namespace velmor {

// The position after the current ply: the start position with the recorded moves up to it
// played by the rules. A move the rules do not accept there ends the replay, so a damaged
// record still gives a position.
TBoardArray BoardAtCurrentPly(const GameRecord& record, const TBoardArray& startBoard,
                              const TPositionInfo& startInfo);

} // namespace velmor
