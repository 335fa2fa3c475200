// A second window on the game: the game goes to the clipboard as PGN, and a copy of the
// program starts on it with a smaller board, showing the position reached here.
#include "window/chessform.h"
#include "window/qtclipboard.h"

#include "board/geometry.h"
#include "game/history.h"
#include "game/modelsaving.h"
#include "settings/settingsrecord.h"
#include "window/statuspanel.h"

#include <QApplication>
#include <QCoreApplication>

namespace velmor {

void TChessForm::Variation1Click() {
    Guarded([this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // 1. The game as PGN on the clipboard, where the new window reads it, with the line
        //    shown as its main line: the new window goes to its ply along that line.
        model.SetCurrentComment(status->CommentMemo->toPlainText().toStdString());
        InstallClipboard();
        GameText text;
        text.BeginWrite("");
        TSaveExtras extras;
        extras.ShownLineAsMain = true;
        WriteGame(text, model, gwPGN, extras);
        text.EndWrite();
        // 2. The program itself, on the ply to be played next, with a smaller board: not so
        //    small, though, that the comment of the move it opens on finds no room beside it.
        TSettingsRecord variation = SettingsRecord;
        variation.SquareSize = VariationSquareSize(SettingsRecord.SquareSize);
        if (SettingsRecord.ShowComment && SettingsRecord.ShowStatus &&
            !model.CurrentComment().empty())
            while (variation.SquareSize < SettingsRecord.SquareSize &&
                   BoardAreaHeight(variation) < status->WorkingPanelRoom())
                variation.SquareSize += 4;
        const QStringList arguments = {QStringLiteral("/V%1").arg(game.CurrentPly + 1),
                                       QStringLiteral("/B%1").arg(variation.SquareSize)};
        StartProgram(QCoreApplication::applicationFilePath(), arguments);
        QApplication::restoreOverrideCursor();
    });
}

} // namespace velmor
