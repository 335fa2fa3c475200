// The Variation command.
#include "window/variationcommand.h"

#include "board/geometry.h"
#include "game/history.h"
#include "game/modelsaving.h"
#include "window/qtclipboard.h"

#include <QApplication>
#include <QCoreApplication>
#include <utility>

namespace velmor {

TVariationCommand::TVariationCommand(TGameModel& model, const TSettingsRecord& settings,
                                     const TStatusPanel& panel, TVariationWindow window)
    : model(model), settings(settings), panel(panel), window(std::move(window)) {}

void TVariationCommand::Open() {
    window.Guard([this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // 1. The game as PGN on the clipboard, where the new window reads it, with the line
        //    shown as its main line: the new window goes to its ply along that line.
        model.SetCurrentComment(panel.CommentMemo->toPlainText().toStdString());
        InstallClipboard();
        GameText text;
        text.BeginWrite("");
        TSaveExtras extras;
        extras.ShownLineAsMain = true;
        WriteGame(text, model, gwPGN, extras);
        text.EndWrite();
        // 2. The program itself, on the ply to be played next, with a smaller board: not so
        //    small, though, that the comment of the move it opens on finds no room beside it.
        TSettingsRecord variation = settings;
        variation.SquareSize = VariationSquareSize(settings.SquareSize);
        if (settings.ShowComment && settings.ShowStatus && !model.CurrentComment().empty())
            while (variation.SquareSize < settings.SquareSize &&
                   BoardAreaHeight(variation) < panel.WorkingPanelRoom())
                variation.SquareSize += 4;
        const QStringList arguments = {QStringLiteral("/V%1").arg(model.Record().CurrentPly + 1),
                                       QStringLiteral("/B%1").arg(variation.SquareSize)};
        window.StartProgram(QCoreApplication::applicationFilePath(), arguments);
        QApplication::restoreOverrideCursor();
    });
}

} // namespace velmor
