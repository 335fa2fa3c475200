// A second window on the game: the game goes to the clipboard as PGN, and a copy of the
// program starts on it with a smaller board, showing the position reached here.
#include "control/chessform.h"

#include "control/qtclipboard.h"
#include "game/history.h"
#include "game/modelsaving.h"
#include "settings/settingsrecord.h"

#include <QApplication>
#include <QCoreApplication>

namespace velmor {

void TChessForm::Variation1Click() {
    Guarded([this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // 1. The game as PGN on the clipboard, where the new window reads it.
        model.SetCurrentComment(status->CommentMemo->toPlainText().toStdString());
        InstallClipboard();
        GameText text;
        text.BeginWrite("");
        WriteGame(text, model, gwPGN, {});
        text.EndWrite();
        // 2. The program itself, on the ply to be played next, with a smaller board.
        QStringList arguments;
        for (const std::string& argument :
             VariationArguments(game.CurrentPly + 1, SettingsRecord.SquareSize))
            arguments << QString::fromStdString(argument);
        StartProgram(QCoreApplication::applicationFilePath(), arguments);
        QApplication::restoreOverrideCursor();
    });
}

} // namespace velmor
