// Loading, saving and resetting the settings record.
#include "settings/settingsrecord.h"

#include "settings/fontchars.h"
#include "settings/settingskeys.h"
#include "tests/settings/settingsfixture.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Runs the settings record through its whole life: INI text is loaded into a record, checked,
// changed, saved and read back. Many tests start from text through the fixture's Load and look at
// its Record, while others work on records of their own. The INI cache sits between the record and
// the disk, so a test that replaces the file itself, or wants to see what a save really wrote,
// calls ClearIniCache before going on. Texts without Version=35 pass through an upgrade that
// changes some values, which is why several tests state the version.
class Settings : public testing::SettingsTest {};

TEST_F(Settings, MissingFileGivesTheDefaults) {
    LoadSettings(Record, Folder.File("none.ini"));
    TSettingsRecord expected;
    ResetSettings(expected);
    // Without a RandSeed key the seed comes from the running random sequence and not from a fixed
    // default, so it is taken over before the whole records are compared.
    expected.RandSeed = Record.RandSeed;
    EXPECT_EQ(Record, expected);
    // The comparison above only shows that loading and resetting agree. The literal values also
    // catch a default that changed in both.
    EXPECT_EQ(expected.SquareSize, 40);
    EXPECT_EQ(expected.BlackColor, RGBColor(128, 0, 0));
    EXPECT_EQ(expected.Language, "English");
    EXPECT_EQ(expected.FontChars, DefaultFontChars("Chess"));
    EXPECT_EQ(expected.CurTipType, -1);
    EXPECT_EQ(expected.Version, 35);
    EXPECT_TRUE(expected.MainMenu);
}

TEST_F(Settings, TwoRecordsLoadFromTwoFilesSideBySide) {
    // Each load and save acts on the record it is given: neither the other record nor the
    // live one moves.
    const std::string first = Folder.Write("first.ini", "[Board]\nSquareSize=48\n[Text]\n"
                                                        "Language=German\n");
    const std::string second = Folder.Write("second.ini", "[Board]\nSquareSize=60\n");
    const TSettingsRecord live = SettingsRecord;
    TSettingsRecord one;
    TSettingsRecord two;
    LoadSettings(one, first);
    LoadSettings(two, second);
    EXPECT_EQ(one.SquareSize, 48);
    EXPECT_EQ(one.Language, "German");
    EXPECT_EQ(two.SquareSize, 60);
    // The second file names no language, so English shows that the default was applied and that
    // German did not leak over from the load before.
    EXPECT_EQ(two.Language, "English");
    two.SquareSize = 52;
    // No path is passed, yet 52 is expected in second.ini and first.ini must stay as it was, so
    // the save has to go to the file this record was loaded from.
    ASSERT_TRUE(SaveSettings(two));
    EXPECT_EQ(one.SquareSize, 48);
    EXPECT_EQ(SettingsRecord, live);
    ClearIniCache();
    TSettingsRecord again;
    LoadSettings(again, second);
    EXPECT_EQ(again.SquareSize, 52);
    // Loading into a record already filled from the other file must replace every field, or it
    // would not equal the record loaded fresh from first.ini.
    LoadSettings(again, first);
    EXPECT_EQ(again, one);
}

// Without a Version key the numbers are converted: AudioType 2 becomes 3, TipTypes 2 becomes 3 and
// CurTipType 1 becomes 0. The second load gives the same three values under Version=35, where they
// stay as written.
TEST_F(Settings, FileWithoutVersionIsUpgraded) {
    Load("[Options]\nAudioType=2\n[Tips]\nTipTypes=2\nCurTipType=1\n");
    EXPECT_EQ(Record.AudioType, 3);
    EXPECT_EQ(Record.TipTypes, 3);
    EXPECT_EQ(Record.CurTipType, 0);
    EXPECT_EQ(Record.Version, 35);
    ASSERT_TRUE(SaveSettings(Record));
    // The version has to be saved with the converted values, because a file without it would be
    // converted again at the next load.
    EXPECT_NE(Folder.Read("Default.ini").find("[Settings]\nVersion=35\n"), std::string::npos);

    Load("[Settings]\nVersion=35\n[Options]\nAudioType=2\n[Tips]\nTipTypes=2\nCurTipType=1\n");
    EXPECT_EQ(Record.AudioType, 2);
    EXPECT_EQ(Record.TipTypes, 2);
    EXPECT_EQ(Record.CurTipType, 1);
}

