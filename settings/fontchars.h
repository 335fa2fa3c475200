// Chess figure fonts: the character map of each font for drawing board diagrams.
#pragma once

#include <string>

namespace velmor {

// Characters in a map: white K Q R B N P, black K Q R B N P, empty light and dark square,
// then eight frame characters.
constexpr size_t FontCharsLength = 22;

// The built-in map of a font (UTF-8), chosen by its name without regard to case.
std::string DefaultFontChars(const std::string& fontName);
// The map stored for a font (section "FontChars", key the font name, default the built-in
// map), padded with blanks or cut to exactly 22 characters.
std::string ReadFontChars(const std::string& fontName);
// The same with the map to take when none is stored: fonts whose map the names do not tell
// (fonts that carry the figures themselves) have theirs from the window side.
std::string ReadFontChars(const std::string& fontName, const std::string& builtInMap);
// A map brought to exactly 22 characters: blanks added or characters cut.
std::string FitFontChars(const std::string& map);

} // namespace velmor
