// The piece lines of native and ".CHS" files: a colour letter, a piece letter, a blank and
// the square ("WK e1").
#pragma once

#include "engine/types.h"

#include <string>
#include <string_view>

namespace velmor {

std::string PieceLineText(int colour, int piece, int file, int rank);
// Puts the piece on the board; false when the line is no piece line.
bool ReadPieceLine(std::string_view line, TBoardArray& board);

} // namespace velmor
