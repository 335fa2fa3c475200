// Game models side by side in one process: two seeded games, each on a model of its own in a
// thread of its own, come out move for move as the same games played alone.
#include "game/gamemodel.h"
#include "notation/movelist.h"
#include "settings/settingsrecord.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace velmor {
namespace {

constexpr int MostPlies = 400;

// The game's moves in coordinate form, and how it ended.
std::string PlaySeededGame(uint64_t seed, TSettingsRecord settings) {
    TGameModel model(settings);
    model.SeedEngine(seed);
    model.Start();
    // Far more time than the depth needs: the depth alone ends every search.
    model.SetMoveTime(1000000);
    model.Restart(0);
    model.InitGame(nullptr, nullptr);
    model.SetGamePlay(plAutoPlay);
    while (!model.GameOver() && model.Record().EndPly < MostPlies)
        if (model.Idle(1) && !model.GameOver()) return "no move";
    std::string moves;
    for (const TGameEntry& entry : model.Record().GameEntries)
        moves += CoordinateText(entry.Move) + " ";
    return moves + std::to_string(model.Winner());
}

TEST(ModelsSideBySide, NeitherDisturbsTheOther) {
    TSettingsRecord settings;
    ResetSettings(settings);
    settings.SearchDepth = 3;
    settings.UseOpeningLib = true;
    settings.TimeLimitType = 0;
    settings.UserLimit = 0;
    settings.AllowResign = true;
    settings.AllowDraw = true;
    settings.AllowThinkAhead = false;
    const std::string first = PlaySeededGame(21, settings);
    const std::string second = PlaySeededGame(22, settings);
    ASSERT_NE(first, "no move");
    ASSERT_NE(second, "no move");
    // Each model draws from a random source of its own, seeded for its game.
    ASSERT_NE(first, second);

    std::string together[2];
    std::thread a([&] { together[0] = PlaySeededGame(21, settings); });
    std::thread b([&] { together[1] = PlaySeededGame(22, settings); });
    a.join();
    b.join();
    EXPECT_EQ(together[0], first);
    EXPECT_EQ(together[1], second);
}

} // namespace
} // namespace velmor
