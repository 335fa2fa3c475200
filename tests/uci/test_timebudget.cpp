// The thinking budget under the clocks a go command gives.
#include "uci/timebudget.h"

#include "engine/types.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Runs ThinkingBudgetMs over a table of clocks and move times and compares the milliseconds it
// grants. The helpers fill in only the limits a case needs. The clock of the side not to move is
// usually 1 ms, so reading the wrong side's clock gives a visibly wrong budget.
UciGoLimits Clock(int64_t wtime, int64_t btime, int64_t winc = 0, int64_t binc = 0,
                  int movesToGo = 0) {
    UciGoLimits go;
    go.WTime = wtime;
    go.BTime = btime;
    go.WInc = winc;
    go.BInc = binc;
    go.MovesToGo = movesToGo;
    return go;
}

// Leaves both clocks as UciGoLimits sets them, so the fixed move time decides the budget.
UciGoLimits MoveTime(int64_t ms) {
    UciGoLimits go;
    go.MoveTime = ms;
    return go;
}

TEST(TimeBudgetTest, Budgets) {
    struct Case {
        const char* What;
        UciGoLimits Go;
        uint8_t Side;
        int Ply;
        // The share grows from 1/40 to 1/20 over 80 plies: 60000 ms at ply 1 is divided by 39.5,
        // giving 1518. -1 means no time limit.
        int64_t Budget;
        // From a clock's share only the part above the default 20 ms comes off: 60000 / 40 is
        // 1500, and an overhead of 520 leaves 1000.
        int64_t Overhead = MoveOverheadMs;
    } cases[] = {
        {"movetime less the overhead", MoveTime(1000), White, 0, 980},
        {"short movetime less a tenth", MoveTime(50), White, 0, 45},
        {"zero movetime", MoveTime(0), White, 0, 1},
        {"1/40 of the game at the start", Clock(60000, 1), White, 0, 1500},
        {"black reads its own clock", Clock(1, 60000), Black, 1, 1518},
        {"1/20 after 80 plies", Clock(60000, 1), White, 80, 3000},
        {"no more than 1/20 later", Clock(60000, 1), White, 400, 3000},
        {"moves to go", Clock(60000, 1, 0, 0, 10), White, 30, 6000},
        {"last move before the control keeps a reserve", Clock(5000, 1, 0, 0, 1), White, 0, 4750},
        {"the increment on top", Clock(1000, 1, 10), White, 0, 35},
        {"a big increment cannot spend the reserve", Clock(500, 1, 2000), White, 0, 400},
        {"below the reserve half the increment", Clock(30, 1, 10), White, 0, 5},
        {"below the reserve without increment", Clock(80, 1), White, 0, 1},
        {"an empty clock still gets a move", Clock(0, 1, 0), White, 0, 1},
        {"no clock for the side to move", Clock(-1, 60000), White, 0, -1},
        {"depth or infinite only", UciGoLimits{}, Black, 0, -1},
        {"no overhead: the whole movetime", MoveTime(1000), White, 0, 1000, 0},
        {"a larger overhead comes off the movetime", MoveTime(1000), White, 0, 500, 500},
        {"and off the clock's share", Clock(60000, 1), White, 0, 1000, 520},
        {"but a move is always made", Clock(1000, 1, 10), White, 0, 1, 2000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThinkingBudgetMs(c.Go, c.Side, c.Ply, c.Overhead), c.Budget) << c.What;
}

} // namespace
} // namespace velmor
