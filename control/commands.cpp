// The commands of the menus and tool buttons that play, analyse, stop, resign and offer
// draws, and the new game. Every handler runs behind the busy guard.
#include "control/chessform.h"

#include "engine/interface.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

namespace velmor {

void TChessForm::New1Click() {
    Guarded([this] {
        if (!OkToCloseForm()) return;
        SetGameName("");
        RestartGame(0);
        boardView->CancelClickMove();
        InitAndRedrawGame(nullptr, nullptr);
        UpdateTurnStatus();
    });
}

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
    Guarded([this] {
        SetGameMode(gmAnalyse);
        SetStrength();
        StopThinking();
        StartComputerMove();
    });
}

void TChessForm::ComputerMove1Click() {
    Guarded([this] {
        // From a stopped game the user gets the side that moves second.
        if (gameMode == gmStopped && players != plTwoPlayer)
            players = static_cast<uint8_t>(plPlayBlack - (game.FirstPly & 1));
        DoComputerMove();
    });
}

void TChessForm::Hint1Click() {
    Guarded([this] {
        SetGameMode(gmHint);
        DoComputerMove();
    });
}

void TChessForm::Stop1Click() {
    if (gameMode == gmReplay) {
        // A replay finishes without its pauses.
        gameMode = gmQuiet;
        return;
    }
    if (gameMode == gmStopped) return;
    Guarded([this] {
        if (gameMode == gmAnalyse) {
            // The search is abandoned, not played.
            StopThinking();
            StopAnalyseMode();
        } else if (GetEngineState() == esThinking) {
            ForceMove();
            // The user takes over the side that moves after the computer's forced move.
            if (players == plAutoPlay) players = SideToMove() == Black ? plPlayWhite : plPlayBlack;
        }
        EnableStop(false);
        UpdateModeStatus();
    });
}

void TChessForm::Resign1Click() {
    Guarded([this] { StartupAndEnterMove("Resign"); });
}

void TChessForm::OfferDraw1Click() {
    Guarded([this] {
        StartupGame();
        if (ComputerRefusesDraw())
            ShowInfo(1024);
        else
            EnterMove("Draw");
    });
}

void TChessForm::EnableStop(bool enabled) {
    Action("Stop1")->setEnabled(enabled);
}

} // namespace velmor
