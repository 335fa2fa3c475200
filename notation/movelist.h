// The game record as text: the state and result of the position shown, the text of each
// ply, the line that describes the last move and the cells of the move list.
#pragma once

#include "notation/gamerecord.h"
#include "notation/movetext.h"

#include <cstdint>
#include <string>

namespace velmor {

struct GameStateAndMate {
    uint8_t State = gsNormal;
    int32_t MateIn = 0;
};

// The state of the position at CurrentPly, turned into a loss on time when the game is still
// open and the time-limit test says a limit has expired.
GameStateAndMate CurrentGameState(const GameRecord& record);

// The result token of the position at CurrentPly. Mode 0 is the token of the move list, 1 the
// result tag and the token of a game without moves, 2 the token after the moves of a game
// file (where a resignation or agreed draw was written as its own entry).
std::string ResultText(const GameRecord& record, NotationMode mode, uint8_t winner);

// The text of the entry of a ply; for the ply after the last entry the result token of the
// move list; empty for any other ply outside the record.
std::string PlyText(const GameRecord& record, NotationMode mode, int ply);
// The same in the column form (the result token is not padded).
std::string PaddedPlyText(const GameRecord& record, NotationMode mode, int ply);

// "12. Nf3  " or "12... Nf6  " in the notation given, followed by the words for en passant,
// castling or promotion; empty when no move has been made.
std::string MoveListLine(const GameRecord& record, NotationMode mode);

// The move list grid: one row per move number from the first ply to the result cell;
// column 0 the move number, 1 White's ply, 2 Black's ply. The text is right-trimmed; the
// column form is used when the move list font has a fixed pitch.
int MoveListRowCount(const GameRecord& record);
std::string MoveListCellText(const GameRecord& record, int row, int column, bool fixedPitch);

} // namespace velmor
