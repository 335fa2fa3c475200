// The window's side of the chess clocks: the press by a click and its sound, the faces' layout, the
// freeze controls that follow the active clock, and the run-time limit of the program.
#include "control/chessform.h"

#include "control/busyguard.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"
#include "speech/speech.h"

#include <QAction>

namespace velmor {

void TChessForm::ClockClick() {
    Guarded([this] {
        if (!model.PressClock()) return;
        // The press is heard, unless the clock presses itself.
        speech->ClockClick();
        UpdateTurnStatus();
    });
}

void TChessForm::ClocksChanged() {
    if (commandItems.Freeze1) commandItems.Freeze1->setEnabled(model.FreezeEnabled());
}

void TChessForm::RedrawClocks() {
    status->RedrawClocks();
}

void TChessForm::SetFinishTime(int minutes) {
    finishWarned = false;
    if (minutes <= 0) return;
    finishTime = QDateTime::currentDateTime().addSecs(int64_t{minutes} * 60);
    finishTimer.start(60000);
}

void TChessForm::FinishTimerTimer() {
    if (finishWarned) {
        // The minute of warning is over.
        finishTimer.stop();
        model.SetFreeze();
        ShowInfo(1022);
        model.SetGameOver(true);
        closing = true;
        close();
    } else if (QDateTime::currentDateTime() >= finishTime.addSecs(-60)) {
        finishWarned = true;
        ShowInfo(1021);
    }
}

} // namespace velmor
