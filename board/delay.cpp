// The calibrated busy pause and the replay pause.
#include "board/delay.h"

#include "platform/ticks.h"
#include "settings/settingsrecord.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace velmor {

namespace {

// Until calibrated, a count that suits a current machine.
long long loopsPer500Ms = 50'000'000;
bool calibrated = false;

// The fixed busy loop: a few hundred operations the compiler cannot drop.
void DelayLoop() {
    static volatile unsigned sink = 0;
    for (int i = 0; i < 16; ++i) sink = sink + 1;
}

} // namespace

void CalibrateDelay() {
    // 1. Start on a fresh millisecond, with pending messages dealt with.
    int64_t start = MonotonicMs();
    while (MonotonicMs() == start) QCoreApplication::processEvents();
    // 2. Count the loop runs that fit in 500 ms.
    start = MonotonicMs();
    long long count = 0;
    while (MonotonicMs() - start < 500) {
        for (int i = 0; i < 1000; ++i) DelayLoop();
        count += 1000;
    }
    loopsPer500Ms = std::max(count, 1LL);
    calibrated = true;
}

void EnsureDelayCalibrated() {
    if (!calibrated) CalibrateDelay();
}

void BusyDelay(int ms) {
    long long runs = std::max<long long>(1, (long long)std::max(ms, 0) * loopsPer500Ms / 500);
    for (long long i = 0; i < runs; ++i) DelayLoop();
}

long long DelayLoopsPer500Ms() {
    return loopsPer500Ms;
}

void MoveDelayPause() {
    int ms = std::max(SettingsRecord.MoveDelay, 0) * 500;
    if (ms == 0) {
        QCoreApplication::processEvents();
        return;
    }
    // A local loop sleeps between messages instead of spinning.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace velmor
