// The idle handler that runs the engine in slices between window events, the waits that
// keep the window alive, and the command guard.
#include "control/chessform.h"

#include "engine/interface.h"
#include "platform/ticks.h"
#include "settings/settingsrecord.h"

#include <QApplication>
#include <QEventLoop>
#include <algorithm>

namespace velmor {

namespace {

// A slice never holds the window longer than this, whatever the refresh rate: the engine
// measures it in milliseconds, so the event loop turns every few milliseconds while the
// engine works. The displays are still refreshed at the refresh rate.
constexpr int MaxSliceMs = 5;

int SliceMs(int ticks) {
    return static_cast<int>(std::clamp<int64_t>(TicksToMs(ticks), 1, MaxSliceMs));
}

bool EngineWorks(TEngineStatus state) {
    return state == esThinking || state == esThinkingAhead;
}

} // namespace

void TChessForm::AppIdle(bool& done) {
    if (inIdle) return;
    // 1. Only a game being played or analysed needs the engine, and not while frozen.
    if ((gameMode != gmAnalyse && gameMode != gmPlay && gameMode != gmHint) || Frozen()) return;
    inIdle = true;
    // 2. What the engine is doing.
    const TEngineStatus s = GetEngineState();
    TEngineStatus r = s;
    if (s == esThinking) {
        // 3. Thinking: one slice.
        ThinkSliceMs(SliceMs(SettingsRecord.RefreshRate), r);
    } else if (SettingsRecord.UserLimit == 1 && TurnTimeRemaining() <= MinimumTurnTicks) {
        // 4. The user's turn time has run out: the computer moves for the user. Only this
        //    scope lets it; a turn allowance of nothing must not hand every move to it.
        StartComputerMove();
        r = GetEngineState();
    } else if (s == esThinkingAhead) {
        // 5. Thinking ahead on the user's time, in short slices.
        ThinkSliceMs(SliceMs(1), r);
    }
    // 7. A search that ended in this slice has made its move inside the engine.
    if (s == esThinking && r == esIdle) {
        AcceptLastMove();
        ClockChange();
    } else {
        RefreshGameState();
    }
    // 8. Only an engine without a move lets the program wait.
    done = r == esNoMove;
    inIdle = false;
}

int TChessForm::IdleInterval() const {
    const bool active = (gameMode == gmAnalyse || gameMode == gmPlay || gameMode == gmHint) &&
                        !Frozen() && !closing;
    if (active && EngineWorks(GetEngineState())) return 0;
    return std::max(SettingsRecord.RefreshRate, 1) * 1000 / 18;
}

void TChessForm::ScheduleIdle() {
    if (closing) return;
    const int interval =
        inIdle ? std::max(SettingsRecord.RefreshRate, 1) * 1000 / 18 : IdleInterval();
    if (idleTimer.isActive() && idleTimer.remainingTime() <= interval) return;
    idleTimer.start(interval);
}

void TChessForm::WaitAndRefresh(int ms) {
    // Events are handled while waiting; a slow timer keeps the displays fresh.
    QEventLoop loop;
    QTimer refresh;
    refresh.setInterval(std::max(SettingsRecord.RefreshRate, 1) * 1000 / 18);
    connect(&refresh, &QTimer::timeout, this, [this] { RefreshGameState(); });
    QTimer::singleShot(std::max(ms, 0), &loop, &QEventLoop::quit);
    RefreshGameState();
    refresh.start();
    loop.exec();
}

void TChessForm::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TChessForm::Guarded(const std::function<void()>& action) {
    if (busyCount > 0) return;
    ++busyCount;
    action();
    --busyCount;
    // Qt toggles a checkable item before its handler runs; the checks follow the game.
    UpdateModeMenus();
    ScheduleIdle();
}

} // namespace velmor
