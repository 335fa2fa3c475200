// THistoryCommands: walking the game record from the window. One ply, one turn or the whole
// game back and forward, jumps with their pauses and the Stop that cuts them short, the replay
// of the last move, promoting and deleting a variation, and the moves list's cursor and the
// clicks on it and on the evaluation graph. The model moves the cursor and decides where a
// walk lands (game/history.h); the controller carries it out on the board and the list.
#pragma once

#include "board/boardview.h"
#include "game/gamemodel.h"
#include "settings/settingsrecord.h"
#include "widgets/evalgraph.h"
#include "window/movelistgrid.h"

#include <cstdint>
#include <functional>

namespace velmor {

// What only the window does for a walk through the record.
struct THistoryWindow {
    // Runs a command unless another one is at work, and brings the window up to date after.
    std::function<void(const std::function<void()>&)> Guard;
    // The engine refused to take back (undo) or replay a ply: its item goes grey.
    std::function<void(bool undo)> StepRefused;
    // Stop is offered for the length of a jump.
    std::function<void(bool enabled)> EnableStop;
    // The program is closing: a jump ends where it stands.
    std::function<bool()> Closing;
    // The pause between the plies of a jump that shows them.
    std::function<void()> Pause;
    // The comment being written lands on its ply; the memo shows the comment of the ply made
    // last.
    std::function<void()> StoreComment;
    std::function<void()> ShowCurrentComment;
    // The turn display and the items that follow the turn, and the items whose rules follow the
    // list's cursor (Promote and Delete Variation).
    std::function<void()> TurnStatus;
    std::function<void()> TurnMenus;
    std::function<void()> CommandRules;
    // The move reached is said.
    std::function<void()> AnnounceLast;
    // The board drawn and a short look at it before a replayed move is made again.
    std::function<void()> ReplayWait;
};

class THistoryCommands {
public:
    THistoryCommands(TGameModel& model, const TSettingsRecord& settings, TBoardView& board,
                     TMoveListGrid& grid, TEvalGraph& graph, THistoryWindow window);

    // One ply back or forward through the record; false when nothing moved (an engine that
    // refuses disables Undo or Redo).
    bool UndoMove();
    bool RedoMove();
    // Shows the position before ply target; fast jumps without pauses or drawing.
    void GotoMove(int target, bool fast);
    // Shows another line of the tree at a node: the position after it, or before it.
    void GotoNode(uint32_t id, bool before);
    // A jump's frame around its walk (given the pause between plies and the mode before).
    void Jump(bool fast, const std::function<void(const std::function<bool()>&, TGameMode)>& walk);
    // A jump is running: Stop then only removes its pauses.
    bool Jumping() const { return jumping; }

    // The Move menu: a ply (a turn against the computer), a turn, or the whole game back and
    // forward, and the last move made again.
    void Undo();
    void Redo();
    void UndoTurn();
    void RedoTurn();
    void UndoAll();
    void RedoAll();
    void Replay();
    // The variation of the move the list's cursor stands on becomes the line it branches
    // from, or goes.
    void PromoteVariation();
    void DeleteVariation();

    // The moves list: the cursor follows CurrentPly; a click on a cell jumps there, as a click
    // on a ply of the evaluation graph does.
    void FocusGrid();
    bool GridSelectCell(int column, int row) const;
    void GridMouseUp(int row, int column);
    void GraphClick(int ply);

private:
    TGameModel& model;
    const GameRecord& game;
    const TSettingsRecord& settings;
    TBoardView& board;
    TMoveListGrid& grid;
    TEvalGraph& graph;
    THistoryWindow window;
    bool jumping = false;
};

} // namespace velmor
