// The arithmetic of walking the record, the model's own take-back and replay of one
// recorded ply, and its walks through the tree.
#include "game/history.h"

#include <algorithm>

#include "engine/interface.h"
#include "game/gamemodel.h"
#include "notation/movelist.h"
#include "notation/movetext.h"
#include "notation/notationsettings.h"

namespace velmor {

std::optional<int> UndoTarget(const GameRecord& record, int plies) {
    if (plies >= 2 && record.CurrentPly >= record.FirstPly + 1) return record.CurrentPly - 1;
    if (record.CurrentPly >= record.FirstPly) return record.CurrentPly;
    return std::nullopt;
}

std::optional<int> RedoTarget(const GameRecord& record, int plies) {
    if (plies >= 2 && record.EndPly - 3 >= record.CurrentPly) return record.CurrentPly + 3;
    if (record.EndPly - 2 >= record.CurrentPly) return record.CurrentPly + 2;
    return std::nullopt;
}

int GridCellPly(const GameRecord& record, int row, int column) {
    return (row + record.FirstPly / 2) * 2 + column - 1;
}

bool GridCellSelectable(const GameRecord& record, int row, int column) {
    // A game that starts with Black leaves White's first cell standing before it: it shows
    // the start position like the cell of the first ply.
    return (column == 1 || column == 2) && row >= 0 &&
           GridCellPly(record, row, column) <= record.EndPly;
}

TGridCell GridCursorCell(const GameRecord& record) {
    const int rows = (record.CurrentPly + 3) / 2 - record.FirstPly / 2;
    return {std::max(rows - 1, 0), ((record.CurrentPly + 1) & 1) + 1};
}

std::optional<int> GridClickTarget(const GameRecord& record, int row, int column) {
    if (!GridCellSelectable(record, row, column)) return std::nullopt;
    const int ply = GridCellPly(record, row, column);
    return ply > record.EndPly ? record.EndPly : std::max(ply, record.FirstPly);
}

std::optional<TListClick> ListClickTarget(const GameRecord& record, const TMoveListCell& cell) {
    if (!cell.Selectable()) return std::nullopt;
    TListClick click;
    if (cell.Shown) {
        click.Target = cell.AfterMainLine ? record.EndPly : std::max(cell.Ply, record.FirstPly);
        return click;
    }
    if (cell.AfterMainLine) {
        for (const TTreeItem& item : record.TreeItems())
            if (item.Depth == 0) click.Node = item.Id;
        return click;
    }
    click.Node = cell.Id;
    click.Before = true;
    return click;
}

bool ClickWalksRecord(TGameMode mode, TPlayers players, bool timeExpired) {
    const bool playing = mode == gmStopped || mode == gmAnalyse || mode == gmPlay;
    return playing && players != plAutoPlay && !timeExpired;
}

std::optional<int> GraphClickTarget(const GameRecord& record, int ply) {
    if (ply + 1 < record.FirstPly || ply >= record.EndPly || ply == record.CurrentPly)
        return std::nullopt;
    return ply + 1;
}

int ListCursorPly(const GameRecord& record) {
    return record.CurrentPly + 1 < record.EndPly ? record.CurrentPly + 1 : record.CurrentPly;
}

int VariationSquareSize(int squareSize) {
    return 4 * (5 + (squareSize / 4 - 5) / 2);
}

std::vector<std::string> VariationArguments(int nextPly, int squareSize) {
    return {"/V" + std::to_string(nextPly), "/B" + std::to_string(VariationSquareSize(squareSize))};
}

namespace {

bool IsPseudoMove(const TMoveInfo& move) {
    return IsResignationEntry(move) || IsDrawEntry(move);
}

} // namespace

bool TGameModel::UndoMove() {
    if (record.CurrentPly < record.FirstPly) return false;
    StopBuiltInSearch();
    const TGameEntry* entry = record.EntryOfPly(record.CurrentPly);
    if (entry) {
        const TMoveInfo move = entry->Move;
        // The engine's take-back answers true when it fails.
        if (IsPseudoMove(move) || !TakeBackMove(move)) {
            RetractMove(move);
            return true;
        }
    }
    Tell().Error(1011, PlyText(record, Notation(), record.CurrentPly));
    RefreshBoardCache();
    Tell().CheckBoard();
    return false;
}

bool TGameModel::RedoMove() {
    if (record.CurrentPly + 1 >= record.EndPly) return false;
    StopBuiltInSearch();
    const TGameEntry* entry = record.EntryOfPly(record.CurrentPly + 1);
    if (entry) {
        const TMoveInfo move = entry->Move;
        // The recorded move itself is made again: the record stays as it is, and no turn
        // starts in the middle of a jump.
        if (IsPseudoMove(move)) {
            ExecuteMove(move);
            return true;
        }
        const TSearchPosition before = SearchPosition();
        if (engine.EnterGameMove(move)) {
            FollowMove(before);
            ExecuteMove(move);
            return true;
        }
        Tell().Error(1015, MoveText(Notation(), move, SideToMove()));
    } else {
        Tell().Error(1015, "");
    }
    RefreshBoardCache();
    Tell().CheckBoard();
    return false;
}

bool TGameModel::JumpToNode(uint32_t id) {
    // 1. Where the node stands, and where the line shown must change to show it.
    int ply = record.FirstPly - 1;
    int branchPly = record.EndPly;
    if (id != 0 && !record.NodePlace(id, ply, branchPly)) return false;
    // 2. Back to before the change, then the node's line is the one shown.
    while (record.CurrentPly >= std::min(branchPly, ply + 1))
        if (!UndoMove()) return false;
    if (branchPly < record.EndPly) {
        record.ShowNode(id);
        Tell().RecordChanged();
    }
    // 3. Forward along it to the node.
    while (record.CurrentPly < ply)
        if (!RedoMove()) return false;
    return true;
}

bool TGameModel::PromoteVariation(int ply) {
    if (!record.PromoteLine(record.VariationStart(ply))) return false;
    gameModified = true;
    Tell().RecordChanged();
    return true;
}

bool TGameModel::DeleteVariation(int ply) {
    const int start = record.VariationStart(ply);
    if (start < 0) return false;
    while (record.CurrentPly >= start)
        if (!UndoMove()) return false;
    record.DeleteLine(start);
    gameModified = true;
    Tell().RecordChanged();
    Tell().CurrentPlyChanged();
    return true;
}

} // namespace velmor
