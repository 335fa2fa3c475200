// Whether a set-up position can start a game, decided on the position alone so that a
// position can be refused before the game in progress is given up for it.
#pragma once

#include "engine/types.h"

namespace velmor {

// 0 when a game can start from the board and its information with ply `firstPly` to move
// first; otherwise the number of the message that says why not: 1001 for the pieces
// (checked only when `validateBoard`), 1002 for an en-passant square without its pawn,
// 1003 for a half-move count beyond the plies before the start.
int PositionRefusal(const TBoardArray& board, const TPositionInfo& info, int firstPly,
                    bool validateBoard);

} // namespace velmor
