// The openings on the main window: the openings dialog whose chosen line is played on the
// board as typed moves.
#include "window/chessform.h"

#include "dialogs/openingsdlg.h"
#include "help/help.h"
#include "notation/openings.h"
#include "settings/settingsrecord.h"

#include <QDialog>

namespace velmor {

TOpeningsDlg& TChessForm::OpeningsDialog() {
    if (!openingsDialog) {
        openingsDialog = std::make_unique<TOpeningsDlg>(TStatusPanel::RowHeight, this);
        connect(openingsDialog.get(), &TOpeningsDlg::HelpRequested, this,
                [this](int topic) { ShowHelpTopic(topic, this); });
    }
    return *openingsDialog;
}

void TChessForm::Opening1Click() {
    // 1. The clocks pause for the whole command.
    model.DoAutoFreeze();
    // 2. The dialog; nothing when it is cancelled.
    TOpeningsDlg& dialog = OpeningsDialog();
    if (ModalDialogRunner(dialog) != QDialog::Accepted) {
        model.UndoAutoFreeze();
        return;
    }
    // 3. Two players while the moves go in, so the engine does not answer them.
    const TPlayers players = model.Players();
    model.SetPlayers(plTwoPlayer);
    model.StartupGame();
    // 4. Each move as though typed, up to the first one the position refuses.
    for (const std::string& word : OpeningMoveWords(dialog.ChosenMoves())) {
        if (model.GameOver() || !EnterMove(word)) break;
        if (!SettingsRecord.FastRedo) WaitAndRefresh(SettingsRecord.MoveDelay * 500);
    }
    // 5. The players as they were; the engine takes its turn if it now has one.
    model.SetPlayers(players);
    UpdateModeStatus();
    model.UndoAutoFreeze();
    if (model.ComputersTurn()) model.StartNextMove();
}

} // namespace velmor
