// The clock face: tick and time conversions, the stopwatch rules, the display switches and
// timer, and what the two displays show.
#include "widgets/clockface.h"
#include "widgets/clockgeometry.h"
#include "widgets/clocktime.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <gtest/gtest.h>

using namespace velmor;

namespace {

// Checks the clock arithmetic and the clock face widget against exact numbers. Times are fractions
// of a day, as Second shows, while ticks run at 1092 to the minute, so five seconds make 91 and an
// hour 65520. The stopwatch tests move the scripted now forward, call UpdateTime and read the
// counters back, so they need no real waiting; the timer test runs the event loop instead. The
// geometry tests work on plain fields and sizes, and the last test renders the face and samples
// its pixels.
constexpr double Second = 1.0 / 86400;

// A clock face whose "now" the test moves by hand.
struct ScriptedClock {
    // Declared before face, so it is still alive while the face, whose now function reads it, is
    // destroyed.
    double now = 1000 * Second;
    TClockFace face;
    ScriptedClock() {
        face.SetNowFunction([this] { return now; });
    }
};

} // namespace

TEST(ClockTime, TicksToFieldsAndBack) {
    struct Case {
        int ticks;
        ClockFields fields;
        int back; // the ticks read back from the time
    };
    // At 18.2 ticks a second, 18 ticks are 0.98901 s, cut to 989 ms; going back, 989 ms are 17.99
    // ticks, cut to 17.
    const Case cases[] = {
        {0, {0, 0, 0, 0}, 0},
        {1092, {0, 1, 0, 0}, 1092},
        {65520, {1, 0, 0, 0}, 65520},
        {91, {0, 0, 5, 0}, 91},
        // Both directions truncate, so odd ticks lose one on the way back.
        {18, {0, 0, 0, 989}, 17},
        {65520 + 1092 * 2 + 91, {1, 2, 5, 0}, 65520 + 1092 * 2 + 91},
        // A day or more wraps to the time of day.
        {65520 * 25, {1, 0, 0, 0}, 65520},
        {-5, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        ClockFields f = SplitTime(TicksToTime(c.ticks));
        EXPECT_EQ(f.Hours, c.fields.Hours);
        EXPECT_EQ(f.Minutes, c.fields.Minutes);
        EXPECT_EQ(f.Seconds, c.fields.Seconds);
        EXPECT_EQ(f.Milliseconds, c.fields.Milliseconds);
        EXPECT_EQ(TimeToTicks(TicksToTime(c.ticks)), c.back);
    }
}

TEST(ClockTime, TimeToTicksConvertsEachFieldSeparately) {
    // One second gives 91 / 5 = 18 ticks and the 500 ms give 9 more, each cut to a whole number.
    EXPECT_EQ(TimeToTicks(1.5 * Second), 18 + 9);
    EXPECT_EQ(TimeToTicks(59 * Second), 59 * 91 / 5);
    // The whole day is dropped and the minute left over counts; a negative time gives 0 ticks.
    EXPECT_EQ(TimeToTicks(1.0 + 60 * Second), 1092);
    EXPECT_EQ(TimeToTicks(-3 * Second), 0);
}

TEST(ClockTime, DigitalTextFollowsTheSwitches) {
    ClockFields f{3, 7, 9, 456};
    EXPECT_EQ(DigitalText(f, true, true, false), "03:07:09");
    // Hundredths are cut, not rounded: 456 ms shows as 45. Minutes stay in the text even with each
    // switch off.
    EXPECT_EQ(DigitalText(f, true, true, true), "03:07:09.45");
    EXPECT_EQ(DigitalText(f, false, true, false), "07:09");
    EXPECT_EQ(DigitalText(f, false, false, false), "07");
    EXPECT_EQ(DigitalText(f, true, false, false), "03:07");
    EXPECT_EQ(DigitalText({12, 34, 56, 0}, true, true, true), "12:34:56.00");
}

TEST(ClockFace, OneMinuteOfTicksShowsAndReadsBack) {
    ScriptedClock clock;
    clock.face.SetDigital(true);
    clock.face.SetFullTicks(1092);
    EXPECT_EQ(clock.face.FullTicks(), 1092);
    EXPECT_EQ(clock.face.DisplayText(), QStringLiteral("00:01:00"));
    // grab() renders the widget without showing it, so the paint code has run before the caption
    // is read.
    clock.face.grab();
    EXPECT_EQ(clock.face.Caption(), QStringLiteral("00:01:00"));
}

TEST(ClockFace, StoppedTimeIsNotCounted) {
    ScriptedClock clock;
    TClockFace& face = clock.face;
    face.Reset();
    EXPECT_FALSE(face.Running());
    EXPECT_EQ(face.FullTicks(), 0);

    face.SetRunning(true);
    clock.now += 5 * Second;
    face.UpdateTime();
    EXPECT_EQ(face.FullTicks(), 91);

    // The ten seconds that pass while stopped must leave the total at 91 ticks.
    face.SetRunning(false);
    clock.now += 10 * Second;
    face.UpdateTime();
    EXPECT_EQ(face.FullTicks(), 91);

    face.SetRunning(true);
    clock.now += 3 * Second;
    face.UpdateTime();
    // Five and three counted seconds make 8 * 91 / 5 = 145 ticks, while the lap holds just the
    // last three, 54 ticks.
    EXPECT_EQ(face.FullTicks(), 8 * 91 / 5);
    // The restart opened a new lap.
    EXPECT_EQ(face.LapTicks(), 3 * 91 / 5);
}

TEST(ClockFace, SettingTheElapsedTimeCountsOnFromIt) {
    ScriptedClock clock;
    TClockFace& face = clock.face;
    face.SetFullTicks(65520 * 2);
    clock.now += 60 * Second;
    face.UpdateTime();
    EXPECT_EQ(face.FullTicks(), 65520 * 2 + 1092);
    // The lap counts from the moment the total was set, so it holds one minute and not the two
    // hours given.
    EXPECT_EQ(face.LapTicks(), 1092);

    face.SetFullTicks(65520 * 25);
    EXPECT_EQ(face.FullTicks(), 65520);
}

TEST(ClockFace, DisplaySwitchesAndTimerInterval) {
    ScriptedClock clock;
    TClockFace& face = clock.face;
    face.Reset();
    EXPECT_EQ(face.TimerIntervalMs(), 0);

    // AutoSet starts the stopped clock, and stopping the clock further down switches AutoSet off
    // again.
    face.SetAutoSet(true);
    EXPECT_TRUE(face.Running());
    EXPECT_EQ(face.TimerIntervalMs(), 200);

    // Hundredths need seconds, so each setter pulls the other switch along: hundredths on turns
    // seconds on, seconds off turns hundredths off. The interval follows the finest unit shown:
    // 50, 200 or 2000 ms.
    face.SetShowHunds(true);
    EXPECT_TRUE(face.ShowSeconds());
    EXPECT_EQ(face.TimerIntervalMs(), 50);

    face.SetShowSeconds(false);
    EXPECT_FALSE(face.ShowHunds());
    EXPECT_EQ(face.TimerIntervalMs(), 2000);

    face.SetSecHandColor(Qt::green);
    EXPECT_TRUE(face.ShowSeconds());

    face.SetRunning(false);
    EXPECT_FALSE(face.AutoSet());
    EXPECT_EQ(face.TimerIntervalMs(), 0);
}

TEST(ClockFace, AutoSetTimerKeepsTheClockAtNow) {
    ScriptedClock clock;
    TClockFace& face = clock.face;
    face.SetShowHunds(true);
    face.SetAutoSet(true);
    clock.now += 7 * Second;
    QElapsedTimer waited;
    waited.start();
    // Timer ticks arrive only while events are processed. Since now stands still here, exact
    // equality can be reached, and the five second limit keeps a failure from hanging.
    while (face.CurrentTime() != clock.now && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(face.CurrentTime(), clock.now);
}

TEST(ClockGeometry, HandAngles) {
    ClockFields f{15, 30, 40, 600};
    // 15 h is 3 on the dial, 90 degrees, and 30 minutes add 15. The minute hand gains 4 degrees
    // from 40 seconds, and 600 ms move the second hand 3.6 degrees, cut to 3.
    EXPECT_EQ(HourHandAngle(f), 3 * 30 + 15);
    EXPECT_EQ(MinuteHandAngle(f), 4 + 180);
    EXPECT_EQ(SecondHandAngle(f, false), 240);
    EXPECT_EQ(SecondHandAngle(f, true), 3 + 240);
}

TEST(ClockGeometry, HandLengthsAndWidths) {
    // A 100 × 100 face: radius 47.
    HandShape second = Hand(100, 100, HandKind::Second, 0);
    // Measured from the centre (50, 50), the second hand is 46 long, the minute hand 43 and the
    // hour hand 31.
    EXPECT_EQ(second.Tip, QPoint(50, 4));
    EXPECT_EQ(second.Tail(), QPoint(50, 51));

    HandShape minute = Hand(100, 100, HandKind::Minute, 90);
    EXPECT_EQ(minute.Tip, QPoint(93, 50));
    auto d = minute.Diamond();
    EXPECT_EQ(d[1], QPoint(50, 52));
    // The corner opposite the tip: the hand points right to x = 93, so its back end lies two
    // pixels left of the centre.
    EXPECT_EQ(d[2], QPoint(48, 50));
    EXPECT_EQ(d[3], QPoint(50, 48));

    HandShape hour = Hand(100, 100, HandKind::Hour, 180);
    EXPECT_EQ(hour.Tip, QPoint(50, 81));
    EXPECT_EQ(hour.Dy, 31 * 4 * 3 / 97);
}

TEST(ClockGeometry, HourBarsSitAtTheRimAQuarterApart) {
    auto bars = HourBars(64, 64);
    // The bars run clockwise from the top, each three pixels in from its edge: the right one
    // covers x 58 to 60 of 0 to 63.
    EXPECT_EQ(bars[0], QRect(31, 3, 2, 3));
    EXPECT_EQ(bars[1], QRect(58, 31, 3, 2));
    EXPECT_EQ(bars[2], QRect(31, 58, 2, 3));
    EXPECT_EQ(bars[3], QRect(3, 31, 3, 2));
}

TEST(ClockFace, AnalogueFaceShowsTheHandsWhereTheTimeSays) {
    ScriptedClock clock;
    TClockFace& face = clock.face;
    face.resize(100, 100);
    // With no full hour in the time, an hour hand would stand at 7 degrees, close to the pixel
    // sampled at 12.
    face.SetShowHours(false);
    face.SetFullTicks(15 * 1092 + 30 * 91 / 5); // minute hand to 3, second hand to 6
    QImage image = face.grab().toImage();
    // Compares the summed channel differences, so pixels softened at a hand's edge still match.
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue()) <
               90;
    };
    EXPECT_TRUE(near(image.pixelColor(50, 25), QColor(0, 255, 255))); // nothing at 12
    EXPECT_TRUE(near(image.pixelColor(50, 75), QColor(255, 0, 0)));   // second hand
    bool minuteHand = false;
    // The 30 seconds push the minute hand to 93 degrees, a little below the horizontal, so a band
    // of rows is searched.
    for (int y = 47; y <= 54; ++y) minuteHand |= near(image.pixelColor(75, y), QColor(0, 0, 0));
    EXPECT_TRUE(minuteHand);
}
