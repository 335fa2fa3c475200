// TVariationCommand: a second window on the game. The game goes to the clipboard as PGN, and a
// copy of the program starts on it with a smaller board, showing the position reached here.
#pragma once

#include "game/gamemodel.h"
#include "settings/settingsrecord.h"
#include "window/statuspanel.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace velmor {

struct TVariationWindow {
    // Runs a command unless another one is at work, and brings the window up to date after.
    std::function<void(const std::function<void()>&)> Guard;
    // Starts a program with an argument list, never through a shell.
    std::function<bool(const QString& program, const QStringList& arguments)> StartProgram;
};

class TVariationCommand {
public:
    TVariationCommand(TGameModel& model, const TSettingsRecord& settings, const TStatusPanel& panel,
                      TVariationWindow window);

    // The program itself on the clipboard's game, at the ply to be played next.
    void Open();

private:
    TGameModel& model;
    const TSettingsRecord& settings;
    const TStatusPanel& panel;
    TVariationWindow window;
};

} // namespace velmor
