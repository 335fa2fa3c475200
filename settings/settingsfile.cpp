// The settings file and its typed read and write primitives.
#include "settings/settingsfile.h"

#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/ini.h"

#include <optional>

namespace velmor {

namespace {

// Converts settings between typed values and INI text, for one file path shared by the whole
// program. Reads pass through ReadValue, which shortens the text before a parser interprets it;
// writes encode the value first and pass through WriteValue. SetSettingsFile has to come before
// both: while the path is empty, reads give their defaults and writes return false. The parsers
// and encoders never use the path, so they work equally on text from another source.
std::string& CurrentFile() {
    static std::string file;
    return file;
}

std::optional<std::string> ReadValue(const std::string& section, const std::string& key,
                                     size_t maxChars) {
    if (CurrentFile().empty()) return std::nullopt;
    auto value = CachedIniFile(CurrentFile()).Get(section, key);
    // The cut happens before any parsing, so a parser sees no more than the first maxChars
    // characters.
    if (value) *value = std::string(Utf8Prefix(*value, maxChars));
    return value;
}

bool WriteValue(const std::string& section, const std::string& key, const std::string& text) {
    if (CurrentFile().empty()) return false;
    return WriteIniFileKey(CurrentFile(), section, key, text);
}

} // namespace

void SetSettingsFile(const std::string& fileName) {
    CurrentFile() = fileName;
}

const std::string& SettingsFile() {
    return CurrentFile();
}

bool ParseIniInt(const std::string& text, int32_t& value) {
    std::string_view digits = TrimBlanks(text);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const std::optional<int32_t> parsed = ParseNumber<int32_t>(digits);
    // The output is assigned only after a successful parse; on failure the caller's value stays as
    // it was.
    if (!parsed) return false;
    value = *parsed;
    return true;
}

bool ParseIniBool(const std::string& text) {
    return !text.empty() && (text.front() == '1' || text.front() == 'Y');
}

bool ParseIniColor(const std::string& text, TColor& color) {
    const size_t first = text.find(',');
    if (first == std::string::npos) return false;
    const size_t second = text.find(',', first + 1);
    if (second == std::string::npos) return false;
    int32_t red, green, blue;
    // For "255, 128,0" the commas are at 3 and 8, so green is the 4 characters from position 4, "
    // 128", whose blank ParseIniInt drops. The colour is assigned only when all three numbers
    // parse.
    if (!ParseIniInt(text.substr(0, first), red) ||
        !ParseIniInt(text.substr(first + 1, second - first - 1), green) ||
        !ParseIniInt(text.substr(second + 1), blue))
        return false;
    color = RGBColor(red, green, blue);
    return true;
}

std::string IniBoolText(bool value) {
    return value ? "Y" : "N";
}

std::string IniColorText(TColor color) {
    // Red sits in the low byte, so 0x0000FF is written as "255,0,0".
    return std::to_string(RedOf(color)) + "," + std::to_string(GreenOf(color)) + "," +
           std::to_string(BlueOf(color));
}

std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& defaultValue) {
    return ReadValue(section, key, MaxIniStringLength).value_or(defaultValue);
}

int32_t ReadIniInt(const std::string& section, const std::string& key, int32_t defaultValue) {
    const auto text = ReadValue(section, key, MaxIniIntLength);
    int32_t value = defaultValue;
    if (text && ParseIniInt(*text, value)) return value;
    return defaultValue;
}

bool ReadIniBool(const std::string& section, const std::string& key, bool defaultValue) {
    const auto text = ReadValue(section, key, MaxIniStringLength);
    // The default stands in for a missing value only; a text that is present but not recognised,
    // such as "yes", reads as false.
    return text ? ParseIniBool(*text) : defaultValue;
}

char ReadIniChar(const std::string& section, const std::string& key, char defaultValue) {
    const auto text = ReadValue(section, key, MaxIniStringLength);
    // The cast is needed where char is signed: a byte from 0x80 up would be negative there and
    // slip past the comparison.
    if (!text || text->empty() || static_cast<unsigned char>(text->front()) >= 0x80)
        return defaultValue;
    return text->front();
}

TColor ReadIniColor(const std::string& section, const std::string& key, TColor defaultValue) {
    const auto text = ReadValue(section, key, MaxIniColorLength);
    TColor color = defaultValue;
    if (text && ParseIniColor(*text, color)) return color;
    return defaultValue;
}

bool WriteIniString(const std::string& section, const std::string& key, const std::string& text) {
    return WriteValue(section, key, text);
}

bool WriteIniInt(const std::string& section, const std::string& key, int32_t value) {
    return WriteValue(section, key, std::to_string(value));
}

bool WriteIniBool(const std::string& section, const std::string& key, bool value) {
    return WriteValue(section, key, IniBoolText(value));
}

bool WriteIniChar(const std::string& section, const std::string& key, char letter) {
    return WriteValue(section, key, std::string(1, letter));
}

bool WriteIniColor(const std::string& section, const std::string& key, TColor color) {
    return WriteValue(section, key, IniColorText(color));
}

} // namespace velmor
