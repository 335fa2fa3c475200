// Find Position: the games of a library that reach the position on the board, shown in the
// select dialog with the ply of each; the one chosen opens at that ply.
#include "window/chessform.h"
#include "window/longworkdialog.h"

#include "dialogs/selectdlg.h"
#include "game/positionsearch.h"
#include "settings/language.h"
#include "settings/messages.h"

#include <QCheckBox>
#include <QLabel>

namespace velmor {

void TChessForm::FindPosition1Click() {
    Guarded([this] {
        TPositionKey key;
        if (!PositionKeyOfFen(model.PositionFEN(), key)) return;
        TFileCommands& files = *fileCommands;
        TGameLibrary& library = files.Library();
        // 1. The library the game came from, or one the user chooses.
        std::string fileName = files.LibraryGameFile();
        if (fileName.empty()) fileName = files.RunFileDialog(false);
        if (fileName.empty()) return;
        if (library.Open(fileName, TWindowLongWork(this, MessageTextFormatted(1170, fileName),
                                                   [this] { return closing; })) != loLoaded)
            return;
        // 2. Every game replayed, on all cores, while the window goes on; Cancel stops it.
        std::vector<TPositionMatch> matches;
        bool stopped = false;
        TWindowLongWork(this, MessageTextFormatted(1171, fileName), [this] {
            return closing;
        }).Run([&](const TProgress& progress) {
            matches = FindPosition(library, key, 0, [&](uint64_t done, uint64_t total) {
                stopped = !progress(done, total);
                return !stopped;
            });
            return !stopped;
        });
        if (stopped) {
            if (!files.KeepLibrary()) library.Close();
            return;
        }
        if (matches.empty()) {
            if (!files.KeepLibrary()) library.Close();
            ShowInfo(1141, fileName);
            return;
        }
        // 3. The games found, with the ply where the position stands.
        TSelectDlg dialog(this);
        dialog.setWindowTitle(QString::fromStdString(MessageText(1142)));
        dialog.Heading->setText(QString::fromStdString(MessageTextFormatted(1143, fileName)));
        dialog.SetTable(MatchRows(library, matches));
        dialog.KeepBox->setChecked(files.KeepLibrary());
        const bool chosen = ModalDialogRunner(dialog) == QDialog::Accepted;
        files.SetKeepLibrary(dialog.KeepBox->isChecked());
        const int index = dialog.Selected();
        const int ply = dialog.SelectedPly();
        if (!chosen || index < 0 || ply < 0 || !OkToCloseForm()) {
            if (!files.KeepLibrary()) library.Close();
            return;
        }
        // 4. The game opens, then walks to the ply.
        if (!files.OpenLibraryGame(fileName, static_cast<size_t>(index))) return;
        historyCommands->GotoMove(game.FirstPly + ply, false);
    });
}

} // namespace velmor
