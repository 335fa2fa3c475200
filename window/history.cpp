// Walking the game record from the window: one ply, one turn or the whole game back and
// forward, jumps with their pauses and the Stop that cuts them short, the replay of the last
// move, and the moves list's cursor and clicks. The model moves the cursor; the window
// shows it.
#include "window/chessform.h"

#include "board/delay.h"
#include "game/history.h"
#include "settings/settingsrecord.h"
#include "speech/speech.h"
#include "window/movelistgrid.h"
#include "window/statuspanel.h"

#include <QAction>
#include <QWidget>
#include <functional>

namespace velmor {

namespace {

bool PlayingMode(TGameMode mode) {
    return mode == gmStopped || mode == gmAnalyse || mode == gmPlay;
}

} // namespace

bool TChessForm::UndoMove() {
    if (game.CurrentPly < game.FirstPly) return false;
    if (model.UndoMove()) return true;
    commandItems.Undo1->setEnabled(false);
    return false;
}

bool TChessForm::RedoMove() {
    if (game.CurrentPly + 1 >= game.EndPly) return false;
    if (model.RedoMove()) return true;
    commandItems.Redo1->setEnabled(false);
    return false;
}

void TChessForm::GotoMove(int target, bool fast) {
    Jump(fast, [this, target, fast](const std::function<bool()>& pause, TGameMode saved) {
        // 3. Back to the ply before the target.
        while (target <= game.CurrentPly && UndoMove())
            if (target <= game.CurrentPly && !pause()) break;
        // 4. and 5. Forward to it.
        if (fast)
            model.SetGameMode(gmSilent);
        else if (SettingsRecord.FastRedo)
            model.SetGameMode(gmQuiet);
        else if (model.GameMode() != saved)
            model.SetGameMode(saved);
        while (!closing && game.CurrentPly < target - 1 && RedoMove())
            if (game.CurrentPly < target - 1 && !pause()) break;
    });
}

void TChessForm::GotoNode(uint32_t id, bool before) {
    // Another line of the tree: the model walks there at once, the way a fast jump does.
    Jump(true, [this, id, before](const std::function<bool()>&, TGameMode) {
        if (model.JumpToNode(id) && before) model.UndoMove();
    });
}

void TChessForm::Jump(bool fast,
                      const std::function<void(const std::function<bool()>&, TGameMode)>& walk) {
    // 1. The game goes on from where the jump ends; Stop may cut the pauses short.
    const TGameMode saved = model.GameMode();
    const int startPly = game.CurrentPly;
    model.ReactivateGame();
    EnableStop(true);
    jumping = true;
    // A pause between plies, in the modes that show them; false once the program closes.
    const std::function<bool()> pause = [this] {
        if (model.GameMode() >= gmReplay && ReplayPause) ReplayPause();
        return !closing;
    };
    // 2. A fast jump draws nothing until it is done.
    if (fast) {
        StoreComment();
        model.SetGameMode(gmSilent);
    } else if (SettingsRecord.FastUndo) {
        model.SetGameMode(gmQuiet);
    }
    // 3. to 5. The plies back and forward.
    walk(pause, saved);
    // 6. The board as it stands now.
    if (fast) {
        FocusGrid();
        boardView->RedrawBoard();
        boardView->RedrawTaken(true);
    } else {
        boardView->UpdatePieces();
    }
    // 7. The mode the game had, and its state reported once.
    if (model.GameMode() != saved) model.SetGameMode(saved);
    const TGameMode mode = model.GameMode();
    if (mode > gmReplay && mode != gmHint) {
        UpdateTurnStatus();
        model.ReportGameState(rlRetract);
        UpdateTurnMenus();
    }
    // 8. Play goes on, once the ply reached has been said where the plies on the way would
    //    have been.
    EnableStop(false);
    jumping = false;
    if (!fast && !SettingsRecord.FastRedo && game.CurrentPly > startPly) speech->AnnounceLast();
    if (mode == gmStopped) return;
    if (model.ComputersTurn())
        model.StartNextMove();
    else
        model.SetActiveTimer();
}

void TChessForm::Undo1Click() {
    Guarded([this] {
        const int plies = AgainstComputer(model.GameMode(), model.Players()) ? 2 : 1;
        if (const auto target = UndoTarget(game, plies)) GotoMove(*target, false);
    });
}

void TChessForm::Redo1Click() {
    Guarded([this] {
        const int plies = AgainstComputer(model.GameMode(), model.Players()) ? 2 : 1;
        if (const auto target = RedoTarget(game, plies)) GotoMove(*target, false);
    });
}

void TChessForm::Undo2Click() {
    Guarded([this] {
        if (const auto target = UndoTarget(game, 2)) GotoMove(*target, false);
    });
}

void TChessForm::Redo2Click() {
    Guarded([this] {
        if (const auto target = RedoTarget(game, 2)) GotoMove(*target, false);
    });
}

void TChessForm::UndoAll1Click() {
    Guarded([this] { GotoMove(game.FirstPly, false); });
}

void TChessForm::RedoAll1Click() {
    Guarded([this] { GotoMove(game.EndPly, false); });
}

void TChessForm::Replay1Click() {
    Guarded([this] {
        if (game.CurrentPly < game.FirstPly) return;
        // The last move is taken back at once and made again with its animation.
        const TGameMode saved = model.GameMode();
        model.ReactivateGame();
        model.SetGameMode(gmQuiet);
        UndoMove();
        model.SetGameMode(saved);
        repaint();
        WaitAndRefresh(350);
        RedoMove();
        if (model.GameMode() != gmStopped) model.StartNextMove();
    });
}

void TChessForm::FocusGrid() {
    // 1. and 2. The cursor stands before the ply to be played next.
    status->DrawGrid->FocusGrid();
    status->EvalGraph->SetMarkedPly(game.CurrentPly);
    // Promote and Delete Variation follow the line the cursor stands on.
    ApplyCommandRules();
    // 3. The memo holds the comment of the ply made last.
    const std::string& comment = model.CurrentComment();
    status->CommentMemo->setPlainText(QString::fromStdString(comment));
    if (SettingsRecord.ShowComment && !comment.empty())
        ShowCommentMemo();
    else
        HideCommentMemo();
}

bool TChessForm::GridSelectCell(int column, int row) const {
    const TMoveListCell* cell = status->DrawGrid->Cell(row, column);
    return cell && cell->Selectable();
}

void TChessForm::DrawGridMouseUp(int row, int column) {
    Guarded([this, row, column] {
        const TGameMode mode = model.GameMode();
        if (!PlayingMode(mode) || model.Players() == plAutoPlay || model.TimeExpired()) return;
        const TMoveListCell* cell = status->DrawGrid->Cell(row, column);
        const auto click = cell ? ListClickTarget(game, *cell) : std::nullopt;
        if (!click) return;
        if (click->Target)
            GotoMove(*click->Target, false);
        else
            GotoNode(click->Node, click->Before);
    });
    // The cursor goes back to the ply to be played next whatever the click chose.
    status->DrawGrid->FocusGrid();
}

void TChessForm::EvalGraphClick(int ply) {
    Guarded([this, ply] {
        const TGameMode mode = model.GameMode();
        if (!PlayingMode(mode) || model.Players() == plAutoPlay || model.TimeExpired()) return;
        // The position after the ply clicked: the jump ends before its target.
        if (ply + 1 >= game.FirstPly && ply < game.EndPly && ply != game.CurrentPly)
            GotoMove(ply + 1, false);
    });
    status->DrawGrid->FocusGrid();
}

} // namespace velmor
