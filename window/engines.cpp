// Other programs' engines in the main window: the Engines dialog, the opponent it chose
// given to the game model as the player of the computer's side, and the working display
// while such an engine searches (what the model's player reports from the engine).
#include "window/chessform.h"

#include "dialogs/enginesdlg.h"
#include "game/uciplayer.h"
#include "settings/enginelist.h"
#include "settings/language.h"
#include "settings/messages.h"

#include <QLabel>
#include <cstdlib>

namespace velmor {

namespace {

// Debian installs its engines under /usr/games, which is not always on the search path.
std::string EngineSearchPath() {
    const char* path = std::getenv("PATH");
    return std::string(path ? path : "") + ":/usr/games";
}

} // namespace

void TChessForm::ApplyOpponent() {
    const TEngineChoice choice = LoadEngineChoice();
    const TEngineEntry* entry = FindEngineEntry(choice, choice.Opponent);
    std::shared_ptr<TPlayer> player;
    if (entry) {
        TUciEngineSetup setup;
        setup.Name = entry->Name;
        setup.Command = EngineArgumentList(*entry);
        setup.Folder = entry->Folder;
        setup.Options = EngineOptionList(*entry);
        player = std::make_shared<TUciPlayer>(std::move(setup));
    }
    // One program plays whichever side the computer has.
    model.SetPlayer(White, player);
    model.SetPlayer(Black, player);
    model.NamePlayers();
}

void TChessForm::Engines1Click() {
    Guarded([this] {
        model.DoAutoFreeze();
        TEnginesDlg dialog(LoadEngineChoice(), FindEnginesOnPath(EngineSearchPath()), this);
        if (ModalDialogRunner(dialog) == QDialog::Accepted) {
            SaveEngineChoice(dialog.Choice());
            ApplyOpponent();
            // A search of the engine just replaced starts afresh with the new one.
            if (model.ComputersTurn() && model.EngineState() != esThinking)
                model.StartComputerMove();
        }
        model.UndoAutoFreeze();
    });
}

bool TChessForm::ShowPlayerWorking() {
    if (model.Thinker().BuiltIn() || model.EngineState() != esThinking) return false;
    const TSearchWorking working = model.Thinker().Working();
    status->SearchLabel->setText(QString::fromStdString(MessageText(2071)));
    std::string valueText;
    if (working.Depth > 0 || working.Nodes > 0) {
        valueText = MessageTextFormatted(2091, working.Value);
        valueText += "   " + MessageTextFormatted(2092, static_cast<int>(working.Nodes / 1000));
    }
    status->ValueLabel->setText(QString::fromStdString(valueText));
    std::string moves;
    for (const std::string& move : working.Line) moves += move + " ";
    status->BestLineLabel->setText(
        moves.empty() ? QString() : QString::fromStdString(MessageTextFormatted(2093, moves)));
    return true;
}

} // namespace velmor
