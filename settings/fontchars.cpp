// Chess figure fonts: the character map of each font for drawing board diagrams.
#include "settings/fontchars.h"

#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/settingsfile.h"

namespace velmor {

namespace {

// Chooses the 22-character map of a figure font: the map stored in the settings if there is one,
// otherwise a built-in one picked by name, and in either case brought to full length by
// FitFontChars.
constexpr const char* CommonMapFonts[] = {
    "Chess Adventurer",  "Chess Alfonso-X",   "Chess Berlin", "Chess Condal",    "Chess Harlequin",
    "Chess Kingdom",     "Chess Leipzig",     "Chess Line",   "Chess Lucena",    "Chess Magnetic",
    "Chess Mark",        "Chess Marroquin",   "Chess Maya",   "Chess Mediaeval", "Chess Merida",
    "Chess Millennia-D", "Chess Millennia-L", "Chess Motif"};

} // namespace

std::string DefaultFontChars(const std::string& fontName) {
    for (const char* name : CommonMapFonts)
        if (EqualsNoCase(fontName, name)) return "kqrbnplwtvmo*+12345789";
    if (EqualsNoCase(fontName, "Chess Usual")) return "kqrbnplwtvmo +12345789";
    if (EqualsNoCase(fontName, "Chess Montreal")) return "kqrbnplwtvmo /12345789";
    // Code 145 of the Western code page is the left single quotation mark, U+2018.
    if (EqualsNoCase(fontName, "Chess Alpha")) return "kqrbnplwtvmo +!\"#$%&\u2018(";
    // Any font not named above ends up with this map.
    return "kqrbhplwtnjo=+ - /\\ _ ";
}

// Lengths count characters, not bytes: the Chess Alpha map has 22 characters but U+2018 alone
// takes three bytes in UTF-8. An empty map becomes 22 blanks.
std::string FitFontChars(const std::string& map) {
    std::string fitted(Utf8Prefix(map, FontCharsLength));
    for (size_t n = Utf8Length(fitted); n < FontCharsLength; ++n) fitted += ' ';
    return fitted;
}

std::string ReadFontChars(const std::string& fontName) {
    return ReadFontChars(fontName, DefaultFontChars(fontName));
}

// A stored map can have any length, so it is fitted after reading; callers can then index all 22
// positions.
std::string ReadFontChars(const std::string& fontName, const std::string& builtInMap) {
    return FitFontChars(ReadIniString("FontChars", fontName, builtInMap));
}

} // namespace velmor
