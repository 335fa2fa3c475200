// Piece and colour letters: the standard English set.
#include "settings/letters.h"

namespace velmor {

namespace {
constexpr char StandardColourLetters[2] = {'W', 'B'};
constexpr char StandardPieceLetters[7] = {' ', 'K', 'Q', 'R', 'B', 'N', 'P'};
} // namespace

char ColourLetter(int colour) {
    return StandardColourLetters[colour & 1];
}

char PieceLetter(int piece) {
    return piece >= 1 && piece <= 6 ? StandardPieceLetters[piece] : ' ';
}

bool IsBlackLetter(char c) {
    return c == ColourLetter(1);
}

int PieceTypeOfLetter(char c) {
    for (int piece = 1; piece <= 6; ++piece)
        if (StandardPieceLetters[piece] == c) return piece;
    return 0;
}

} // namespace velmor
