// FEN and EPD files, one position a line, and the position texts of a game: its start, the
// position on the board, and the EPD line with the game's operations.
#pragma once

#include "gamefiles/fen.h"
#include "gamefiles/gameinfo.h"
#include "gamefiles/gameloader.h"
#include "gamefiles/gametext.h"

#include <string>
#include <vector>

namespace velmor {

// The FEN of the position a game started from: Black to move when its first ply is odd.
std::string BoardStartFEN(const PositionText& start);
// The FEN of the position on the board after ply currentPly (FirstPly - 1 before any move).
std::string BoardCurrentFEN(const TBoardArray& board, const TPositionInfo& info, int currentPly);
// The EPD of that position with the comment box, the game information and whether the last
// reported state was a resignation.
std::string BoardCurrentEPD(const TBoardArray& board, const TPositionInfo& info, int currentPly,
                            const std::string& comment, const TGameInfo& gameInfo, bool resigned);

// A FEN or EPD file gets the position as one more line (after the lines an append keeps).
void SaveFEN(GameText& text, const TBoardArray& board, const TPositionInfo& info, int currentPly);
void SaveEPD(GameText& text, const TBoardArray& board, const TPositionInfo& info, int currentPly,
             const std::string& comment, const TGameInfo& gameInfo, bool resigned);

// "N. line" for every line of the text.
std::vector<std::string> PositionSelectList(const GameText& text);
// Start a game from line `selected`; false when there is no such line.
bool LoadFEN(const GameText& text, size_t selected, TGameLoader& loader);
// The same for EPD: the operations go to the tags, "c0" to the comment box.
bool LoadEPD(const GameText& text, size_t selected, TGameLoader& loader);

} // namespace velmor
