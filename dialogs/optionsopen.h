// The options command as the main window runs it: the dialog on the live settings, OK
// applying and saving them, and a cancelled preview taken back.
#pragma once

#include "dialogs/optionsdlg.h"

#include <functional>
#include <memory>

namespace velmor {

// What the options command needs from the main window. Every callback may be empty.
struct TOptionsWindow {
    // Handed to every dialog the command creates.
    TOptionsHost Dialog;
    // The window's EffectOptions on the live settings.
    std::function<void()> EffectOptions;
    // Whether the game has been lost on time under the live time limits.
    std::function<bool()> TimeRunOut;
    // Takes the game out of its game-over state after the new limits undid a time forfeit.
    std::function<void()> LiftTimeForfeit;
    // Normal runs save the settings file after OK; the screen saver and variations do not.
    bool SaveOnOk = true;
    QWidget* Parent = nullptr;
    // Shows the dialog modally and returns its result; empty: QDialog::exec.
    std::function<int(TOptionsDlg&)> Execute;
};

// Opens the options dialog on the live settings, creating it when there is none. OK saves
// the dialog into the live settings, applies them and saves them; any other close after a
// preview shows the live settings again and replaces the dialog by a fresh one. True on OK.
bool OpenOptionsDialog(std::unique_ptr<TOptionsDlg>& dialog, TSettingsRecord& live,
                       const TOptionsWindow& window);

} // namespace velmor