TEST_F(Settings, AnalogueClocksWinOverDigital) {
    Load("[Board]\nShowAnalogue=Y\nShowDigital=Y\n");
    EXPECT_TRUE(Record.ShowAnalogue);
    EXPECT_FALSE(Record.ShowDigital);
    Load("[Board]\nShowAnalogue=N\nShowDigital=Y\n");
    EXPECT_TRUE(Record.ShowDigital);
}

// The first character decides: "Yes" and "10" are true, "yes" and "true" are false. An empty value
// is false.
TEST_F(Settings, BooleansAreTrueOnlyForAnUpperCaseYOrAOne) {
    const std::pair<const char*, bool> cases[] = {{"y", false}, {"yes", false},  {"1", true},
                                                  {"Y", true},  {"Yes", true},   {"N", false},
                                                  {"", false},  {"true", false}, {"10", true}};
    for (const auto& [text, value] : cases) {
        Load(std::string("[Board]\nSortTaken=") + text + "\n");
        EXPECT_EQ(Record.SortTaken, value) << text;
    }
    // With no key at all the default stands, which is true for ShowTaken.
    Load("[Board]\n");
    EXPECT_TRUE(Record.ShowTaken);
}

// Each number is cut to its low byte: 300 - 256 = 44, -1 becomes 255 and 256 becomes 0. Blanks
// after the commas are allowed. Text that does not give three numbers yields 255,255,255 as a
// whole, not a mix of parsed and missing parts.
TEST_F(Settings, ColoursNeedThreeNumbersAndUseTheirLowBytes) {
    const std::pair<const char*, TColor> cases[] = {
        {"255,255", RGBColor(255, 255, 255)}, {"300,0,0", RGBColor(44, 0, 0)},
        {"1, 2, 3", RGBColor(1, 2, 3)},       {"-1,0,256", RGBColor(255, 0, 0)},
        {"a,b,c", RGBColor(255, 255, 255)},   {"", RGBColor(255, 255, 255)}};
    for (const auto& [text, color] : cases) {
        Load(std::string("[Board]\nWhiteColor=") + text + "\n");
        EXPECT_EQ(Record.WhiteColor, color) << text;
    }
}

// Only the first letter is kept, so "dame" gives D, and an empty value falls back to the default
// letter.
TEST_F(Settings, LettersAreUpperCased) {
    Load("[Text]\nKingChar=r\nQueenChar=dame\nRookChar=\n");
    EXPECT_EQ(Record.KingChar(), 'R');
    EXPECT_EQ(Record.QueenChar(), 'D');
    EXPECT_EQ(Record.RookChar(), 'R');
}

// With no CurTipType key, TipTypes 0, 1 and 2 are taken over as they are and 3 gives -1. The
// version is needed here, since the upgrade would turn TipTypes 2 into 3 first.
TEST_F(Settings, CurrentTipTypeDefaultsFromTheTipTypes) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, -1}};
    for (const auto& [tipTypes, current] : cases) {
        Load("[Settings]\nVersion=35\n[Tips]\nTipTypes=" + std::to_string(tipTypes) + "\n");
        EXPECT_EQ(Record.CurTipType, current) << tipTypes;
    }
    // A CurTipType in the file is kept even where it differs from the one TipTypes would give.
    Load("[Settings]\nVersion=35\n[Tips]\nTipTypes=1\nCurTipType=2\n");
    EXPECT_EQ(Record.CurTipType, 2);
}

// The map is looked up under the name of the figure font, ignoring case. A map for another font is
// passed over in favour of the font's default, and a short one is padded with blanks: 3 letters
// and 19 blanks make 22.
TEST_F(Settings, FigureFontMapIsReadUnderTheFontsName) {
    Load("[Print]\nFigureFont=chess alpha\n[FontChars]\nChess Merida=abc\n");
    EXPECT_EQ(Record.FontChars, DefaultFontChars("Chess Alpha"));
    Load("[Print]\nFigureFont=Chess Merida\n[FontChars]\nchess merida=abc\n");
    EXPECT_EQ(Record.FontChars, "abc" + std::string(19, ' '));
}

