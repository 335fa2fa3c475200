// Piece and colour letters, standard English or the custom set of the settings.
#include "settings/letters.h"

#include "platform/text.h"
#include "settings/settingsrecord.h"

namespace velmor {

namespace {

constexpr char StandardLetters[LetterCount] = {'W', 'B', ' ', 'K', 'Q', 'R', 'B', 'N', 'P'};

const TSettingsRecord*& LetterSettings() {
    static const TSettingsRecord* record = nullptr;
    return record;
}

// The letter at an index of the letter array, from the custom set or the standard one.
char LetterAt(int index) {
    const TSettingsRecord* record = LetterSettings();
    return record && record->TextType >= 1 ? record->Letters[index] : StandardLetters[index];
}

} // namespace

void UseLetterSettings(const TSettingsRecord* record) {
    LetterSettings() = record;
}

// Codes are masked to their low 7 bits; codes beyond the table give a blank rather than
// whatever lies behind it.
char ColourLetter(int colour) {
    colour &= 0x7F;
    return colour <= 1 ? LetterAt(colour) : ' ';
}

char PieceLetter(int piece) {
    piece &= 0x7F;
    return piece <= 6 ? LetterAt(liBlank + piece) : ' ';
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
