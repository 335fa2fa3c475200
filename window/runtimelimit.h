// TRunTimeLimit: the program's run-time limit (the -T switch and the RunTime setting). A
// minute before the time is up the user is warned; at the next look after the warning the
// game ends and the window closes, whether or not anybody answered.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

namespace velmor {

struct TRunTimeWindow {
    // The warning, shown once the look that found the last minute is over.
    std::function<void()> Warn;
    // The time is up: the game ends and the window goes.
    std::function<void()> Finish;
};

class TRunTimeLimit : public QObject {
public:
    explicit TRunTimeLimit(TRunTimeWindow window, QObject* parent = nullptr);

    // The limit looks at the time this often; tests make it quicker.
    int TickMs = 60000;
    // The time ends this many minutes from now; none for zero or less.
    void SetFinishTime(int minutes);
    // One look at the time (the timer's, or a test's).
    void Tick();
    void Stop() { timer.stop(); }

private:
    TRunTimeWindow window;
    QTimer timer;
    QDateTime finishTime;
    bool warned = false;
};

} // namespace velmor
