// The thinking budget of one move under the clock of a go command.
#include "uci/timebudget.h"

#include "engine/types.h"

#include <algorithm>

namespace velmor {

int64_t ThinkingBudgetMs(const UciGoLimits& go, uint8_t sideToMove, int gamePly,
                         int64_t overheadMs) {
    const int64_t extra = std::max<int64_t>(0, overheadMs - MoveOverheadMs);
    // 1. A fixed time per move, less a little for the way back to the client.
    if (go.MoveTime >= 0)
        return std::max<int64_t>(
            1,
            go.MoveTime - std::min(go.MoveTime / 10, std::min(overheadMs, MoveOverheadMs)) - extra);
    // 2. Without the own clock there is no limit.
    const int64_t left = sideToMove == White ? go.WTime : go.BTime;
    const int64_t increment = sideToMove == White ? go.WInc : go.BInc;
    if (left < 0) return -1;
    // 3. The share of the time left: spread over the moves to go, or the growing share of a
    //    whole game's time.
    const int64_t plies = std::clamp(gamePly, 0, 80);
    int64_t budget = go.MovesToGo > 0 ? left / go.MovesToGo : left * (plies + 80) / 3200;
    // 4. The increment is given back after the move, so it can be spent now.
    budget += increment;
    // 5. The reserve: a twentieth of the time left, and never less than a floor that rides
    //    out a busy machine. Above it the budget may spend down to it; below it less than
    //    the increment is spent, so that a short clock grows back instead of running out.
    const int64_t reserve = std::max(left / 20, ReserveFloorMs);
    if (left > reserve)
        budget = std::min(budget, left - reserve);
    else
        budget = std::min(increment / 2, left / 2);
    return std::max<int64_t>(1, budget - extra);
}

} // namespace velmor
