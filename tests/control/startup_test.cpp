// Starting and closing the main window: the command-line switches, the run-time limit and
// the question before a game in progress is thrown away.
#include "fixture.h"

namespace velmor {

// ParamSwitch returns the switch letter in upper case and cuts its argument down to what follows:
// "/b40" gives 'B' and leaves "40". With no known letter it returns 0 and leaves the argument
// whole, as for "X".
TEST(ParamSwitch, LettersSlashesAndFileNames) {
    const struct {
        const char* argument;
        char letter;
        const char* value;
    } cases[] = {
        {"S", 'S', ""},        {"s", 'S', ""},      {"/s", 'S', ""},
        {"-T5", 'T', "5"},     {"/b40", 'B', "40"}, {"A", 'A', ""},
        {"/P", 'P', ""},       {"X", 0, "X"},       {"game.pgn", 0, "game.pgn"},
        {"-Vabc", 'V', "abc"},
    };
    for (const auto& c : cases) {
        // A copy, because the call rewrites the string it is given.
        std::string argument = c.argument;
        EXPECT_EQ(ParamSwitch(argument), c.letter) << c.argument;
        EXPECT_EQ(argument, c.value) << c.argument;
    }
}

TEST_F(ControlTest, TheRunTimeLimitWarnsAMinuteAheadThenCloses) {
    Open();
    form->show();
    form->SetFinishTime(5);
    form->FinishTimerTimer();
    EXPECT_TRUE(boxes.Shown.empty()) << "five minutes are left";
    // The handler is called directly, so no real minute passes. With one minute set, the first
    // tick only warns and the second closes.
    form->SetFinishTime(1);
    form->FinishTimerTimer();
    EXPECT_EQ(LastBox(), MessageText(1021));
    EXPECT_TRUE(form->isVisible());
    form->FinishTimerTimer();
    EXPECT_EQ(LastBox(), MessageText(1022));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(boxes.Shown.size(), 2u) << "no closing question";
}

TEST_F(ControlTest, ClosingAGameInProgressAsksFirst) {
    Open();
    form->show();
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    // This answer serves the first close(); the second has none queued and must still hide the
    // window.
    boxes.QueueAnswer(mrCancel);
    form->close();
    EXPECT_EQ(LastBox(), MessageText(1020));
    EXPECT_TRUE(form->isVisible()) << "Cancel keeps the window";
    form->close();
    EXPECT_FALSE(form->isVisible());

    // A game that nobody is playing closes at once.
    Open();
    form->show();
    // Drops the boxes recorded above, so the check sees only this close().
    boxes.Shown.clear();
    form->close();
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_FALSE(form->isVisible());
}

} // namespace velmor
