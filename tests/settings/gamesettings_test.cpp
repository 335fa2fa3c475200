// The settings that travel inside saved games.
#include "settings/settingskeys.h"

#include "tests/settings/settingsfixture.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Checks which settings a saved game carries and which keys are taken back from one.
// GameSettingsLines turns a record into key and value pairs chosen by its Store flags, and
// ReadGameSetting puts the text of one key into a record. Each test resets a record of its own
// first, so none depends on another. Keys drops the values so that whole key lists can be
// compared, order included.
std::vector<std::string> Keys(const std::vector<std::pair<std::string, std::string>>& lines) {
    std::vector<std::string> keys;
    for (const auto& line : lines) keys.push_back(line.first);
    return keys;
}

TEST(GameSettings, NothingIsStoredWithoutAFlag) {
    TSettingsRecord r;
    ResetSettings(r);
    // With no group chosen even the Version line is left out, so an empty list means that there is
    // nothing to store.
    EXPECT_TRUE(GameSettingsLines(r).empty());
}

TEST(GameSettings, OnlyTheBoardGroupWithItsVersion) {
    TSettingsRecord r;
    ResetSettings(r);
    r.StoreBoard = true;
    r.BlackColor = RGBColor(10, 20, 30);
    const auto lines = GameSettingsLines(r);
    EXPECT_EQ(Keys(lines),
              (std::vector<std::string>{"Version", "ShowAttacks", "ShowJeopardies", "PieceHints",
                                        "SquareHints", "MoveMarker", "ScaleSquares", "SquareSize",
                                        "BorderSize", "Texture", "WhiteColor", "BlackColor",
                                        "AttackColor", "JeopardyColor", "MarkerColor"}));
    EXPECT_EQ(lines[0].second, "35");
    EXPECT_EQ(lines[1].second, "Y");
    // Positions count from 0 in the list above: Version is 0, WhiteColor 10 and BlackColor 11, so
    // a key added before them shifts these checks. A colour is written as decimal parts in the
    // order RGBColor takes them.
    EXPECT_EQ(lines[11].second, "10,20,30");
}

TEST(GameSettings, StrengthCarriesOnlyTheActiveLimitValue) {
    const std::pair<int, const char*> cases[] = {{0, nullptr},       {1, "MinsPerGame"},
                                                 {2, "SecsPerTurn"}, {3, "MovesPerHour"},
                                                 {4, nullptr},       {5, "SecsInSandclock"}};
    for (const auto& [type, value] : cases) {
        TSettingsRecord r;
        ResetSettings(r);
        r.StoreStrength = true;
        r.TimeLimitType = type;
        const auto keys = Keys(GameSettingsLines(r));
        std::vector<std::string> expected{"Version", "TimeLimitType"};
        // The limit's own value stands directly after TimeLimitType. Type 2, for instance, gives
        // Version, TimeLimitType, SecsPerTurn, UserLimit and so on, while 0 and 4 go straight on
        // to UserLimit.
        if (value != nullptr) expected.push_back(value);
        for (const char* k :
             {"UserLimit", "AutoPress", "UseOpeningLib", "AllowThinkAhead", "FreezeCoversBoard",
              "FreezeOnMinimize", "AutoPromote", "AllowResign", "AllowDraw", "ValidateBoard",
              "SearchDepth", "PlayAtRating", "Rating", "StrongSearch"})
            expected.push_back(k);
        EXPECT_EQ(keys, expected) << type;
    }
}

TEST(GameSettings, TextAndPrintLeaveOutTheBlankLetterTheMapAndTheFlags) {
    TSettingsRecord r;
    ResetSettings(r);
    r.StoreText = true;
    r.StorePrint = true;
    r.StoreAudio = true;
    const auto keys = Keys(GameSettingsLines(r));
    // Three groups share a single Version line, and they come out as text, audio, print, whatever
    // order the flags were set in.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "Version",     "Language",   "BoardFont",  "BoardFixed", "Notation",
                        "TextType",    "WhiteChar",  "BlackChar",  "KingChar",   "QueenChar",
                        "RookChar",    "BishopChar", "KnightChar", "PawnChar",   "AudioType",
                        "WhiteVoice",  "BlackVoice", "PrintFont",  "PrintSize",  "PrintBold",
                        "PrintItalic", "PrintFixed", "FigureFont"}));
}

TEST(GameSettings, ReadingAcceptsOnlyKeysThatTravel) {
    TSettingsRecord r;
    ResetSettings(r);
    // Keys are matched without regard to case, and a letter value is stored as a capital.
    EXPECT_TRUE(ReadGameSetting(r, "squaresize", "52"));
    EXPECT_EQ(r.SquareSize, 52);
    EXPECT_TRUE(ReadGameSetting(r, "KnightChar", "s"));
    EXPECT_EQ(r.KnightChar(), 'S');
    EXPECT_TRUE(ReadGameSetting(r, "MarkerColor", "1,2,3"));
    EXPECT_EQ(r.MarkerColor, RGBColor(1, 2, 3));
    // The result tells whether the key may travel, not whether its value made sense: text that is
    // no number is still accepted, and Texture ends up as 1.
    EXPECT_TRUE(ReadGameSetting(r, "Texture", "many"));
    EXPECT_EQ(r.Texture, 1);
    for (const char* key : {"StoreBoard", "ShowTips", "RandSeed", "Debug", "FontChars", "Nope"})
        EXPECT_FALSE(ReadGameSetting(r, key, "Y")) << key;
    EXPECT_FALSE(r.StoreBoard);
}

} // namespace
} // namespace velmor
