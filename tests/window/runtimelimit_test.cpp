// The run-time limit on its own: the warning a minute ahead, after the look that found it,
// then the end at the next look, driven by hand and by its own timer.
#include "window/runtimelimit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmor {
namespace {

struct RunTimeLimitTest : testing::Test {
    std::vector<std::string> heard;
    TRunTimeLimit limit{{[this] { heard.push_back("warn"); }, [this] { heard.push_back("end"); }}};
};

TEST_F(RunTimeLimitTest, WarnsInTheLastMinuteAndEndsAtTheNextLook) {
    limit.SetFinishTime(5);
    limit.Tick();
    QCoreApplication::processEvents();
    EXPECT_TRUE(heard.empty()) << "five minutes are left";
    limit.SetFinishTime(1);
    limit.Tick();
    EXPECT_TRUE(heard.empty()) << "the warning waits for the look to end";
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, std::vector<std::string>{"warn"});
    limit.Tick();
    EXPECT_EQ(heard, (std::vector<std::string>{"warn", "end"}));
}

TEST_F(RunTimeLimitTest, ItsOwnTimerLooksUntilTheEnd) {
    limit.TickMs = 10;
    limit.SetFinishTime(0);
    limit.SetFinishTime(1);
    QElapsedTimer waited;
    waited.start();
    while (heard.size() < 2 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(heard, (std::vector<std::string>{"warn", "end"}));
    // Ended, it looks no more.
    waited.restart();
    while (waited.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(RunTimeLimitTest, NoLimitWithoutMinutes) {
    limit.TickMs = 10;
    limit.SetFinishTime(0);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace velmor
