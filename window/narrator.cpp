// The narration box and the position line of the status column.
#include "window/narrator.h"

#include "gamefiles/gameinfo.h"
#include "notation/narration.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace velmor {

TNarrator::TNarrator(const TGameModel& model, const TSettingsRecord& settings,
                     QPlainTextEdit& narrationMemo, QPlainTextEdit& layoutMemo,
                     const TSpokenLog& spoken)
    : model(model), settings(settings), narrationMemo(narrationMemo), layoutMemo(layoutMemo),
      spoken(spoken) {}

void TNarrator::Narrate() {
    // 1. The position shown with the cached move lists of both sides.
    NarrationPosition position;
    position.Board = model.CurrentBoard();
    position.Info = model.CurrentInfo();
    position.LegalMoves = model.LegalMoves();
    position.OpponentMoves = model.OpponentMoves();
    position.SideToMove = model.BoardSideToMove();
    position.StartIsStandard = model.StartIsStandard();
    position.FirstPly = model.Record().FirstPly;
    position.CurrentPly = model.Record().CurrentPly;
    position.GameOver = model.GameOver();
    position.ShowECO = settings.ShowECO;
    position.Opening = model.Info()[giOpening];
    position.Fen = model.PositionFEN();
    const Narration narration = velmor::Narrate(position);

    // 2. The box shows its scroll bar only when the text does not fit: with the caret at
    //    the end, a box that had to scroll no longer shows its first line.
    QPlainTextEdit* memo = &narrationMemo;
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setPlainText(QString::fromStdString(narration.Text()));
    memo->moveCursor(QTextCursor::End);
    memo->ensureCursorVisible();
    const bool overflows = memo->verticalScrollBar()->value() > 0;
    memo->setVerticalScrollBarPolicy(overflows ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // 3. The caret back at the start, so the first lines show.
    memo->moveCursor(QTextCursor::Start);
    memo->ensureCursorVisible();

    layoutMemo.setPlainText(QString::fromStdString(narration.Layout));
}

} // namespace velmor
