// The native game format ("[Velmor Game]" files) written and read, and the older formats
// read: the two byte-record game formats and the ".CHS" position files.
#pragma once

#include "gamefiles/gameloader.h"
#include "gamefiles/gametext.h"
#include "settings/settingsrecord.h"

#include <string_view>

namespace velmor {

// The whole game: information, clocks, orientation, kept tags, a set-up start, the settings
// groups whose store flags are set, the moves in the notation of `settings` with their
// comments.
void SaveVelmor3(GameText& text, const GameToSave& game, const TSettingsRecord& settings);

// False when a board line could not be read (message 1006 for each) or the start position
// was refused; what was read stays.
bool LoadVelmor3(const GameText& text, TGameLoader& loader);

// The byte-record formats: variant 0 starts "Borland Pascal Chess saved game", variant 1
// "Vel-Mor!". False when a record was no legal move (message 1007 for each).
bool LoadVelmor(std::string_view bytes, int variant, TGameLoader& loader);

// A position file: "WHITE TO PLAY" or "BLACK TO PLAY" and one line per piece. False when a
// line was bad (message 1006 for each).
bool LoadRapidChess(const GameText& text, TGameLoader& loader);

} // namespace velmor
