// Descriptive notation: piece names such as P, KB, QKT and squares such as K4, QB3 or
// B/Q3, with ranks counted from the side to move.
#pragma once

#include "notation/moveparser.h"

#include <cstdint>
#include <string_view>

namespace velmor {

// What one side of a descriptive move names. As a destination the piece is the type taken.
struct Designation {
    uint8_t Piece = 0;
    uint8_t File = 0;
    FileKind Kind = ExactFile;
    uint8_t Rank = 0;
};

// A piece name at the start of text: "KT" in any case, or one piece letter. Gives the piece
// and sets length, or 0 when there is none.
uint8_t LeadingPieceName(std::string_view text, size_t& length);

// Reads a designation; false when the text is none.
bool ReadDesignation(std::string_view text, uint8_t sideToMove, Designation& result);

} // namespace velmor
