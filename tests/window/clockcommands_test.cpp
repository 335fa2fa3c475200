// The clocks' commands on their own: a game model driving the clock faces of a status column,
// speech over the recording backend, and a stand-in for the window's guard.
#include "window/clockcommands.h"

#include "speech/recordingsoundbackend.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmor {
namespace {

constexpr double Second = 1.0 / 86400;

class ClockCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        ResetSettings(SettingsRecord);
        SettingsRecord.UseOpeningLib = false;
        SettingsRecord.AutoPress = false;
        SettingsRecord.AudioType = 1;
        SettingsRecord.ShowDigital = true;
        SettingsRecord.ShowWorking = false;
        panel = new TStatusPanel(model.Record(), &window);
        for (TClockFace* face : {panel->Clocks.WhiteClockFace, panel->Clocks.BlackClockFace})
            face->SetNowFunction([this] { return now; });
        auto backend = std::make_unique<TRecordingSoundBackend>();
        recorder = backend.get();
        speech = std::make_unique<TSpeech>(SettingsRecord, std::move(backend));
        clocks = std::make_unique<TClockCommands>(
            model, SettingsRecord, *panel, *speech,
            TClockWindow{[this](const std::function<void()>& action) {
                             if (!busy) action();
                         },
                         [this] { ++turnShown; }, [](bool) {}, [] {}, [] { return false; }});
        model.UseClocks(panel->Clocks);
        model.Start();
        panel->Clocks.ResetPlayers();
        ASSERT_TRUE(model.SetGamePlay(plTwoPlayer));
    }

    void TearDown() override { speech->Shutdown(); }

    TGameModel model{SettingsRecord};
    QWidget window;
    TStatusPanel* panel = nullptr;
    double now = 0.25;
    TRecordingSoundBackend* recorder = nullptr;
    std::unique_ptr<TSpeech> speech;
    std::unique_ptr<TClockCommands> clocks;
    bool busy = false;
    int turnShown = 0;
};

TEST_F(ClockCommandsTest, AClickPressesTheClockOfTheSideThatMovedOnceAndIsHeard) {
    ASSERT_EQ(model.EnterMoveText("e4"), TEntryResult::erEntered);
    ASSERT_EQ(model.ClockState(), csMoved);
    TClockFace& white = *panel->Clocks.WhiteClockFace;
    TClockFace& black = *panel->Clocks.BlackClockFace;
    EXPECT_TRUE(white.Running()) << "the mover's clock runs until it is pressed";
    // Not while another command is at work.
    busy = true;
    clocks->Click();
    EXPECT_EQ(model.ClockState(), csMoved);
    busy = false;
    clocks->Click();
    EXPECT_EQ(model.ClockState(), csRunning) << "the turn passed";
    EXPECT_TRUE(black.Running());
    EXPECT_FALSE(white.Running());
    EXPECT_EQ(turnShown, 1);
    ASSERT_EQ(recorder->Sounds.size(), 1u);
    EXPECT_EQ(recorder->Sounds[0].Files, TSentence{"click.wav"});
    // A clock already pressed is not pressed again, and says nothing.
    clocks->Click();
    EXPECT_EQ(turnShown, 1);
    EXPECT_EQ(recorder->Sounds.size(), 1u);
    // The time status brings the running face up to the wall clock.
    now += 5 * Second;
    clocks->UpdateTimeStatus();
    EXPECT_NEAR(black.FullTime(), 5 * Second, Second / 100);
}

} // namespace
} // namespace velmor
