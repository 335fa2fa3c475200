// TNarrator: what the window tells of the position in words. The narration box and the
// position line of the status column, rebuilt from the position shown whenever the turn
// display changes, and the last sentence the window's speech said (for the state dump).
#pragma once

#include "game/gamemodel.h"
#include "settings/settingsrecord.h"
#include "window/spokenlog.h"

#include <string>
#include <vector>

class QPlainTextEdit;

namespace velmor {

class TNarrator {
public:
    TNarrator(const TGameModel& model, const TSettingsRecord& settings,
              QPlainTextEdit& narrationMemo, QPlainTextEdit& layoutMemo, const TSpokenLog& spoken);

    void Narrate();
    // The files of the last sentence spoken.
    const std::vector<std::string>& LastSpoken() const { return spoken.LastSpoken(); }

private:
    const TGameModel& model;
    const TSettingsRecord& settings;
    QPlainTextEdit& narrationMemo;
    QPlainTextEdit& layoutMemo;
    const TSpokenLog& spoken;
};

} // namespace velmor
