// The clocks in play through the game model: plain clocks that count only running time, the
// press protocol, the computer moving for the user, and forfeits.
#include "modelfixture.h"

namespace velmor {

// The time source is a lambda over a local counter, so the test moves time by hand and the
// readings are exact. Time is in milliseconds and a second gives about 18 ticks, so 3000 reads as
// 54.
TEST(TickClocks, CountOnlyRunningTimeAndOpenALapOnEveryStart) {
    int64_t now = 0;
    TTickClocks clocks([&] { return now; });
    EXPECT_FALSE(clocks.Readings().HasActive);
    clocks.SetActiveRunning(true);
    now = 5000;
    EXPECT_EQ(clocks.Readings().WhiteFullTicks, 0) << "no clock is active yet";

    clocks.Activate(White);
    // Activate only picks the side and leaves its clock stopped, and the earlier start, made with
    // no side active, does not carry over. Starting is therefore a second call.
    clocks.SetActiveRunning(true);
    now += 3000;
    TClockReadings r = clocks.Readings();
    EXPECT_EQ(r.WhiteFullTicks, 54);
    EXPECT_EQ(r.ActiveLapTicks, 54);
    clocks.SetActiveRunning(false);
    now += 10000;
    // The full count goes on from where it stopped, 54 + 18 = 72, while the lap begins again at 0
    // and reaches 18.
    clocks.SetActiveRunning(true);
    now += 1000;
    r = clocks.Readings();
    EXPECT_EQ(r.WhiteFullTicks, 72) << "stopped time is not counted";
    EXPECT_EQ(r.ActiveLapTicks, 18) << "a new lap";

    clocks.Activate(Black);
    now += 2000;
    r = clocks.Readings();
    EXPECT_EQ(r.WhiteFullTicks, 72) << "activating another side stops the one on move";
    EXPECT_EQ(r.BlackFullTicks, 0) << "and does not start the new one";
    // The active readings follow the side last activated, here Black, even though its clock stands
    // still.
    clocks.SetFullTicks(Black, 1092);
    EXPECT_EQ(clocks.Readings().ActiveFullTicks, 1092);
    clocks.ResetPlayers();
    r = clocks.Readings();
    EXPECT_EQ(r.WhiteFullTicks + r.BlackFullTicks, 0);
    EXPECT_TRUE(r.HasActive);
}

TEST_F(ModelTest, WithoutAutoPressTheMoverPressesTheClock) {
    settings.AutoPress = false;
    model.SetGamePlay(plPlayWhite);
    EXPECT_EQ(model.ClockState(), csRunning);
    Enter("e4");
    EXPECT_EQ(model.ClockState(), csMoved);
    EXPECT_EQ(model.EngineStatus(), esIdle) << "the turn has not passed";
    // The move is made but not pressed, so these two seconds, 36 ticks, are still charged to
    // White.
    now += 2 * Second;
    EXPECT_EQ(model.ClockReadings().WhiteFullTicks, 36) << "the mover's clock runs on";
    EXPECT_TRUE(model.PressClock());
    EXPECT_EQ(model.ClockState(), csPressed);
    EXPECT_TRUE(model.ComputersTurn());
    EXPECT_EQ(model.EngineStatus(), esThinking);
    EXPECT_FALSE(model.PressClock()) << "pressed once";
}

TEST_F(ModelTest, TheComputerMovesForAUserWhoseTurnTimeIsUsedUp) {
    settings.UserLimit = 1;
    settings.SecsPerTurn = 5;
    model.SetGamePlay(plPlayWhite);
    // The condition is never true, so this only lets the model idle while the allowance is still
    // unspent.
    IdleUntil([] { return false; }, 3);
    EXPECT_EQ(model.Record().EndPly, 0);
    now += 5 * Second;
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly >= 1; }, 2000));
    EXPECT_NE(model.Record().GameEntries[0].Move.Piece, Empty) << "a White move was played";
    EXPECT_FALSE(model.GameOver());
}

