// The commands of the menus and tool buttons that play, analyse, stop, resign and offer
// draws. Every handler runs behind the busy guard; the game model decides.
#include "window/chessform.h"

#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QAction>

namespace velmor {

void TChessForm::Exit1Click() {
    close();
}

void TChessForm::AutoPlay1Click() {
    Guarded([this] { SetGamePlay(plAutoPlay); });
}

void TChessForm::PlayWhite1Click() {
    Guarded([this] { SetGamePlay(plPlayWhite); });
}

void TChessForm::PlayBlack1Click() {
    Guarded([this] { SetGamePlay(plPlayBlack); });
}

void TChessForm::TwoPlayer1Click() {
    Guarded([this] { SetGamePlay(plTwoPlayer); });
}

void TChessForm::Analyse1Click() {
    Guarded([this] { model.Analyse(); });
}

void TChessForm::ComputerMove1Click() {
    Guarded([this] { model.ComputerMove(); });
}

void TChessForm::Hint1Click() {
    Guarded([this] { model.Hint(); });
}

void TChessForm::Stop1Click() {
    // A replay or a jump is cut short even while its command is running.
    if (historyCommands->Jumping() && model.GameMode() == gmStopped) {
        model.SetGameMode(gmQuiet);
        return;
    }
    if (model.GameMode() == gmReplay || model.GameMode() == gmStopped) {
        model.Stop();
        return;
    }
    Guarded([this] { model.Stop(); });
}

void TChessForm::Resign1Click() {
    Guarded([this] { model.Resign(); });
}

void TChessForm::OfferDraw1Click() {
    Guarded([this] {
        if (model.OfferDraw() == TDrawAnswer::daRefused) ShowInfo(1024);
    });
}

void TChessForm::EnableStop(bool enabled) {
    if (commandItems.Stop1) commandItems.Stop1->setEnabled(enabled);
}

} // namespace velmor
