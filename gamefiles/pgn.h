// PGN: one game written as tags and flowed standard algebraic, and one game read out of a
// text that may hold many (the select list names them).
#pragma once

#include "gamefiles/gameloader.h"
#include "gamefiles/gametext.h"

#include <string>
#include <utility>
#include <vector>

namespace velmor {

// Adds the game after the lines the text already holds (an append keeps them).
void SavePGN(GameText& text, const GameToSave& game);
// The move text alone (comments, moves, variations, glyphs and the result), as SavePGN
// writes it; the native format keeps the tree this way.
void SavePGNMoveText(GameText& text, const GameToSave& game);
// Reads move text alone, from the first line, into a game the loader has started at
// firstPly.
void LoadPGNMoveText(const GameText& text, int firstPly, TGameLoader& loader);

// A game of a PGN text: where its first token stands, its item of the select list, its tags
// as they stand and the move words of its main line (variations are not counted).
struct PgnGameEntry {
    size_t Line = 0;
    size_t Column = 0;
    std::string Item;
    std::vector<std::pair<std::string, std::string>> Tags;
    size_t Plies = 0;
};

// Every game of the text, in order, from its tags alone.
std::vector<PgnGameEntry> PgnGameIndex(const GameText& text);

// One item per game, from the tags only: "N. Event at Site on Date round R; White vs Black
// Result", the parts in the order of the tags. Reads from the first line.
std::vector<std::string> PgnSelectList(const GameText& text);

// Reads game number `selected` (0-based, as in the select list) into the loader. False when
// there is no such game.
bool LoadPGN(const GameText& text, size_t selected, TGameLoader& loader);

// Reads the game whose first token stands at the line and column (as the index gives them).
bool LoadPGNAt(const GameText& text, size_t line, size_t column, TGameLoader& loader);

} // namespace velmor
