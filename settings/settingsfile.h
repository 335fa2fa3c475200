// The settings file and its typed read and write primitives. Every primitive acts on the file
// last named by SetSettingsFile; a missing file, section or key reads as the default.
#pragma once

#include <cstdint>
#include <string>

namespace velmor {

// A Windows colour value: red in the low byte, then green, then blue.
using TColor = uint32_t;
constexpr TColor RGBColor(int red, int green, int blue) {
    return static_cast<TColor>(red & 0xFF) | static_cast<TColor>(green & 0xFF) << 8 |
           static_cast<TColor>(blue & 0xFF) << 16;
}
constexpr int RedOf(TColor color) {
    return static_cast<int>(color & 0xFF);
}
constexpr int GreenOf(TColor color) {
    return static_cast<int>((color >> 8) & 0xFF);
}
constexpr int BlueOf(TColor color) {
    return static_cast<int>((color >> 16) & 0xFF);
}

// Longest values the primitives read, in characters.
constexpr size_t MaxIniStringLength = 256;
constexpr size_t MaxIniIntLength = 20;
constexpr size_t MaxIniColorLength = 14;

void SetSettingsFile(const std::string& fileName);
const std::string& SettingsFile();

// The value unchanged, at most 256 characters.
std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& defaultValue);
// A whole number of at most 20 characters; an empty or unparsable value gives the default.
int32_t ReadIniInt(const std::string& section, const std::string& key, int32_t defaultValue);
// True exactly when the value starts with "1" or "Y" (upper case only).
bool ReadIniBool(const std::string& section, const std::string& key, bool defaultValue);
// The first character of the value; an empty value, or one that does not start with a
// single-byte character, gives the default.
char ReadIniChar(const std::string& section, const std::string& key, char defaultValue);
// "red,green,blue" of at most 14 characters; fewer than two commas or a number that does not
// parse gives the default; of each number only the low 8 bits count.
TColor ReadIniColor(const std::string& section, const std::string& key, TColor defaultValue);

// The writes return false when the file could not be written.
bool WriteIniString(const std::string& section, const std::string& key, const std::string& text);
bool WriteIniInt(const std::string& section, const std::string& key, int32_t value);
bool WriteIniBool(const std::string& section, const std::string& key, bool value);
bool WriteIniChar(const std::string& section, const std::string& key, char letter);
bool WriteIniColor(const std::string& section, const std::string& key, TColor color);

// The value encodings on their own, shared with the settings section of game files.
bool ParseIniInt(const std::string& text, int32_t& value);
bool ParseIniBool(const std::string& text);
bool ParseIniColor(const std::string& text, TColor& color);
std::string IniBoolText(bool value);
std::string IniColorText(TColor color);

} // namespace velmor
