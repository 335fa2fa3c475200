// The strong search's budget under the clock. It stops between iterations once more than
// half its target is used (an iteration takes about as long as all before it), so the
// target can be set above the standard search's share and still leave time on the clock.
#include "uci/strongbudget.h"

#include "engine/types.h"
#include "uci/timebudget.h"

#include <algorithm>

namespace velmor {

StrongBudget StrongThinkingBudget(const UciGoLimits& go, uint8_t sideToMove, int gamePly,
                                  int64_t overheadMs) {
    StrongBudget budget;
    // 1. A fixed time or no clock: the standard budget, all of it spent.
    const int64_t left = sideToMove == White ? go.WTime : go.BTime;
    if (go.MoveTime >= 0 || left < 0) {
        budget.HardMs = ThinkingBudgetMs(go, sideToMove, gamePly, overheadMs);
        return budget;
    }
    const int64_t increment = sideToMove == White ? go.WInc : go.BInc;
    const int64_t extra = std::max<int64_t>(0, overheadMs - MoveOverheadMs);
    // 2. The share of the time left, as for the standard search: spread over the moves to
    //    go, or a share of a whole game's time that grows from 1/40 to 1/20 over 80 plies.
    int64_t target = 0;
    int64_t hard = 0;
    if (go.MovesToGo > 0) {
        const int64_t share = left / go.MovesToGo;
        target = share + increment;
        hard = go.MovesToGo == 1 ? left : 3 * share + increment;
    } else {
        const int64_t plies = std::clamp(gamePly, 0, 80);
        const int64_t share = left * (plies + 80) / 3200;
        // 3. Twice the share as the target, since about half to three quarters of it is
        //    spent; the hard end at five shares, and never a quarter of the clock.
        target = 2 * share + increment;
        hard = std::min(5 * share, left / 4) + increment;
    }
    // 4. The reserve of the standard budget: above it both may spend down to it; below it
    //    less than the increment is spent, so that a short clock grows back.
    const int64_t reserve = std::max(left / 20, ReserveFloorMs);
    if (left > reserve)
        hard = std::min(hard, left - reserve);
    else
        hard = std::min(increment / 2, left / 2);
    budget.HardMs = std::max<int64_t>(1, hard - extra);
    budget.TargetMs = std::clamp<int64_t>(target - extra, 1, budget.HardMs);
    return budget;
}

} // namespace velmor
