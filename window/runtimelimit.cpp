// The run-time limit's two steps: the warning a minute ahead, then the end.
#include "window/runtimelimit.h"

#include <utility>

namespace velmor {

TRunTimeLimit::TRunTimeLimit(TRunTimeWindow hooks, QObject* parent)
    : QObject(parent), window(std::move(hooks)) {
    connect(&timer, &QTimer::timeout, this, [this] { Tick(); });
}

void TRunTimeLimit::SetFinishTime(int minutes) {
    warned = false;
    if (minutes <= 0) return;
    finishTime = QDateTime::currentDateTime().addSecs(int64_t{minutes} * 60);
    timer.start(TickMs);
}

void TRunTimeLimit::Tick() {
    if (warned) {
        // The minute of warning is over, whether or not the warning was answered.
        timer.stop();
        window.Finish();
    } else if (QDateTime::currentDateTime() >= finishTime.addSecs(-60)) {
        warned = true;
        // Shown once this tick is over: a timer does not tick again while its last tick is
        // still running, and the warning must not hold the closing tick back.
        QTimer::singleShot(0, this, [this] { window.Warn(); });
    }
}

} // namespace velmor
