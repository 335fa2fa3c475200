// Walking the game record: which ply a take-back, a replay or a click on the moves list
// goes to, where the list's cursor stands, and the square size of a variation window. Plain
// arithmetic over the record's ply numbers, so the window only carries the answers out.
#pragma once

#include "game/gamemodes.h"
#include "notation/gamerecord.h"
#include "notation/movelistrows.h"

#include <optional>
#include <string>
#include <vector>

namespace velmor {

// Against the computer the user takes back and replays whole turns: the computer's reply
// with the user's move.
constexpr bool AgainstComputer(TGameMode mode, TPlayers players) {
    return mode == gmPlay && (players == plPlayWhite || players == plPlayBlack);
}

// The target ply of a jump (the position shown is then the one before it) that takes back
// up to `plies` plies (1 or 2), or replays up to `plies` plies; fewer when fewer are there,
// none when nothing can be taken back or replayed.
std::optional<int> UndoTarget(const GameRecord& record, int plies);
std::optional<int> RedoTarget(const GameRecord& record, int plies);

// The moves list: row r shows the move number r + FirstPly div 2 + 1, column 1 White's ply
// and column 2 Black's.
struct TGridCell {
    int Row = 0;
    int Column = 1;
};
// The ply a cell shows.
int GridCellPly(const GameRecord& record, int row, int column);
// Only ply cells up to the one after the last entry are taken.
bool GridCellSelectable(const GameRecord& record, int row, int column);
// The cell of the ply to be played next, and the rows needed to show it.
TGridCell GridCursorCell(const GameRecord& record);
// Where a click on a cell jumps: the position before that ply, the final position for a
// cell after the last move; none for a cell that cannot be taken.
std::optional<int> GridClickTarget(const GameRecord& record, int row, int column);

// Where a click on a cell of the moves list over the tree goes. A move on the line shown is
// walked to as in the grid above (Target: the position before it, the final position for
// the cell after the main line). Any other node has its line shown, standing before it
// (Node, Before), so the list's cursor stays on the move clicked; the cell after the main
// line, while a variation is shown, goes back to the main line's final position. None for
// a cell that cannot be taken.
struct TListClick {
    std::optional<int> Target;
    uint32_t Node = 0;
    bool Before = false;
};
std::optional<TListClick> ListClickTarget(const GameRecord& record, const TMoveListCell& cell);

// A click on the moves list or the evaluation graph walks the record only while the game is
// stopped, analysed or played, not in auto play and not once a clock has run out.
bool ClickWalksRecord(TGameMode mode, TPlayers players, bool timeExpired);
// Where a click on ply `ply` of the evaluation graph jumps: the position after it (so before
// the next ply); none for a ply outside the game or the one shown.
std::optional<int> GraphClickTarget(const GameRecord& record, int ply);

// The ply whose variation the variation commands act on: the move the list's cursor stands
// on (the one to be played next), or the ply made last at the end of the line shown.
int ListCursorPly(const GameRecord& record);

// The square size of a variation window: half-way from the present one to 20 pixels, in
// steps of four.
int VariationSquareSize(int squareSize);
// The switches that start a variation window on the ply to be played next.
std::vector<std::string> VariationArguments(int nextPly, int squareSize);

} // namespace velmor
