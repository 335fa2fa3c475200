// How long the engine may think on one move under the clock a go command gives, in
// milliseconds. The shares follow the built-in time controls: with moves to go the time left
// spread over them, otherwise a share of the time left that grows from 1/40 at the start to
// 1/20 after 80 plies; the increment comes on top, and a reserve stays on the clock (a clock
// below it spends less than its increment, so that it grows back).
#pragma once

#include "uci/ucicommand.h"

#include <cstdint>

namespace velmor {

// What the program, the pipes and the client lose per move on top of the thinking time.
constexpr int64_t MoveOverheadMs = 20;
// The least time kept on the clock where the increment allows it.
constexpr int64_t ReserveFloorMs = 100;

// The budget for the side to move (White 0, Black 1) at the game's ply (0 for White's first
// move); -1 when the command sets no time limit (depth only, infinite, or no clock at all).
// A budget is never below 1 ms.
// overheadMs is what the client says it loses per move; beyond the built-in share it comes
// off every budget.
int64_t ThinkingBudgetMs(const UciGoLimits& go, uint8_t sideToMove, int gamePly,
                         int64_t overheadMs = MoveOverheadMs);

} // namespace velmor
