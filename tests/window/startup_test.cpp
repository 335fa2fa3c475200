// Starting and closing the main window: the command-line switches, the run-time limit, the
// random seed and the question before a game in progress is thrown away.
#include "fixture.h"

#include "engine/random.h"

#include <fstream>

namespace velmor {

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
        std::string argument = c.argument;
        EXPECT_EQ(ParamSwitch(argument), c.letter) << c.argument;
        EXPECT_EQ(argument, c.value) << c.argument;
    }
}

TEST_F(ControlTest, TheRunTimeLimitWarnsAMinuteAheadThenCloses) {
    Open();
    form->show();
    form->RunTimeLimit().SetFinishTime(5);
    form->RunTimeLimit().Tick();
    EXPECT_TRUE(boxes.Shown.empty()) << "five minutes are left";
    form->RunTimeLimit().SetFinishTime(1);
    form->RunTimeLimit().Tick();
    // The warning comes once the tick is over.
    QCoreApplication::processEvents();
    EXPECT_EQ(LastBox(), MessageText(1021));
    EXPECT_TRUE(form->isVisible());
    form->RunTimeLimit().Tick();
    EXPECT_EQ(LastBox(), MessageText(1022));
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(boxes.Shown.size(), 2u) << "no closing question";
}

TEST_F(ControlTest, ClosingAGameInProgressAsksFirst) {
    Open();
    form->show();
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("e4"));
    boxes.QueueAnswer(mrCancel);
    form->close();
    EXPECT_EQ(LastBox(), MessageText(1020));
    EXPECT_TRUE(form->isVisible()) << "Cancel keeps the window";
    form->close();
    EXPECT_FALSE(form->isVisible());

    // A game that nobody is playing closes at once.
    Open();
    form->show();
    boxes.Shown.clear();
    form->close();
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ControlTest, TheSettingsSeedTheEngine) {
    Open();
    EXPECT_EQ(form->RandomSeed(), 7);
    RandomSource seededSource;
    seededSource.Seed(1234);
    const uint64_t expected = seededSource.State();
    EXPECT_NE(form->Model().EngineRandomState(), expected);
    // A RandSeed in the settings file seeds the engine's random source.
    const std::string seeded = testing::TempDir() + "seeded.ini";
    std::ofstream(seeded) << "[Settings]\nRandSeed=1234\n";
    LoadSettings(SettingsRecord, seeded);
    EXPECT_EQ(SettingsRecord.RandSeed, 1234);
    EXPECT_EQ(form->RandomSeed(), 1234);
    EXPECT_EQ(form->Model().EngineRandomState(), expected);
    // A file without one keeps the seed the program has.
    const std::string plain = testing::TempDir() + "plain.ini";
    std::ofstream(plain) << "[Settings]\nVersion=35\n";
    LoadSettings(SettingsRecord, plain);
    EXPECT_EQ(SettingsRecord.RandSeed, 1234);
    EXPECT_EQ(form->RandomSeed(), 1234);
    // Once the window is gone the settings keep the seed themselves again.
    form.reset();
    LoadSettings(SettingsRecord, seeded);
    EXPECT_EQ(SettingsRecord.RandSeed, 1234);
}

} // namespace velmor
