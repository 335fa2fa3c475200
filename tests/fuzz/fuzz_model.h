// Shared by the fuzz targets that load through the game model: one model for the whole run,
// started on the standard position with quiet boxes and the fast load to the end.
#pragma once

#include "engine/interface.h"
#include "fuzz_support.h"
#include "game/gamemodel.h"
#include "settings/settingsrecord.h"

namespace velmor {

inline TGameModel& FuzzModel() {
    static TGameModel* model = [] {
        SilenceMessageBoxes();
        InitEngineTables();
        static TSettingsRecord settings;
        settings.OpenToEnd = true;
        settings.FastOpen = true;
        auto* started = new TGameModel(settings);
        started->Start();
        return started;
    }();
    return *model;
}

} // namespace velmor
