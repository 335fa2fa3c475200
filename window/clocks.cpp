// The window's side of the chess clocks: the press by a click and its sound, the faces' layout, the
// freeze controls that follow the active clock, and the end of the program's run time.
#include "window/chessform.h"

#include "settings/messages.h"
#include "settings/settingsrecord.h"
#include "speech/speech.h"
#include "window/busyguard.h"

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

void TChessForm::FinishRunTime() {
    // The warning and any dialog still open go, and the last box goes by itself when nobody
    // is there to answer it.
    model.SetFreeze();
    DismissModalWidgets();
    QTimer::singleShot(FinishBoxMs, this, [] { DismissModalWidgets(); });
    ShowInfo(1022);
    model.SetGameOver(true);
    closing = true;
    close();
}

} // namespace velmor
