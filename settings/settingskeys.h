// The table of settings keys: section, key, kind, group and range of every persisted field,
// in the order of the settings file, and the conversions between fields and value texts.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settingsrecord.h"

namespace velmor {

enum TSettingsGroup : uint8_t {
    sgSettings,
    sgStrength,
    sgDisplay,
    sgPieces,
    sgBoard,
    sgText,
    sgAudio,
    sgPrint,
    sgTips,
    // Analyse Game and the analysis display, which keep what the user chose there.
    sgAnalysis
};

enum TSettingKind : uint8_t { skInt, skBool, skColor, skText, skLetter, skFontChars };

struct TSettingKey {
    const char* Section;
    const char* Key;
    TSettingKind Kind;
    TSettingsGroup Group;
    int32_t TSettingsRecord::*Int = nullptr;
    bool TSettingsRecord::*Bool = nullptr;
    TColor TSettingsRecord::*Color = nullptr;
    std::string TSettingsRecord::*Text = nullptr;
    int Letter = -1;
    // The range the options dialog allows, and the step between its values. Values read
    // from files are brought into it, since the layout and the timers trust them.
    int32_t Min = std::numeric_limits<int32_t>::min();
    int32_t Max = std::numeric_limits<int32_t>::max();
    int32_t Step = 1;
    // One of the seven store-with-saved-games flags.
    bool StoreFlag = false;
};

// Every persisted key in the order of the settings table. "FontChars" stands for the map of
// the figure font, stored in its own section under the font's name.
const std::vector<TSettingKey>& SettingKeys();
// The key of that name (compared without regard to case), or nullptr.
const TSettingKey* FindSettingKey(std::string_view name);

// The value brought into the key's range and down onto its step.
int32_t ClampSetting(const TSettingKey& key, int64_t value);

// The field as it is written: decimal, "Y"/"N", "r,g,b", the letter, the text.
std::string SettingValueText(const TSettingsRecord& record, const TSettingKey& key);
// Sets the field from a written value, clamped to its range; false (and the field unchanged)
// when it does not parse.
bool SetSettingFromText(TSettingsRecord& record, const TSettingKey& key, const std::string& text);

// The "[Settings]" lines of a saved game: empty unless a store flag is set; then "Version"
// and each stored group in table order (the strength group with only the value of the active
// time limit, the text group without the blank letter, the print group without the map).
std::vector<std::pair<std::string, std::string>> GameSettingsLines(const TSettingsRecord& record);
// Reads one line of a game's settings: true when the key is one that travels with games,
// in which case the field takes the value (a value that does not parse keeps the field).
bool ReadGameSetting(TSettingsRecord& record, std::string_view key, const std::string& value);

} // namespace velmor
