// The options command: the options dialog on the live settings, its preview on this window,
// and EffectOptions, the one road by which changed settings take effect here.
#include "window/chessform.h"

#include "dialogs/optionsopen.h"
#include "help/help.h"
#include "print/printcommands.h"
#include "settings/language.h"
#include "settings/settingsrecord.h"
#include "settings/widgets/languageobjects.h"
#include "settings/widgets/toolkitlanguage.h"

#include <QAction>

namespace velmor {

void TChessForm::Options1Click() {
    // Not under the busy guard: the settings the dialog previews and applies must be able to
    // lay the window out again, which the guard would hold back. Another command's pause is
    // no time to open it, though.
    if (busyCount > 0) return;
    // The clocks pause while the dialog is open, and its tool button stays down.
    model.DoAutoFreeze();
    commandItems.Options1->setChecked(true);
    TOptionsWindow window;
    window.Dialog.ShowSettings = [this] {
        model.UndoAutoFreeze();
        EffectOptions();
        model.DoAutoFreeze();
    };
    window.Dialog.PrintSetup = [this] { PrintSetup(this); };
    window.Dialog.ShowHelp = [this](int context) { ShowHelpTopic(context, this); };
    window.EffectOptions = [this] { EffectOptions(); };
    window.TimeRunOut = [this] { return model.TimeExpired(); };
    window.LiftTimeForfeit = [this] {
        model.SetGameOver(false);
        model.ReportGameState(rlRetract);
    };
    window.SaveOnOk = useSettingsFile && runMode == rmNormal;
    window.Parent = this;
    window.Execute = [this](TOptionsDlg& dialog) { return ModalDialogRunner(dialog); };
    OpenOptionsDialog(optionsDialog, SettingsRecord, window);
    commandItems.Options1->setChecked(false);
    model.UndoAutoFreeze();
}

void TChessForm::EffectOptions() {
    // 1. A two-click move in progress is forgotten.
    boardView->CancelClickMove();
    // 2. The language file again, with its window captions.
    CloseLanguageFile();
    OpenLanguageFile(SettingsRecord.Language);
    UseToolkitLanguage();
    ApplyLanguageObjects();
    // 3. The board's labels and texture, the menus, the fonts, the whole layout and the
    //    playing strength.
    boardView->CaptionPlayerLabels();
    boardView->RedrawBackground();
    ShowMenus();
    RedrawText();
    ResizeForm();
    model.SetStrength();
    // 4. The game state reported again and the moves list repainted.
    model.ReportGameState(rlRetract);
    status->DrawGrid->Refresh();
}

} // namespace velmor
