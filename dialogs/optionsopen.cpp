// The options command: open, edit, apply or take the preview back.
#include "dialogs/optionsopen.h"

#include <QPushButton>

namespace velmor {

bool OpenOptionsDialog(std::unique_ptr<TOptionsDlg>& dialog, TSettingsRecord& live,
                       const TOptionsWindow& window) {
    auto runOut = [&window] { return window.TimeRunOut && window.TimeRunOut(); };
    auto effect = [&window] {
        if (window.EffectOptions) window.EffectOptions();
    };
    // 1. Whether the game was lost on time before the limits change.
    const bool ranOut = runOut();
    // 2. The dialog on the live settings, in the current language, without a pending preview.
    if (!dialog) dialog = std::make_unique<TOptionsDlg>(live, window.Dialog, window.Parent);
    dialog->LoadOptionsDlg(live);
    dialog->ApplyLanguage();
    dialog->PreviewBtn->setEnabled(false);
    const int result = window.Execute ? window.Execute(*dialog) : dialog->exec();
    // 3. OK: the dialog's values become the live settings.
    if (result == QDialog::Accepted) {
        dialog->SaveOptionsDlg(live);
        effect();
        if (window.SaveOnOk) SaveSettings(live);
        if (ranOut && !runOut() && window.LiftTimeForfeit) window.LiftTimeForfeit();
        return true;
    }
    // 4. Any other close: a preview left the window showing the dialog's values.
    if (dialog->PreviewUsed()) {
        effect();
        dialog = std::make_unique<TOptionsDlg>(live, window.Dialog, window.Parent);
    }
    return false;
}

} // namespace velmor
