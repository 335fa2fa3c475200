// Reading the ECO classification file: a PGN text of openings, each a game with "ECO",
// "Opening" and "Variation" tags and its moves in standard algebraic, replayed with our own
// move parser into engine moves and their coordinate text.
#pragma once

#include "engine/types.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// One opening as the file gives it: its tags and its move words, move numbers, comments,
// variations, annotations and the result already stripped.
struct EcoGame {
    std::string Code;
    std::string Opening;
    std::string Variation;
    std::vector<std::string> Words;
    // Where the game starts in the file, for messages.
    int LineNumber = 0;
};

// Splits a PGN text into its games. Tolerant: unknown tags are skipped, an unterminated
// comment, variation or tag ends with the text, and a game without a result ends where the
// next one's tags begin.
std::vector<EcoGame> ReadEcoGames(std::string_view text);

// An opening replayed from the initial position.
struct OpeningLine {
    std::string Code;
    // "Opening", or "Opening, Variation" (just the one that is given when the other is not).
    std::string Name;
    std::vector<TEngineMove> Moves;
    // Each move's position among the moves generated before it, the book's move numbering.
    std::vector<int> Indices;
    // e2e4 e7e5 ... joined by single blanks.
    std::string MoveText;
};

// Replays a game with the move parser from the initial position. False, with the offending
// word in error, when a word is not exactly one legal move.
bool ReplayEcoGame(const EcoGame& game, OpeningLine& line, std::string& error);

} // namespace velmor
