// The time-control arithmetic: thinking budgets for every kind of limit, the turn allowance
// and the four forfeit tests.
#include "engine/types.h"
#include "game/gamemodes.h"
#include "game/timecontrol.h"

#include <gtest/gtest.h>

namespace velmor {

namespace {

// Fills in the values for every kind of limit at once, so a test picks the kind by number alone.
// UserLimit keeps its default unless the test sets it.
TTimeControl Control(int type) {
    TTimeControl control;
    control.TimeLimitType = type;
    control.MinsPerGame = 20;
    control.SecsPerTurn = 5;
    control.MovesPerHour = 40;
    control.SecsInSandclock = 60;
    return control;
}

} // namespace

// The figures are clock ticks, 1092 to the minute, so 20 minutes are 21840. For game time, (21840
// - 2184) / 40 gives 491. Forty moves an hour allow 1638 ticks each: at ply 10 the sixth move is
// due by 9828, which leaves 828 after 9000 used, is capped at 3276 with none used, and goes
// negative after 12000.
TEST(ThinkingBudget, EveryKindOfLimit) {
    struct Case {
        const char* name;
        int type;
        TGameMode mode;
        int depth;
        int endPly;
        int own;
        int other;
        int expected;
    };
    const Case cases[] = {
        {"game time: 1/40 of 20 minutes less 2 used", 1, gmPlay, 5, 0, 2184, 0, 491},
        {"game time grows with the game", 1, gmPlay, 5, 80, 0, 0, 160 * 21840 / 3200},
        {"moves per hour on schedule", 3, gmPlay, 5, 10, 9000, 0, 828},
        {"moves per hour capped at two moves", 3, gmPlay, 5, 10, 0, 0, 3276},
        {"moves per hour behind schedule", 3, gmPlay, 5, 10, 12000, 0, 9828 - 12000},
        {"matching a user move of no time", 4, gmPlay, 5, 1, 0, 0, 90},
        {"matching the user's average", 4, gmPlay, 5, 3, 0, 1000, 500},
        {"sandclock", 5, gmPlay, 5, 4, 300, 500, (500 + 540 - 300) * 4 / 5},
        {"no limit", 0, gmPlay, 5, 4, 300, 500, NoTimeLimit},
        {"hint", 1, gmHint, 5, 4, 300, 500, 9},
        {"analysis", 1, gmAnalyse, 5, 4, 300, 500, NoTimeLimit},
        {"no depth", 1, gmPlay, 0, 4, 300, 500, 0},
    };
    for (const Case& c : cases) {
        const TTimeControl control = Control(c.type);
        // The last argument, 77, is the turn allowance. It should appear in no result of this
        // table, only in the turn-time check after the loop.
        EXPECT_EQ(ThinkingBudget(control, c.mode, c.depth, c.endPly, c.own, c.other, 77),
                  c.expected)
            << c.name;
    }
    EXPECT_EQ(ThinkingBudget(Control(2), gmPlay, 5, 0, 0, 0, 77), 77) << "turn time";
}

TEST(ThinkingBudget, SettingsThatWouldDivideByZeroOrOverflow) {
    TTimeControl control = Control(3);
    control.MovesPerHour = 0;
    EXPECT_EQ(ThinkingBudget(control, gmPlay, 5, 10, 0, 0, 9), NoTimeLimit);
    control = Control(1);
    // This many minutes turned into ticks is far beyond a 32-bit int; the answer expected is no
    // limit rather than a wrapped number.
    control.MinsPerGame = 2000000000;
    EXPECT_EQ(ThinkingBudget(control, gmPlay, 5, 100, 0, 0, 9), NoTimeLimit);
    control = Control(3);
    control.UserLimit = 2;
    control.MovesPerHour = 0;
    // 70000 ticks are more than an hour, so the quota of zero moves really comes into play and
    // must not forfeit the game.
    EXPECT_FALSE(HourTimeExpired(control, {true, 70000, 0, 70000, 0}, 10, White));
}

TEST(TurnTime, AllowanceLessTheLapOnlyWhenTheComputerMovesForTheUser) {
    TTimeControl control = Control(2);
    // The third reading is the lap of the current turn. Five seconds are 91 ticks, so a lap of 60
    // leaves 31; a lap of 90 would leave 1, but the result does not fall below 9.
    const TClockReadings lap{true, 500, 60, 500, 0};
    EXPECT_EQ(TurnTimeRemaining(control, lap), 91);
    control.UserLimit = 1;
    EXPECT_EQ(TurnTimeRemaining(control, lap), 31);
    EXPECT_EQ(TurnTimeRemaining(control, {true, 500, 90, 500, 0}), 9);
    EXPECT_EQ(TurnTimeRemaining(control, {}), 91) << "no clock on move yet";
}

TEST(TimeForfeit, MovesPerHourCountsTheMovesOfTheSideOnMove) {
    TTimeControl control = Control(3);
    control.UserLimit = 2;
    const int hourAndFive = TicksPerHour + 5 * TicksPerMinute;
    const TClockReadings clocks{true, hourAndFive, 100, hourAndFive, 1000};
    // Plies are halved to get White's moves: 78 plies are 39 moves, one short of the 40 due, and
    // 80 plies meet the quota although the hour is over.
    EXPECT_TRUE(HourTimeExpired(control, clocks, 78, White)) << "39 moves";
    EXPECT_FALSE(HourTimeExpired(control, clocks, 80, White)) << "40 moves";
    EXPECT_FALSE(HourTimeExpired(control, {true, TicksPerHour - 1, 0, 0, 0}, 0, White))
        << "less than an hour used";
    control.UserLimit = 1;
    EXPECT_FALSE(HourTimeExpired(control, clocks, 78, White)) << "the user never loses";
}

TEST(TimeForfeit, GameTurnAndSandclock) {
    TTimeControl game = Control(1);
    const int limit = 20 * TicksPerMinute;
    const TClockReadings whiteOver{true, limit + 1, 0, limit + 1, 0};
    const TClockReadings blackOver{true, limit + 1, 0, 0, limit + 1};
    // With UserLimit at its default, a side's overrun counts when the computer plays that side;
    // setting it to 2 below makes the user's overrun count too.
    EXPECT_TRUE(GameTimeExpired(game, plAutoPlay, whiteOver));
    EXPECT_FALSE(GameTimeExpired(game, plPlayWhite, whiteOver)) << "the user's own time";
    EXPECT_TRUE(GameTimeExpired(game, plPlayWhite, blackOver)) << "the computer's time";
    EXPECT_FALSE(GameTimeExpired(game, plTwoPlayer, whiteOver));
    game.UserLimit = 2;
    EXPECT_TRUE(GameTimeExpired(game, plPlayWhite, whiteOver));
    EXPECT_EQ(PlayedLeastTime(whiteOver), Black);
    // A tie in time used goes to Black.
    EXPECT_EQ(PlayedLeastTime({true, 0, 0, 5, 5}), Black) << "equal times";
    EXPECT_EQ(PlayedLeastTime(blackOver), White);

    TTimeControl turn = Control(2);
    turn.UserLimit = 2;
    // The limit has some slack: the allowance is 91 ticks, yet a lap of 100 still passes and 101
    // is the first to forfeit.
    EXPECT_FALSE(TurnTimeExpired(turn, {true, 0, 100, 0, 0}));
    EXPECT_TRUE(TurnTimeExpired(turn, {true, 0, 101, 0, 0}));
    EXPECT_FALSE(TurnTimeExpired(turn, {false, 0, 500, 0, 0})) << "no clock on move";

    TTimeControl sand = Control(5);
    sand.UserLimit = 2;
    // The sandclock compares the two totals. A 60-second glass holds 1092 ticks, so a lead of
    // exactly 1092 is still allowed and 1093 is too much, whichever side is ahead.
    EXPECT_FALSE(SandTimeExpired(sand, {true, 0, 0, 1092, 0}));
    EXPECT_TRUE(SandTimeExpired(sand, {true, 0, 0, 0, 1093}));
    sand.UserLimit = 0;
    EXPECT_FALSE(SandTimeExpired(sand, {true, 0, 0, 0, 5000}));
    EXPECT_EQ(TimeForfeitMessage(Control(3)), 2043);
}

} // namespace velmor
