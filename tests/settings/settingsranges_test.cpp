// Hostile settings values: whatever a settings file or a game's settings section holds, every
// integer setting comes out inside the range and on the step its key carries.
#include "settings/settingskeys.h"
#include "tests/settings/settingsfixture.h"

#include <climits>

namespace velmor {
namespace {

using testing::SettingsTest;

// Feeds out-of-range and malformed numbers into the integer settings and checks what comes out.
// Text goes in by two ways, through a settings file written and loaded by LoadText or Load, and
// through ReadGameSetting. The limits and the step are taken from the key table, so the sweep over
// all integer keys also covers a key added later, while the fixed cases pin exact results.
class SettingsRanges : public SettingsTest {
protected:
    // Many files in a row can share a size and a coarse time stamp: read each one afresh.
    void LoadText(const std::string& text) {
        // Has to come before Load, which writes the new file and reads it back at once.
        ClearIniCache();
        Load(text);
    }
};

// The line of a key in its section of the settings file.
std::string Line(const TSettingKey& key, const std::string& value) {
    return std::string("[") + key.Section + "]\n" + key.Key + "=" + value + "\n";
}

void ExpectInRange(const TSettingsRecord& record, const TSettingKey& key, const std::string& why) {
    // Int points to a member of the record, so this may be called only for keys of kind skInt.
    const int32_t value = record.*key.Int;
    EXPECT_GE(value, key.Min) << why;
    EXPECT_LE(value, key.Max) << why;
    // Steps are counted from Min, not from 0. The subtraction is done in 64 bits so that it cannot
    // overflow, whatever value and Min are.
    EXPECT_EQ((int64_t{value} - key.Min) % key.Step, 0) << why;
}

TEST_F(SettingsRanges, EveryIntegerKeyReadsIntoItsRange) {
    // Both ends of the 32-bit range, a number too large for it, text that is no number or only
    // starts as one, and numbers with spaces or a sign.
    const char* values[] = {"-2147483648",          "2147483647", "-1", "0",     "1",     "99999",
                            "99999999999999999999", "abc",        "",   "12abc", "  77 ", "+5"};
    for (const TSettingKey& key : SettingKeys()) {
        if (key.Kind != skInt) continue;
        for (const char* value : values) {
            LoadText(Line(key, value));
            ExpectInRange(Record, key, std::string(key.Key) + "=" + value);
        }
    }
}

TEST_F(SettingsRanges, ValuesAreClampedAndStepped) {
    // A number outside the range goes to the nearer end, so 12 becomes 20 and 100000 becomes 100.
    // One between two steps goes down, so 43 becomes 40 although 44 is a valid size and nearer.
    // Text that is no number gives the default, 40 for SquareSize, and not the minimum.
    const struct {
        const char* key;
        const char* value;
        int32_t expected;
    } cases[] = {
        {"SquareSize", "2147483647", 100},
        {"SquareSize", "100000", 100},
        {"SquareSize", "12", 20},
        {"SquareSize", "-40", 20},
        {"SquareSize", "43", 40},
        {"SquareSize", "100", 100},
        {"SquareSize", "20", 20},
        {"SquareSize", "abc", 40},
        {"SquareSize", "", 40},
        {"EdgeSize", "-1000", 0},
        {"EdgeSize", "41", 40},
        {"EdgeSize", "15", 14},
        {"EdgeSize", "40", 40},
        {"RefreshRate", "-5", 1},
        {"RefreshRate", "0", 1},
        {"RefreshRate", "2147483647", 18},
        {"SearchDepth", "24", 23},
        {"SearchDepth", "-1", 0},
        {"PieceSet", "50", 11},
        {"PieceSet", "-1", 0},
        {"Texture", "6", 5},
        {"MoveSpeed", "0", 1},
        {"MoveDelay", "2147483647", 10},
        {"BorderSize", "0", 1},
        {"TipTypes", "2147483647", 3},
        {"CurTipType", "-7", -1},
        {"MinsPerGame", "0", 1},
        {"MinsPerGame", "2147483647", 1440},
        {"SecsPerTurn", "-2147483648", 1},
        {"SecsPerTurn", "3600", 3600},
        {"MovesPerHour", "0", 1},
        {"SecsInSandclock", "99999", 3600},
        {"ProgTipNo", "2147483647", 9999},
        {"PrintSize", "1", 4},
    };
    for (const auto& c : cases) {
        // The table names no sections; the key found here supplies the one its line must stand in.
        const TSettingKey* key = FindSettingKey(c.key);
        ASSERT_NE(key, nullptr) << c.key;
        LoadText(Line(*key, c.value));
        EXPECT_EQ(Record.*key->Int, c.expected) << c.key << "=" << c.value;
    }
}

TEST_F(SettingsRanges, TheTipTypeDefaultIsComputedFromTheClampedValue) {
    // Without CurTipType the default follows TipTypes; a huge TipTypes must not overflow it.
    Load("[Settings]\nVersion=35\n[Tips]\nTipTypes=2147483647\n");
    EXPECT_EQ(Record.TipTypes, 3);
    // This is also the lowest value the key can hold, as the -7 case above shows.
    EXPECT_EQ(Record.CurTipType, -1);
}

TEST_F(SettingsRanges, WhatIsSavedBackIsInRange) {
    Load("[Board]\nSquareSize=100000\nEdgeSize=-1000\nRefreshRate=-3\nPieceSet=99\n");
    ASSERT_TRUE(SaveSettings(Record));
    const std::string saved = Folder.Read("Default.ini");
    // The line end is part of the search, as "SquareSize=100" alone would also be found in an
    // unchanged "SquareSize=100000".
    for (const char* line :
         {"SquareSize=100\n", "EdgeSize=0\n", "RefreshRate=1\n", "PieceSet=11\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;
}

TEST_F(SettingsRanges, GameSettingsAreClampedToo) {
    TSettingsRecord record;
    ResetSettings(record);
    const std::pair<const char*, int32_t> cases[] = {
        {"SquareSize", 100}, {"EdgeSize", 40}, {"RefreshRate", 18}, {"SearchDepth", 23}};
    for (const auto& [name, expected] : cases) {
        // EdgeSize and RefreshRate are accepted here although the StoreBoard group does not write
        // them, so they need the same limits.
        ASSERT_TRUE(ReadGameSetting(record, name, "2147483647")) << name;
        EXPECT_EQ(record.*FindSettingKey(name)->Int, expected) << name;
    }
    // A value that had to be clamped still counts as read.
    ASSERT_TRUE(ReadGameSetting(record, "SquareSize", "-5"));
    EXPECT_EQ(record.SquareSize, 20);
}

} // namespace
} // namespace velmor
