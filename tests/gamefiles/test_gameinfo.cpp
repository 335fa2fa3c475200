// The game information defaults filled when play starts.
#include "gamefiles/gameinfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmor {
namespace {

TEST(GameInfo, DefaultsWhenPlayStarts) {
    setenv("TZ", "UTC", 1);
    tzset();
    const std::time_t now = 1700000000; // 2023-11-14 22:13:20 UTC
    TGameInfo info;
    info[giWhite] = "?";
    info[giBlack] = "Brook";
    InitGameInfo(info, true, true, "Velmor 32", now);
    EXPECT_EQ(info[giEvent], "Casual Game");
    EXPECT_EQ(info[giSite], "?");
    EXPECT_EQ(info[giRound], "-");
    EXPECT_EQ(info[giDate], "2023.11.14");
    EXPECT_EQ(info[giTime], "22:13:20");
    EXPECT_EQ(info[giWhite], "Velmor 32");
    EXPECT_EQ(info[giBlack], "Brook");
    // A date alone keeps the time empty; the side the computer does not play gets "?".
    TGameInfo dated;
    dated[giDate] = "2000.01.01";
    InitGameInfo(dated, false, true, "Velmor 32", now);
    EXPECT_EQ(dated[giTime], "");
    EXPECT_EQ(dated[giWhite], "?");
    EXPECT_EQ(dated[giBlack], "Velmor 32");
    EXPECT_EQ(GameInfoTagOf("whiteelo"), giWhiteELO);
    EXPECT_EQ(GameInfoTagOf("Result"), -1);
}

} // namespace
} // namespace velmor
