// Playing at a rating: the built-in engine's depth and time per move come from the rating's
// level, in place of the search depth; without a rating the search depth stands as before.
#include "modelfixture.h"

#include "engine/strength.h"

namespace velmor {

namespace {

TEST_F(ModelTest, ARatingSetsTheDepthAndTimeOfTheEnginesMoves) {
    struct Case {
        const char* What;
        bool Rated;
        int Rating;
        // The depth the engine's reply is searched to, and its time in milliseconds (-1: none).
        int Depth;
        int64_t BudgetMs;
    } cases[] = {
        {"no rating: the search depth", false, 1000, 5, -1},
        {"the weakest rating", true, WeakestRating, StrengthForRating(WeakestRating).Depth,
         StrengthForRating(WeakestRating).MoveMs},
        {"a middling rating", true, 1350, StrengthForRating(1350).Depth,
         StrengthForRating(1350).MoveMs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        settings.SearchDepth = 5;
        settings.PlayAtRating = c.Rated;
        settings.Rating = c.Rating;
        model.Restart(0);
        model.InitGame(nullptr, nullptr);
        ASSERT_TRUE(model.SetGamePlay(plPlayWhite));
        Enter("e4");
        EXPECT_EQ(model.SearchLimits().BudgetMs, c.BudgetMs);
        ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 2; }, 1000000));
        EXPECT_EQ(model.EngineWorking().Depth, c.Depth);
        model.Stop();
    }
}

} // namespace

} // namespace velmor
