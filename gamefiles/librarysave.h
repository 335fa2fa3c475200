// Saving one game into a library of any size (PGN games, FEN or EPD positions one a line):
// in the place of the game it was opened as,
// or after the games there are. Everything else stays byte for byte; the file's bytes are
// streamed into a temporary file beside it, which is renamed over it, so that no more than a
// block of the file is ever held, and a failure leaves the file as it was.
#pragma once

#include "gamefiles/gameindex.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// Replaces game `index` (counted as the format's reader counts the games or lines) with
// `game`, a text of that format with line feeds that takes the library's line ends. A library
// that no longer holds that game gets it at its end, on a line of its own. False when the
// file could not be read or written.
bool SaveGameInLibrary(const std::string& fileName, size_t index, std::string_view game,
                       TIndexFormat format = ifPGN);

// Adds `game` after the file's bytes, which stay as they are (a last line without its end
// gets one); the game takes the file's line ends. False when the file could not be read or
// written.
bool AppendGameToLibrary(const std::string& fileName, std::string_view game);

} // namespace velmor
