// A second window on the game: the game goes to the clipboard as PGN, and a copy of the
// program starts on it with a smaller board, showing the position reached here.
#include "control/chessform.h"

#include "game/history.h"
#include "settings/settingsrecord.h"

#include <QApplication>
#include <QCoreApplication>

namespace velmor {

void TChessForm::Variation1Click() {
    Guarded([this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // 1. The game as PGN on the clipboard, where the new window reads it.
        CopyGame1Click();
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
