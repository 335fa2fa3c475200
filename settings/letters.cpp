// Piece and colour letters, standard English or the custom set of the settings.
#include "settings/letters.h"

#include "platform/textcodec.h"
#include "settings/settingsrecord.h"

namespace velmor {

namespace {

constexpr char StandardLetters[LetterCount] = {'W', 'B', ' ', 'K', 'Q', 'R', 'B', 'N', 'P'};

// The letter at an index of the letter array (masked to 7 bits like a byte index); indexes
// beyond the array give a blank rather than whatever lies behind it.
char LetterAt(int index) {
    index &= 0x7F;
    if (index >= LetterCount) return ' ';
    return SettingsRecord.TextType >= 1 ? SettingsRecord.Letters[index] : StandardLetters[index];
}

} // namespace

char ColourLetter(int colour) {
    return colour < 0 ? ' ' : LetterAt(colour);
}

char PieceLetter(int piece) {
    return piece < 0 ? ' ' : LetterAt(liBlank + piece);
}

bool IsBlackLetter(char c) {
    return AsciiUpper(c) == ColourLetter(1);
}

int PieceTypeOfLetter(char c) {
    const char upper = AsciiUpper(c);
    for (int piece = 1; piece <= 6; ++piece)
        if (PieceLetter(piece) == upper) return piece;
    return 0;
}

} // namespace velmor
