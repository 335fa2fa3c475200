// Freezing the game: the clocks stop and the engine pauses until the game is unfrozen, by
// hand or around a dialog.
#include "control/chessform.h"

#include "settings/settingsrecord.h"

#include <QAction>
#include <QLabel>

namespace velmor {

bool TChessForm::Frozen() const {
    return frozen;
}

void TChessForm::SetFreeze() {
    frozen = true;
    Action("Freeze1")->setChecked(true);
    StopActiveTimer();
    if (SettingsRecord.FreezeCoversBoard) {
        freezePanel->setGeometry(FreezePanelRect(SettingsRecord));
        freezePanel->show();
        freezePanel->raise();
    }
}

void TChessForm::ResetFreeze() {
    freezePanel->hide();
    frozen = false;
    Action("Freeze1")->setChecked(false);
    if (gameMode == gmPlay) StartActiveTimer();
    autoFrozen = false;
}

void TChessForm::DoAutoFreeze() {
    if (gameMode != gmPlay || autoFrozen) return;
    autoFrozen = true;
    SetFreeze();
}

void TChessForm::UndoAutoFreeze() {
    if (autoFrozen) ResetFreeze();
}

void TChessForm::Freeze1Click() {
    Guarded([this] {
        if (Frozen())
            ResetFreeze();
        else
            SetFreeze();
    });
}

} // namespace velmor
