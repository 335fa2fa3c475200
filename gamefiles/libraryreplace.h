// One game of a library of any size given a new text in its place, or added at its end: the
// file's bytes are streamed into a temporary file beside it, which is renamed over it, so that
// no more than a block of the file is ever held, and a failure leaves the file as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// Replaces game `game` (0-based, as the library's index counts them) with `written` (lines
// ended by line feeds; they take the file's carriage returns when it has them). A game the
// file no longer has goes to its end. False when the file could not be read or written.
bool ReplaceLibraryGame(const std::string& path, size_t game, std::string_view written);

// Adds `written` after the file's bytes, which stay as they are (a last line without its end
// gets one); the game takes the file's line ends. False when the file could not be read or
// written.
bool AppendLibraryGame(const std::string& path, std::string_view written);

} // namespace velmor
