// Piece lines of the native and ".CHS" position sections.
#include "gamefiles/boardlines.h"

#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/letters.h"

namespace velmor {

// Turns one piece into a text line and such a line back into a board cell, so "WK e1" puts a king
// on file 5, rank 1.
std::string PieceLineText(int colour, int piece, int file, int rank) {
    std::string text;
    text += ColourLetter(colour);
    text += PieceLetter(piece);
    text += ' ';
    text += SquareName({static_cast<uint8_t>(file), static_cast<uint8_t>(rank)});
    return text;
}

bool ReadPieceLine(std::string_view line, TBoardArray& board) {
    line = TrimBlanks(line);
    const size_t blank = line.find_first_of(" \t");
    // The blank must stand at index 2: exactly two letters precede it, and line[0] and line[1]
    // exist.
    if (blank != 2) return false;
    const int piece = PieceTypeOfLetter(AsciiUpper(line[1]));
    if (piece == 0) return false;
    const std::string_view square = TrimBlanks(line.substr(blank));
    if (square.size() != 2) return false;
    const char file = AsciiLower(square[0]);
    if (file < 'a' || file > 'h' || square[1] < '1' || square[1] > '8') return false;
    // Reached only after every check, so a refused line leaves the board as it was.
    TBoardCell& cell = board.At(file - 'a' + 1, square[1] - '0');
    cell.Piece = static_cast<uint8_t>(piece);
    cell.Colour = IsBlackLetter(line[0]) ? Black : White;
    return true;
}

} // namespace velmor