TEST_F(Settings, SaveLeavesOutTheHandWrittenKeys) {
    ASSERT_TRUE(SaveSettings(Record));
    const std::string text = Folder.Read("Default.ini");
    // The search covers the whole text, so a new key that merely contains one of these words would
    // fail here too.
    for (const char* key : {"RandSeed", "MainMenu", "Debug"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
}

TEST_F(Settings, HandWrittenRandSeedIsReadAndApplied) {
    int32_t seed = 77;
    int applied = 0;
    // The first hook reports the running seed and the second receives a new one, so the test can
    // tell reading a seed from applying it.
    SetRandomSeedHooks([&] { return seed; },
                       [&](int32_t s) {
                           seed = s;
                           ++applied;
                       });
    Load("[Settings]\nVersion=35\n");
    EXPECT_EQ(Record.RandSeed, 77);
    EXPECT_EQ(applied, 0) << "without the key the random sequence runs on";
    Load("[Settings]\nRandSeed=12345\nMainMenu=N\nDebug=Y\n");
    EXPECT_EQ(Record.RandSeed, 12345);
    EXPECT_EQ(seed, 12345);
    EXPECT_FALSE(Record.MainMenu);
    EXPECT_TRUE(Record.Debug);
    ASSERT_TRUE(SaveSettings(Record));
    // A save does not write this key by itself, so finding it shows that the line already in the
    // file was kept.
    EXPECT_NE(Folder.Read("Default.ini").find("RandSeed=12345"), std::string::npos);
}

TEST_F(Settings, SaveThenLoadGivesTheSameRecord) {
    TSettingsRecord& r = Record;
    // The preset sets several fields at once, so it comes before the single assignments, which it
    // might otherwise overwrite.
    NoviceLevel(r);
    r.TimeLimitType = 5;
    r.MinsPerGame = 90;
    r.ShowAnalogue = false;
    r.ShowDigital = true;
    r.EdgeSize = 0;
    r.WhiteColor = RGBColor(1, 2, 3);
    r.MarkerColor = RGBColor(0, 0, 0);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
    // of "ais" is one.
    r.Language = "Fran\xC3\xA7"
                 "ais";
    r.BoardFont = "  Lucida = Sans ";
    r.TextType = 1;
    r.KnightChar() = 'S';
    r.BlackChar() = 'Z';
    r.FigureFont = "Chess Alpha";
    r.FontChars = DefaultFontChars("Chess Alpha");
    r.TipTypes = 1;
    // This differs from the 1 that TipTypes would give by default, so it survives only if the key
    // is really written.
    r.CurTipType = 2;
    r.ProgTipNo = 15;
    r.StorePrint = true;
    r.AutoPreview = true;
    // A copy is needed because r refers to Record, which the load below overwrites.
    const TSettingsRecord saved = r;
    ASSERT_TRUE(SaveSettings(Record));
    ClearIniCache();
    LoadSettings(Record);
    TSettingsRecord expected = saved;
    expected.RandSeed = Record.RandSeed;
    // Blanks around a value do not survive an INI file.
    expected.BoardFont = "Lucida = Sans";
    EXPECT_EQ(Record, expected);
}

TEST_F(Settings, SaveKeepsUnknownLinesAndWritesInTheFileOrder) {
    const std::string original = "; my notes\n"
                                 "[Window]\n"
                                 "Left=10\n"
                                 "[Board]\n"
                                 "Mystery=42\n"
                                 "; keep this comment\n"
                                 "SquareSize=52\n"
                                 "[Games]\n"
                                 "File1=/home/me/a.pgn\n";
    Load(original);
    ASSERT_TRUE(SaveSettings(Record));
    const std::string text = Folder.Read("Default.ini");
    // The unknown key, the comments and SquareSize keep their places, so keys the file lacked may
    // only be added after these lines.
    EXPECT_TRUE(text.starts_with("; my notes\n[Window]\nLeft=10\n[Board]\nMystery=42\n"
                                 "; keep this comment\nSquareSize=52\n"))
        << text;
    EXPECT_NE(text.find("[Games]\nFile1=/home/me/a.pgn\n"), std::string::npos);
    // A fresh file gets the sections in the order they are first written.
    Folder.Write("Default.ini", "");
    // The file was emptied behind the cache's back. Without this the save could still build on the
    // old lines.
    ClearIniCache();
    ASSERT_TRUE(SaveSettings(Record));
    const std::string fresh = Folder.Read("Default.ini");
    size_t at = 0;
    for (const char* header :
         {"[Settings]\nVersion=35\nAutoPreview=N\n",
          "[Options]\nTimeLimitType=", "StoreStrength=N\nAudioType=3\n", "StoreAudio=N\n",
          "[Board]\n", "[Text]\n", "[Print]\n", "FigureFont=Chess\nStorePrint=N\n",
          "[FontChars]\nChess=", "[Tips]\n", "CurTipType=-1\n"}) {
        // Each search starts at the previous match, so a piece that occurs only earlier in the
        // file is not found. Pieces spanning several lines also fix which keys are neighbours.
        const size_t next = fresh.find(header, at);
        ASSERT_NE(next, std::string::npos) << header << "\n" << fresh;
        at = next;
    }
}

// The presets are applied one on top of the other, so what each leaves alone shows: MovesPerHour
// 40 from the expert level outlives the novice one, and MinsPerGame 7 outlives all three.
TEST_F(Settings, PresetsChangeOnlyTheirFields) {
    TSettingsRecord r;
    ResetSettings(r);
    r.SecsPerTurn = 9;
    r.AutoPress = false;
    r.MinsPerGame = 7;
    ExpertLevel(r);
    EXPECT_EQ(r.TimeLimitType, 3);
    EXPECT_EQ(r.MovesPerHour, 40);
    EXPECT_EQ(r.UserLimit, 2);
    EXPECT_EQ(r.SearchDepth, 23);
    EXPECT_EQ(r.SecsPerTurn, 9);
    EXPECT_FALSE(r.AutoPress);
    NoviceLevel(r);
    EXPECT_EQ(r.SecsPerTurn, 1);
    EXPECT_EQ(r.MovesPerHour, 40);
    EXPECT_TRUE(r.AutoPromote);
    EXPECT_FALSE(r.UseOpeningLib);
    AverageLevel(r);
    EXPECT_EQ(r.SearchDepth, 5);
    EXPECT_TRUE(r.AllowThinkAhead);
    EXPECT_EQ(r.MinsPerGame, 7);
}

TEST_F(Settings, DefaultGroupsRestoreOnlyTheirPage) {
    TSettingsRecord changed;
    ResetSettings(changed);
    ExpertLevel(changed);
    changed.Texture = 4;
    changed.Language = "German";
    // Texture goes back from 4 to 1, while the language and the expert search depth, which belong
    // to other groups, must stay.
    DefaultBoard(changed);
    EXPECT_EQ(changed.Texture, 1);
    EXPECT_EQ(changed.Language, "German");
    EXPECT_EQ(changed.SearchDepth, 23);
}

TEST_F(Settings, GoingBackAfterAGameAsksAndReloads) {
    Load("[Board]\nSquareSize=48\n");
    int relayouts = 0;
    SetSettingsRelayoutHook([&] { ++relayouts; });

    // GameSettingsActive has not been set, so there is nothing to ask.
    RestoreSettingsAfterGame(Record);
    EXPECT_TRUE(Boxes.Shown.empty());

    Record.SquareSize = 60;
    GameSettingsActive = true;
    // The answer has to be queued before the call that shows the box.
    Boxes.QueueAnswer(mrNo);
    RestoreSettingsAfterGame(Record);
    EXPECT_EQ(Record.SquareSize, 60);
    EXPECT_FALSE(GameSettingsActive);

    // Either answer clears the flag, so it is set again for the second question.
    GameSettingsActive = true;
    Boxes.QueueAnswer(mrYes);
    RestoreSettingsAfterGame(Record);
    EXPECT_EQ(Record.SquareSize, 48);
    EXPECT_FALSE(GameSettingsActive);
    // One relayout over all three calls: only the answer Yes reloads the file and lays the window
    // out again.
    EXPECT_EQ(relayouts, 1);
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[1].Text, "Error/Message #1027");
    EXPECT_EQ(Boxes.Shown[1].Buttons, ButtonBit(mbYes) | ButtonBit(mbNo));
}

} // namespace
} // namespace velmor
