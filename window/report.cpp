// The window's side of a report on the game state: the message memo, the caption, the
// announcement (spoken move, spoken state or beep), and the information box that ends a
// decided game.
#include "window/chessform.h"

#include "settings/messages.h"
#include "settings/settingsrecord.h"
#include "speech/speech.h"

namespace velmor {

void TChessForm::Reported(const TGameReport& report) {
    CatchUpLoad();
    // 1. The move line and the state.
    boardView->ResetSquares();
    // Set only when it changes: every change is announced to a screen reader, and a report
    // that only repeats the line must not be heard twice.
    const QString line = QString::fromStdString(report.MoveLine + report.StateMessage);
    if (status->MessageMemo->toPlainText() != line) status->MessageMemo->setPlainText(line);
    SetFormCaption();
    // 2. The announcement, heard before the box of a decided game appears.
    AnnounceReport(report);
    // 3. A game that ended says so in a box.
    if (report.GameEnded) status->DrawGrid->Refresh();
    UpdateGameOver();
    if (report.GameEnded && runMode != rmScreenSaver)
        LanguageMessageBox(report.StateMessage, mtInformation, ButtonBit(mbOK));
    if (report.GameEnded && runMode == rmScreenSaver) RestartSaverGame();
}

void TChessForm::AnnounceReport(const TGameReport& report) {
    TAnnouncement announcement;
    if (const TGameEntry* entry = game.EntryOfPly(game.CurrentPly)) {
        announcement.HasMove = true;
        announcement.Move = entry->Move;
    }
    announcement.SideThatMoved = model.SideThatMoved();
    announcement.Winner = model.Winner();
    announcement.State = report.Verdict.State;
    announcement.GameOver = model.GameOver();
    // Walking through the record quietly says nothing, and a jump only the ply it ends on.
    const int level = model.GameMode() == gmQuiet  ? 0
                      : historyCommands->Jumping() ? int(rlRetract)
                                                   : report.Level;
    speech->Announce(announcement, level);
}

void TChessForm::TimesRefreshed() {
    clockCommands->UpdateTimeStatus();
}

void TChessForm::UpdateGameOver() {
    if (model.GameMode() == gmHint) return;
    UpdateTurnStatus();
    UpdateModeStatus();
    UpdateTurnMenus();
    UpdateModeMenus();
}

} // namespace velmor
