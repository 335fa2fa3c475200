// Walking the game record from the window.
#include "window/historycommands.h"

#include "game/history.h"

#include <utility>

namespace velmor {

THistoryCommands::THistoryCommands(TGameModel& model, const TSettingsRecord& settings,
                                   TBoardView& board, TMoveListGrid& grid, TEvalGraph& graph,
                                   THistoryWindow window)
    : model(model), game(model.Record()), settings(settings), board(board), grid(grid),
      graph(graph), window(std::move(window)) {}

bool THistoryCommands::UndoMove() {
    if (game.CurrentPly < game.FirstPly) return false;
    if (model.UndoMove()) return true;
    window.StepRefused(true);
    return false;
}

bool THistoryCommands::RedoMove() {
    if (game.CurrentPly + 1 >= game.EndPly) return false;
    if (model.RedoMove()) return true;
    window.StepRefused(false);
    return false;
}

void THistoryCommands::GotoMove(int target, bool fast) {
    Jump(fast, [this, target, fast](const std::function<bool()>& pause, TGameMode saved) {
        // 3. Back to the ply before the target.
        while (target <= game.CurrentPly && UndoMove())
            if (target <= game.CurrentPly && !pause()) break;
        // 4. and 5. Forward to it.
        if (fast)
            model.SetGameMode(gmSilent);
        else if (settings.FastRedo)
            model.SetGameMode(gmQuiet);
        else if (model.GameMode() != saved)
            model.SetGameMode(saved);
        while (!window.Closing() && game.CurrentPly < target - 1 && RedoMove())
            if (game.CurrentPly < target - 1 && !pause()) break;
    });
}

void THistoryCommands::GotoNode(uint32_t id, bool before) {
    // Another line of the tree: the model walks there at once, the way a fast jump does.
    Jump(true, [this, id, before](const std::function<bool()>&, TGameMode) {
        if (model.JumpToNode(id) && before) model.UndoMove();
    });
}

void THistoryCommands::Jump(
    bool fast, const std::function<void(const std::function<bool()>&, TGameMode)>& walk) {
    // 1. The game goes on from where the jump ends; Stop may cut the pauses short.
    const TGameMode saved = model.GameMode();
    const int startPly = game.CurrentPly;
    model.ReactivateGame();
    window.EnableStop(true);
    jumping = true;
    // A pause between plies, in the modes that show them; false once the program closes.
    const std::function<bool()> pause = [this] {
        if (model.GameMode() >= gmReplay) window.Pause();
        return !window.Closing();
    };
    // 2. A fast jump draws nothing until it is done.
    if (fast) {
        window.StoreComment();
        model.SetGameMode(gmSilent);
    } else if (settings.FastUndo) {
        model.SetGameMode(gmQuiet);
    }
    // 3. to 5. The plies back and forward.
    walk(pause, saved);
    // 6. The board as it stands now.
    if (fast) {
        FocusGrid();
        board.RedrawBoard();
        board.RedrawTaken(true);
    } else {
        board.UpdatePieces();
    }
    // 7. The mode the game had, and its state reported once.
    if (model.GameMode() != saved) model.SetGameMode(saved);
    const TGameMode mode = model.GameMode();
    if (mode > gmReplay && mode != gmHint) {
        window.TurnStatus();
        model.ReportGameState(rlRetract);
        window.TurnMenus();
    }
    // 8. Play goes on, once the ply reached has been said where the plies on the way would
    //    have been.
    window.EnableStop(false);
    jumping = false;
    if (!fast && !settings.FastRedo && game.CurrentPly > startPly) window.AnnounceLast();
    if (mode == gmStopped) return;
    if (model.ComputersTurn())
        model.StartNextMove();
    else
        model.SetActiveTimer();
}

void THistoryCommands::Undo() {
    window.Guard([this] {
        const int plies = AgainstComputer(model.GameMode(), model.Players()) ? 2 : 1;
        if (const auto target = UndoTarget(game, plies)) GotoMove(*target, false);
    });
}

void THistoryCommands::Redo() {
    window.Guard([this] {
        const int plies = AgainstComputer(model.GameMode(), model.Players()) ? 2 : 1;
        if (const auto target = RedoTarget(game, plies)) GotoMove(*target, false);
    });
}

void THistoryCommands::UndoTurn() {
    window.Guard([this] {
        if (const auto target = UndoTarget(game, 2)) GotoMove(*target, false);
    });
}

void THistoryCommands::RedoTurn() {
    window.Guard([this] {
        if (const auto target = RedoTarget(game, 2)) GotoMove(*target, false);
    });
}

void THistoryCommands::UndoAll() {
    window.Guard([this] { GotoMove(game.FirstPly, false); });
}

void THistoryCommands::RedoAll() {
    window.Guard([this] { GotoMove(game.EndPly, false); });
}

void THistoryCommands::Replay() {
    window.Guard([this] {
        if (game.CurrentPly < game.FirstPly) return;
        // The last move is taken back at once and made again with its animation.
        const TGameMode saved = model.GameMode();
        model.ReactivateGame();
        model.SetGameMode(gmQuiet);
        UndoMove();
        model.SetGameMode(saved);
        window.ReplayWait();
        RedoMove();
        if (model.GameMode() != gmStopped) model.StartNextMove();
    });
}

void THistoryCommands::PromoteVariation() {
    window.Guard([this] {
        window.StoreComment();
        if (model.PromoteVariation(ListCursorPly(game))) FocusGrid();
    });
}

void THistoryCommands::DeleteVariation() {
    // The board goes back to where the variation branched off, at once.
    window.Guard([this] {
        const int ply = ListCursorPly(game);
        Jump(true, [this, ply](const auto&, TGameMode) { model.DeleteVariation(ply); });
    });
}

void THistoryCommands::FocusGrid() {
    // 1. and 2. The cursor stands before the ply to be played next.
    grid.FocusGrid();
    graph.SetMarkedPly(game.CurrentPly);
    // Promote and Delete Variation follow the line the cursor stands on.
    window.CommandRules();
    // 3. The memo holds the comment of the ply made last.
    window.ShowCurrentComment();
}

bool THistoryCommands::GridSelectCell(int column, int row) const {
    const TMoveListCell* cell = grid.Cell(row, column);
    return cell && cell->Selectable();
}

void THistoryCommands::GridMouseUp(int row, int column) {
    window.Guard([this, row, column] {
        if (!ClickWalksRecord(model.GameMode(), model.Players(), model.TimeExpired())) return;
        const TMoveListCell* cell = grid.Cell(row, column);
        const auto click = cell ? ListClickTarget(game, *cell) : std::nullopt;
        if (!click) return;
        if (click->Target)
            GotoMove(*click->Target, false);
        else
            GotoNode(click->Node, click->Before);
    });
    // The cursor goes back to the ply to be played next whatever the click chose.
    grid.FocusGrid();
}

void THistoryCommands::GraphClick(int ply) {
    window.Guard([this, ply] {
        if (!ClickWalksRecord(model.GameMode(), model.Players(), model.TimeExpired())) return;
        if (const auto target = GraphClickTarget(game, ply)) GotoMove(*target, false);
    });
    grid.FocusGrid();
}

} // namespace velmor
