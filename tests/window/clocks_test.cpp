// The clocks of the main window in play: the press protocol, the computer moving for the
// user, forfeits, freezing and the layout of the faces.
#include "fixture.h"

namespace velmor {

namespace {

// Moves the main window's clocks by a scripted time and checks whose clock runs, when time loses a
// game and where the faces stand. Times are fractions of a day, so a test adds multiples of Second
// to `now` to let time pass. Settings are chosen first, then Open() builds the window;
// ScriptClocks() must follow each Open(), because the new form brings new faces. The computer
// moves only when a test runs the idle handler.
constexpr double Second = 1.0 / 86400;

} // namespace

class ClockTest : public ControlTest {
protected:
    // Both player clocks read a time the test moves on by hand.
    void ScriptClocks() {
        // The lambda holds a pointer to the fixture, so the form must go before the fixture does;
        // TearDown sees to that. The game clock keeps its own time source.
        for (TClockFace* face : {form->Clocks().WhiteClockFace, form->Clocks().BlackClockFace})
            face->SetNowFunction([this] { return now; });
        // Comes after the time functions are set, so that the player clocks start afresh from
        // `now`.
        form->Clocks().ResetPlayers();
    }
    double now = 0.25;
};

TEST_F(ClockTest, WithoutAutoPressTheMoverPressesTheClock) {
    SettingsRecord.AutoPress = false;
    Open();
    ScriptClocks();
    form->PlayWhite1Click();
    EXPECT_EQ(form->Model().ClockState(), csRunning);
    EXPECT_TRUE(form->Clocks().WhiteClockFace->Running());
    ASSERT_TRUE(form->EnterMove("e4"));
    EXPECT_EQ(form->Model().ClockState(), csMoved);
    EXPECT_TRUE(form->Clocks().WhiteClockFace->Running()) << "the mover's clock runs on";
    // The turn has not passed yet: e4 is on the board, but the engine waits for the press.
    EXPECT_EQ(form->Model().EngineStatus(), esIdle);

    form->ClockCommands().Click();
    EXPECT_EQ(form->Model().ClockState(), csPressed);
    EXPECT_TRUE(form->Clocks().BlackClockFace->Running());
    EXPECT_FALSE(form->Clocks().WhiteClockFace->Running());
    ASSERT_TRUE(IdleUntil([&] { return form->Model().Record().EndPly == 2; }));
    // After the computer's move the user's reply passes the turn at once.
    EXPECT_EQ(form->Model().ClockState(), csPressed);
    ASSERT_TRUE(form->EnterMove("Nf3"));
    EXPECT_TRUE(form->Model().ComputersTurn());
    EXPECT_EQ(form->Model().EngineStatus(), esThinking);
}

TEST_F(ClockTest, MovesPerHourForfeitCountsTheMovesMade) {
    SettingsRecord.TimeLimitType = 3;
    SettingsRecord.MovesPerHour = 40;
    SettingsRecord.UserLimit = 2;
    // Ply 78 means 78 / 2 = 39 moves already made by White, one short of the 40 required; ply 80
    // means 40. Both are even, so White is on move in each pass.
    for (const int firstPly : {78, 80}) {
        Open();
        ScriptClocks();
        PositionText start = StandardPosition();
        form->RestartGame(firstPly);
        form->InitAndRedrawGame(&start.Board, &start.Info);
        form->TwoPlayer1Click();
        // Five minutes past the hour. `now` is not set back for the second pass, as ScriptClocks
        // resets the new window's clocks from where it stands.
        now += 65 * 60 * Second;
        form->Model().ReportGameState(rlRefresh);
        form->Model().ReportGameState(rlRefresh);
        if (firstPly == 78) {
            EXPECT_TRUE(form->Model().GameOver()) << "39 moves in an hour and five minutes";
            EXPECT_EQ(form->Model().Winner(), Black);
            EXPECT_EQ(LastBox(), MessageTextFormatted(2043, ColourName(Black)));
        } else {
            EXPECT_FALSE(form->Model().GameOver()) << "40 moves";
        }
    }
}

TEST_F(ClockTest, AFreezeRestartsTheLapOfTheClockOnMove) {
    Open();
    ScriptClocks();
    form->TwoPlayer1Click();
    TClockFace* white = form->Clocks().WhiteClockFace;
    now += 3 * Second;
    white->UpdateTime();
    EXPECT_EQ(white->LapTicks(), 54);
    form->Freeze1Click();
    EXPECT_TRUE(form->Model().Frozen());
    EXPECT_FALSE(white->Running());
    EXPECT_TRUE(form->Action("Freeze1")->isEnabled()) << "a frozen game can be unfrozen";
    bool done = false;
    form->AppIdle(done);
    now += 10 * Second;
    form->Freeze1Click();
    EXPECT_FALSE(form->Model().Frozen());
    EXPECT_TRUE(white->Running());
    // The lap begins again at 0, while the full count keeps the 54 ticks of the first three
    // seconds. At 18 ticks a second, the ten frozen seconds would have added 180.
    EXPECT_EQ(white->LapTicks(), 0);
    EXPECT_EQ(white->FullTicks(), 54) << "frozen time is not counted";
}

TEST_F(ClockTest, FacesAreLaidOutUnderTheTurnPanel) {
    SettingsRecord.ShowAnalogue = true;
    SettingsRecord.ShowDigital = false;
    Open();
    // The turn panel is 232 pixels wide and 24 high; the clock band starts 4 pixels under the
    // mode bevel and is two turn panels and 8 pixels high, the faces 2 pixels into it.
    TStatusPanel& status = form->Status();
    // QRect::bottom() is the last row inside the rectangle, so the 1 steps below it before the gap
    // of 4.
    EXPECT_EQ(form->Status().ClocksTop(), status.ModeBevel->geometry().bottom() + 1 + 4);
    EXPECT_EQ(form->ClocksHeight(), 56);
    EXPECT_EQ(status.ClockPanel->geometry(), QRect(8, form->Status().ClocksTop() - 2, 232, 56));
    EXPECT_EQ(status.MovesPanel->y(), form->Status().ClocksTop() + 56);
    TGameClocks& clocks = form->Clocks();
    EXPECT_EQ(clocks.WhiteClockFace->geometry(), QRect(0, 2, 52, 52));
    EXPECT_EQ(clocks.BlackClockFace->geometry(), QRect(180, 2, 52, 52));
    // The game clock fills what the players leave: 232 - 2 * 52 - 2 * 4 = 120, with a gap of 4 on
    // either side.
    EXPECT_EQ(clocks.GameClockFace->geometry(), QRect(56, 0, 120, 56));
    EXPECT_FALSE(clocks.WhiteClockFace->Digital());
    EXPECT_EQ(clocks.WhiteClockFace->FaceColor(), QColor(Qt::white));
    EXPECT_EQ(clocks.BlackClockFace->FaceColor(), QColor(Qt::black));
    EXPECT_EQ(clocks.BlackClockFace->HandsColor(), QColor(192, 192, 192));
    EXPECT_EQ(clocks.WhiteClockFace->Bevel(), TClockBevel::bvLowered);

    // ShowAnalogue is still on; with both set, the digital faces win.
    SettingsRecord.ShowDigital = true;
    SettingsRecord.ShowHundredths = true;
    form->Status().RedrawClocks();
    EXPECT_TRUE(clocks.GameClockFace->Digital());
    EXPECT_TRUE(clocks.WhiteClockFace->ShowHunds());
    EXPECT_EQ(clocks.GameClockFace->geometry(), QRect(0, 2, 232, 24));
    // The second row starts at 2 + 24 + 4 = 30, and two faces with a gap of 4 share the width:
    // (232 - 4) / 2 = 114.
    EXPECT_EQ(clocks.WhiteClockFace->geometry(), QRect(0, 30, 114, 24));
    EXPECT_EQ(clocks.BlackClockFace->geometry(), QRect(118, 30, 114, 24));

    SettingsRecord.ShowAnalogue = false;
    SettingsRecord.ShowDigital = false;
    form->Status().RedrawClocks();
    EXPECT_TRUE(clocks.WhiteClockFace->isHidden());
    EXPECT_TRUE(clocks.GameClockFace->isHidden());
}

} // namespace velmor
