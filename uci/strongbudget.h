// How long the strong search may think on one move under the clock of a go command: a target
// it aims at, judged between iterations as the search sees how settled its move is, and a
// hard end the session enforces. The standard search keeps its single budget (timebudget.h).
#pragma once

#include "uci/ucicommand.h"

#include <cstdint>

namespace velmor {

struct StrongBudget {
    // The time the search aims at (-1: none, the whole hard budget is used, as with movetime).
    int64_t TargetMs = -1;
    // The search is ended here whatever it has found (-1: no limit).
    int64_t HardMs = -1;
};

// For the side to move (White 0, Black 1) at the game's ply; overheadMs as for
// ThinkingBudgetMs. Neither is ever below 1 ms, and the target is never past the hard end.
StrongBudget StrongThinkingBudget(const UciGoLimits& go, uint8_t sideToMove, int gamePly,
                                  int64_t overheadMs);

} // namespace velmor
