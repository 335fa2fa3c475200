// The end of the program's run time: the game ends and the window closes, whatever box is open.
#include "window/chessform.h"

#include "settings/messages.h"
#include "settings/settingsrecord.h"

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
