// Writing the game model's game with the writer its file's extension chooses: the one path
// by which the window's Save, Copy Game and velmor-cli convert produce their text.
#pragma once

#include "game/gamemodel.h"
#include "gamefiles/fen.h"
#include "gamefiles/gametext.h"

#include <string>

namespace velmor {

// What the native format keeps beside the game: the clocks (a fraction of a day) and the
// board's orientation.
struct TSaveExtras {
    double WhiteTime = 0;
    double BlackTime = 0;
    bool Rotated = false;
    // The line shown is written as the main line, the lines it left as its variations (for a
    // second window that opens at a ply of the line shown).
    bool ShownLineAsMain = false;
};

enum TGameWriter : uint8_t { gwPGN, gwEPD, gwFEN, gwVelmor3 };

// ".PGN", ".EPD" and ".FEN" (any case) have their own writers; anything else is native.
TGameWriter WriterOfExtension(const std::string& extension);

// The position the game started from, as the model's rules position keeps it.
PositionText GameStartPosition(const TGameModel& model);

// Adds the game to the lines the text already holds (an append keeps them).
void WriteGame(GameText& text, const TGameModel& model, TGameWriter writer,
               const TSaveExtras& extras);

// A clock's elapsed ticks as the native format's fraction of a day, and back.
double TicksToDayFraction(int ticks);
int DayFractionToTicks(double fraction);

} // namespace velmor