TEST_F(ModelTest, NoTurnAllowanceLeavesTheUsersMovesToTheUser) {
    settings.UserLimit = 0;
    settings.SecsPerTurn = 0;
    model.SetGamePlay(plPlayWhite);
    IdleUntil([] { return false; }, 50);
    EXPECT_EQ(model.Record().EndPly, 0);
    EXPECT_EQ(model.EngineStatus(), esIdle);
}

TEST_F(ModelTest, MovesPerHourForfeitCountsTheMovesMade) {
    settings.TimeLimitType = 3;
    settings.MovesPerHour = 40;
    settings.UserLimit = 2;
    // Plies are half moves: 78 / 2 = 39 moves for White, one short of the quota, and 80 / 2 = 40,
    // just enough. Both are even, so White is on move and its clock runs.
    for (const int firstPly : {78, 80}) {
        // Without this the second pass could read a report left over from the first.
        heard.Reports.clear();
        PositionText start = StandardPosition();
        model.Restart(firstPly);
        model.InitGame(&start.Board, &start.Info);
        model.SetGamePlay(plTwoPlayer);
        // At 40 an hour, 65 minutes would come to 43 moves in proportion, yet 40 pass below, so
        // the started second hour asks for nothing more.
        now += 65 * 60 * Second;
        model.ReportGameState(rlRefresh);
        if (firstPly == 78) {
            EXPECT_TRUE(model.GameOver()) << "39 moves in an hour and five minutes";
            EXPECT_EQ(model.Winner(), Black);
            EXPECT_EQ(heard.LastMessage(), 2043);
            EXPECT_EQ(heard.Reports.back().Verdict.Colours, std::vector<uint8_t>{Black});
        } else {
            EXPECT_FALSE(model.GameOver()) << "40 moves";
        }
    }
}

TEST_F(ModelTest, AGameTimeForfeitGoesToTheSideThatUsedLessTime) {
    settings.TimeLimitType = 1;
    settings.MinsPerGame = 1;
    settings.UserLimit = 2;
    model.SetGamePlay(plTwoPlayer);
    Enter("e4");
    // One tick past the one minute allowed. Time itself does not advance, so Black, though on
    // move, has used less and wins.
    clocks.SetFullTicks(White, TicksPerMinute + 1);
    model.ReportGameState(rlRefresh);
    ASSERT_TRUE(model.GameOver()) << "Black on move, White over the limit";
    EXPECT_EQ(heard.LastMessage(), 2041);
    EXPECT_EQ(model.Winner(), Black);
}

TEST_F(ModelTest, AFreezeStopsTheClockAndTheEngine) {
    settings.SearchDepth = 6;
    model.SetGamePlay(plAutoPlay);
    ASSERT_EQ(model.EngineStatus(), esThinking);
    model.SetFreeze();
    EXPECT_TRUE(model.Frozen());
    EXPECT_TRUE(model.FreezeEnabled()) << "a frozen game can be thawed";
    // Taken after the freeze, so an equal count after idling shows that the search stands still.
    const int nodes = model.EngineNodes();
    now += 10 * Second;
    EXPECT_TRUE(model.Idle(5));
    EXPECT_EQ(model.EngineNodes(), nodes);
    EXPECT_EQ(model.ClockReadings().WhiteFullTicks, 0);
    model.ToggleFreeze();
    EXPECT_FALSE(model.Frozen());
    now += Second;
    // Only the second since the thaw counts; the ten frozen seconds are dropped.
    EXPECT_EQ(model.ClockReadings().ActiveLapTicks, 18);

    // Around a dialog only a game in play is frozen, and only the automatic freeze is undone.
    model.DoAutoFreeze();
    EXPECT_TRUE(model.Frozen());
    model.UndoAutoFreeze();
    EXPECT_FALSE(model.Frozen());
    // Frozen() reads the same for both kinds of freeze, so the model has to remember which one is
    // in force for the undo to leave this one alone.
    model.SetFreeze();
    model.UndoAutoFreeze();
    EXPECT_TRUE(model.Frozen());
}

} // namespace velmor
