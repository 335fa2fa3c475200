// Saving one game back into a PGN file of several: the game's text takes the place of the
// game it was opened as, and everything around it stays byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// The bytes of a library with game `index` (counted as the PGN reader counts the games)
// replaced by `game`, a PGN text with line feeds that takes the library's line ends. A
// library that no longer holds that game gets it at its end.
std::string ReplaceLibraryGame(std::string_view library, size_t index, const std::string& game);

// Reads the file, replaces its game `index` and writes it back atomically; false when the
// file could not be read or written.
bool SaveGameInLibrary(const std::string& fileName, size_t index, const std::string& game);

} // namespace velmor
