// The narration of the position shown: who leads in material, moves, squares and the centre,
// who may still castle, whether an en-passant capture is on, and the opening reached; and
// the position line beside it. Plain code over what game control caches for the position.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

namespace velmor {

// What the narration reads. The move lists end with an all-zero record; a null list counts
// as empty.
struct NarrationPosition {
    TBoardArray Board{};
    TPositionInfo Info{};
    // The legal moves of the side to move, and those of the other side.
    const TMoveInfo* LegalMoves = nullptr;
    const TMoveInfo* OpponentMoves = nullptr;
    uint8_t SideToMove = White;
    bool StartIsStandard = true;
    int FirstPly = 0;
    // The last ply made; FirstPly - 1 before any move.
    int CurrentPly = -1;
    bool GameOver = false;
    // The ShowECO setting and the game's "Opening" text.
    bool ShowECO = false;
    std::string Opening;
    // The FEN of the position shown.
    std::string Fen;
};

// The counts compared, per colour (White 0, Black 1).
struct NarrationCounts {
    int Material[2] = {0, 0};
    int Moves[2] = {0, 0};
    int Squares[2] = {0, 0};
    int Centre[2] = {0, 0};
};

struct Narration {
    // The lines of the narration box; empty texts are the blank lines between topics.
    std::vector<std::string> Lines;
    // The line of the layout box.
    std::string Layout;

    // The lines joined by line feeds, as the box takes them.
    std::string Text() const;
};

NarrationCounts CountNarration(const NarrationPosition& position);
Narration Narrate(const NarrationPosition& position);

// A count as a word: "zero" to "thirty-nine", then one word for anything larger.
std::string NumberWord(int n);

} // namespace velmor
