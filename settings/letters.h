// Piece and colour letters. Every letter the program writes or reads passes through these.
#pragma once

namespace velmor {

// The letter of a colour (White 0, Black 1), upper case.
char ColourLetter(int colour);
// The letter of a piece code 1..6, upper case.
char PieceLetter(int piece);
// Whether an upper-cased character is the Black colour letter.
bool IsBlackLetter(char c);
// The piece code of an upper-cased letter, 0 when it is no piece letter.
int PieceTypeOfLetter(char c);

} // namespace velmor
