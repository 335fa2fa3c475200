// TClockCommands: the window's side of the chess clocks. The press of the clock by a click and
// its sound, the Freeze item that follows the clocks, and the time status: the clock faces
// brought up to the wall clock with the engine's working display beside them.
#pragma once

#include "game/gamemodel.h"
#include "settings/settingsrecord.h"
#include "speech/speech.h"
#include "window/statuspanel.h"

#include <functional>

namespace velmor {

struct TClockWindow {
    // Runs a command unless another one is at work, and brings the window up to date after.
    std::function<void(const std::function<void()>&)> Guard;
    // The turn display after the clock was pressed.
    std::function<void()> TurnStatus;
    // The Freeze item, which the clocks enable.
    std::function<void(bool enabled)> EnableFreeze;
    // The analysis lines of the working display; and another program's search shown there,
    // false when there is none to show.
    std::function<void()> RefreshAnalysisLines;
    std::function<bool()> ShowPlayerWorking;
};

class TClockCommands {
public:
    TClockCommands(TGameModel& model, const TSettingsRecord& settings, TStatusPanel& panel,
                   TSpeech& speech, TClockWindow window);

    // A click on the clocks or the status column presses the clock of the side that moved.
    void Click();
    // The clocks started, stopped or froze.
    void ClocksChanged();
    void UpdateTimeStatus();

private:
    TGameModel& model;
    const TSettingsRecord& settings;
    TStatusPanel& panel;
    TSpeech& speech;
    TClockWindow window;
};

} // namespace velmor
