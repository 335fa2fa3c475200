// The window's side of the chess clocks: the press by a click and its sound, the faces' layout, the
// freeze controls that follow the active clock, and the run-time limit of the program.
#include "control/chessform.h"

#include "control/busyguard.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"
#include "speech/speech.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace velmor {

namespace {

// The box that says the run time is over closes by itself after this long, so that a
// program left alone closes too.
constexpr int FinishBoxMs = 5000;

// Every modal box or dialog still open is answered as if cancelled; each one's own loop ends
// once control is back in it.
void DismissModalWidgets() {
    for (int bound = 0; bound < 32; ++bound) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

} // namespace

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
    finishTimer.start(FinishTickMs);
}

void TChessForm::FinishTimerTimer() {
    if (finishWarned) {
        // The minute of warning is over, whether or not the warning was answered: the
        // warning and any dialog still open go, and the last box goes by itself when
        // nobody is there to answer it.
        finishTimer.stop();
        model.SetFreeze();
        DismissModalWidgets();
        QTimer::singleShot(FinishBoxMs, this, [] { DismissModalWidgets(); });
        ShowInfo(1022);
        model.SetGameOver(true);
        closing = true;
        close();
    } else if (QDateTime::currentDateTime() >= finishTime.addSecs(-60)) {
        finishWarned = true;
        // Shown once this tick is over: a timer does not tick again while its last tick is
        // still running, and the warning must not hold the closing tick back.
        QTimer::singleShot(0, this, [] { ShowInfo(1021); });
    }
}

} // namespace velmor
