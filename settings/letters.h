// Piece and colour letters. Every letter the program writes or reads passes through these;
// they follow the TextType setting of the record in use: the standard English letters or the
// custom ones.
#pragma once

namespace velmor {

struct TSettingsRecord;

// The record whose TextType and Letters the letters follow from now on, read as it is at each
// lookup so that a change of options shows at once; it must outlive its use. Null (the start)
// gives the standard letters.
void UseLetterSettings(const TSettingsRecord* record);

// The letter of a colour (White 0, Black 1).
char ColourLetter(int colour);
// The letter of a piece code 1..6; a blank for 0 (no piece) and for codes outside the table.
char PieceLetter(int piece);
// Whether the character, upper-cased, is the letter for Black.
bool IsBlackLetter(char c);
// The piece code 1..6 whose letter equals the upper-cased character, trying king to pawn in
// that order; 0 when none does.
int PieceTypeOfLetter(char c);

} // namespace velmor
