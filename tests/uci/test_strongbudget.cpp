// The strong search's budget under the clocks a go command gives: a target it judges between
// iterations and a hard end, both within what the clock can spare.
#include "uci/strongbudget.h"

#include "engine/types.h"
#include "uci/timebudget.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmor {
namespace {

UciGoLimits Clock(int64_t wtime, int64_t winc = 0, int movesToGo = 0) {
    UciGoLimits go;
    go.WTime = wtime;
    go.BTime = 1;
    go.WInc = winc;
    go.MovesToGo = movesToGo;
    return go;
}

TEST(StrongBudgetTest, TargetsAndHardEnds) {
    UciGoLimits moveTime;
    moveTime.MoveTime = 1000;
    struct Case {
        const char* What;
        UciGoLimits Go;
        int Ply;
        int64_t Target;
        int64_t Hard;
        int64_t Overhead = MoveOverheadMs;
    } cases[] = {
        {"movetime: all of it, no target", moveTime, 0, -1, 980},
        {"no clock: no limit", UciGoLimits{}, 0, -1, -1},
        {"10+0.1 at the start: two shares and the increment", Clock(10000, 100), 0, 600, 1350},
        {"after 80 plies the share is 1/20", Clock(10000, 100), 80, 1100, 2600},
        {"moves to go: one share, three at most", Clock(60000, 0, 10), 30, 6000, 18000},
        {"the last move before the control keeps the reserve", Clock(5000, 0, 1), 0, 4750, 4750},
        {"below the reserve less than the increment", Clock(80, 10), 0, 5, 5},
        {"an empty clock still gets a move", Clock(0), 0, 1, 1},
        {"a larger overhead comes off both", Clock(60000), 0, 2500, 7000, 520},
    };
    for (const Case& c : cases) {
        const StrongBudget b = StrongThinkingBudget(c.Go, White, c.Ply, c.Overhead);
        EXPECT_EQ(b.TargetMs, c.Target) << c.What;
        EXPECT_EQ(b.HardMs, c.Hard) << c.What;
    }
}

// Over many clocks the hard end never spends the reserve, the target never passes it, and
// the target of a game's clock gives more than the standard search's budget.
TEST(StrongBudgetTest, StaysWithinTheClock) {
    for (int64_t left : {50, 150, 400, 1000, 3000, 10000, 60000, 600000})
        for (int64_t inc : {0, 50, 100, 1000})
            for (int togo : {0, 1, 5, 40})
                for (int ply : {0, 40, 120}) {
                    const UciGoLimits go = Clock(left, inc, togo);
                    const StrongBudget b = StrongThinkingBudget(go, White, ply, MoveOverheadMs);
                    const int64_t reserve = std::max<int64_t>(left / 20, ReserveFloorMs);
                    SCOPED_TRACE(testing::Message()
                                 << left << "+" << inc << " togo " << togo << " ply " << ply);
                    ASSERT_GE(b.TargetMs, 1);
                    ASSERT_LE(b.TargetMs, b.HardMs);
                    const int64_t spare = left > reserve ? left - reserve : inc / 2;
                    ASSERT_LE(b.HardMs, std::max<int64_t>(1, spare));
                    if (left > reserve && togo == 0) {
                        ASSERT_GE(b.TargetMs, ThinkingBudgetMs(go, White, ply));
                    }
                }
}

} // namespace
} // namespace velmor
