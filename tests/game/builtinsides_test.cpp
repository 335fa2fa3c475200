// Built-in engines as the two sides of one game, each with settings of its own: each side
// searches to its own depth, whatever the settings of the program say.
#include "game/builtinplayer.h"
#include "modelfixture.h"

namespace velmor {
namespace {

using BuiltInSides = ModelTest;

TEST_F(BuiltInSides, EachSideSearchesWithItsOwnSettings) {
    TSettingsRecord shallow = settings;
    shallow.SearchDepth = 2;
    TSettingsRecord deeper = settings;
    deeper.SearchDepth = 4;
    const auto white = std::make_shared<TBuiltInPlayer>(shallow);
    const auto black = std::make_shared<TBuiltInPlayer>(deeper);
    model.SetPlayer(White, white);
    model.SetPlayer(Black, black);
    model.SetMoveTime(1000000);
    ASSERT_TRUE(model.SetGamePlay(plAutoPlay));
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 1; }, 100000));
    EXPECT_EQ(white->Working().Depth, 2);
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 2; }, 100000));
    EXPECT_EQ(black->Working().Depth, 4);
    // The program's own setting (depth 1) stays the model's own player's.
    EXPECT_EQ(settings.SearchDepth, 1);
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 3; }, 100000));
    EXPECT_EQ(white->Working().Depth, 2);
    model.Stop();
}

} // namespace
} // namespace velmor
