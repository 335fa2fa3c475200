// The window's side of a report on the game state: the message memo, the caption, the
// sound, and the information box that ends a decided game.
#include "control/chessform.h"

#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QApplication>

namespace velmor {

void TChessForm::Reported(const TGameReport& report) {
    // 1. The move line and the state.
    boardView->ResetSquares();
    status->MessageMemo->setPlainText(
        QString::fromStdString(report.MoveLine + report.StateMessage));
    SetFormCaption();
    // 2. The sound of a state worth one.
    if (report.Level > rlRetract && SettingsRecord.AudioType == 1 && report.Verdict.Sounds)
        QApplication::beep();
    // 3. A game that ended says so in a box.
    if (report.GameEnded) status->DrawGrid->Refresh();
    UpdateGameOver();
    if (report.GameEnded && runMode != rmScreenSaver)
        LanguageMessageBox(report.StateMessage, mtInformation, ButtonBit(mbOK));
    if (report.GameEnded && runMode == rmScreenSaver) RestartSaverGame();
}

void TChessForm::TimesRefreshed() {
    UpdateTimeStatus();
}

void TChessForm::UpdateGameOver() {
    if (model.GameMode() == gmHint) return;
    UpdateTurnStatus();
    UpdateModeStatus();
    UpdateTurnMenus();
    UpdateModeMenus();
}

} // namespace velmor
