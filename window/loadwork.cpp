// The window's work put off while a game file is read without its replay, and the one
// catch-up that does it: the board drawn afresh from the game's position, the tray, the
// arrow of the last move, the moves list, the opening's name and the board check.
#include "window/chessform.h"

namespace velmor {

bool TChessForm::LoadWorkDeferred() const {
    return loadWork.Reading && !loadWork.CatchingUp && model.GameMode() <= gmQuiet;
}

bool TChessForm::DeferLoadWork(bool TLoadWork::*what) {
    if (LoadWorkDeferred()) {
        loadWork.*what = true;
        return true;
    }
    // A load that turned into a replay, or a game the file decided: the window shows what
    // was put off before it goes on.
    CatchUpLoad();
    return false;
}

void TChessForm::CatchUpLoad() {
    if (!loadWork.Reading || loadWork.CatchingUp) return;
    // 1. What was noted; the events of the catch-up itself do their work at once.
    const TLoadWork pending = loadWork;
    loadWork = TLoadWork{};
    loadWork.Reading = true;
    loadWork.CatchingUp = true;
    // 2. The sprites, the tray and the arrow follow the game's position.
    if (pending.Board) {
        boardView->RedrawBoard();
        boardView->RedrawTaken(true);
    }
    if (pending.MarkerChanged && pending.MarkerShown)
        boardView->UpdateMarkerLine({pending.MarkerMove.FromFile, pending.MarkerMove.FromRank},
                                    {pending.MarkerMove.ToFile, pending.MarkerMove.ToRank});
    else if (pending.MarkerChanged)
        boardView->HideMarkerLine();
    // 3. The moves list's rows and its cursor, then the rest.
    if (pending.MovesList) {
        RecordChanged();
        CurrentPlyChanged();
    }
    model.NameOpening();
    if (pending.Busy) BusyEnded();
    if (pending.Check) CheckBoard();
    loadWork.CatchingUp = false;
}

} // namespace velmor
