// The print commands and the tip of the day on the main window: the score sheet of the game
// with its information, the window's picture, the printer set-up and the tips dialog.
#include "window/chessform.h"

#include "dialogs/tipsdlg.h"
#include "gamefiles/gameinfo.h"
#include "print/printcommands.h"

#include <QLabel>
#include <QPixmap>

namespace velmor {

void TChessForm::PrintMoves1Click() {
    Guarded([this] {
        model.DoAutoFreeze();
        // The fields in the score sheet's order, then the tags the game brought along.
        TPrintGame printed;
        printed.Name = fileCommands->GameFileName();
        const TGameInfo& info = model.Info();
        for (const char* key : PrintedFieldKeys) {
            const int tag = GameInfoTagOf(key);
            if (tag >= 0) printed.Fields.emplace_back(key, info.Texts[static_cast<size_t>(tag)]);
        }
        for (const auto& tag : info.OtherTags) printed.Fields.push_back(tag);
        printed.Record = &game;
        model.GetStartPosition(printed.StartBoard, printed.StartInfo);
        PrintMoves(this, printed, SettingsRecord, ModalDialogRunner);
        model.UndoAutoFreeze();
    });
}

void TChessForm::PrintBoard1Click() {
    Guarded([this] {
        model.DoAutoFreeze();
        PrintBoard(
            this, [this] { return BoardPicture(); }, ModalDialogRunner);
        model.UndoAutoFreeze();
    });
}

QPixmap TChessForm::BoardPicture() {
    // The print dialog froze the game, and the panel that says so would cover the board.
    // Hidden and shown again before the screen is painted, it never flickers there.
    const bool covered = freezePanel->isVisible();
    freezePanel->hide();
    QPixmap picture = grab();
    if (covered) freezePanel->show();
    return picture;
}

void TChessForm::PrintSetup1Click() {
    model.DoAutoFreeze();
    PrintSetup(this);
    model.UndoAutoFreeze();
}

void TChessForm::TipoftheDay1Click() {
    model.DoAutoFreeze();
    TTipsDlg dialog(SettingsRecord, this);
    ModalDialogRunner(dialog);
    model.UndoAutoFreeze();
}

} // namespace velmor
