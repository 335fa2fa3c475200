// Freezing the game, as the window shows it: the Freeze item and button, and the panel over
// the board.
#include "window/chessform.h"

#include "settings/settingsrecord.h"

#include <QAction>
#include <QLabel>

namespace velmor {

void TChessForm::FreezeChanged(bool isFrozen) {
    if (commandItems.Freeze1) commandItems.Freeze1->setChecked(isFrozen);
    if (isFrozen && SettingsRecord.FreezeCoversBoard) {
        freezePanel->setGeometry(FreezePanelRect(SettingsRecord));
        freezePanel->show();
        freezePanel->raise();
    } else if (!isFrozen) {
        freezePanel->hide();
    }
}

void TChessForm::Freeze1Click() {
    Guarded([this] { model.ToggleFreeze(); });
}

} // namespace velmor
