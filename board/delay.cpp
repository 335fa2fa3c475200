// The timed animation pause and the replay pause.
#include "board/delay.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace velmor {

void BusyDelay(int ms) {
    // Sleeping to a deadline needs no calibration against the machine's speed and leaves the
    // core free; the pause is the same on a slow and a fast machine.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(ms, 0));
    std::this_thread::sleep_until(deadline);
}

void MoveDelayPause(int moveDelay) {
    int ms = std::max(moveDelay, 0) * 500;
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
