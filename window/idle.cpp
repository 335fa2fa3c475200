// The idle handler that runs the engine in slices between window events, the waits that
// keep the window alive, and the command guard.
#include "window/chessform.h"

#include "platform/ticks.h"
#include "settings/settingsrecord.h"
#include "speech/speech.h"
#include "window/busyguard.h"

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

// How often the idle handler looks again while the engine waits for the speech.
constexpr int SpeechPollMs = 20;

} // namespace

void TChessForm::AppIdle(bool& done) {
    if (inIdle) return;
    // Only a game being played or analysed needs the engine, and not while frozen; the
    // toolkit's done stays as it was then.
    if (!EngineMode(model.GameMode()) || model.Frozen()) return;
    if (EngineWaitsForSpeech()) return;
    inIdle = true;
    done = model.Idle(SliceMs(SettingsRecord.RefreshRate));
    inIdle = false;
}

bool TChessForm::EngineWaitsForSpeech() const {
    // The computer playing itself would otherwise move faster than its moves can be said,
    // and the sentences would trail ever further behind the board.
    return model.Players() == plAutoPlay && speech->Speaking();
}

int TChessForm::IdleInterval() const {
    const bool active = EngineMode(model.GameMode()) && !model.Frozen() && !closing;
    if (active && EngineWaitsForSpeech()) return SpeechPollMs;
    if (active && EngineWorks(model.EngineState())) return 0;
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
    connect(&refresh, &QTimer::timeout, this, [this] { model.RefreshGameState(); });
    QTimer::singleShot(std::max(ms, 0), &loop, &QEventLoop::quit);
    model.RefreshGameState();
    refresh.start();
    loop.exec();
}

void TChessForm::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TChessForm::Guarded(const std::function<void()>& action) {
    {
        TBusyGuard guard(busyCount);
        if (!guard) return;
        action();
    }
    // Qt toggles a checkable item before its handler runs; the checks follow the game.
    UpdateModeMenus();
    ScheduleIdle();
}

} // namespace velmor
