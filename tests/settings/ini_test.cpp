// The INI layer: lookups, writes in place, encodings and the cache of parsed files.
#include "settings/ini.h"

#include "settings/settingsfile.h"
#include "tests/settings/settingsfixture.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Tests the INI code from the parsed text up to the file on disk. The first tests work on an
// IniDocument in memory. The IniFile tests write Default.ini in the fixture's folder and go
// through functions such as ReadIniString and WriteIniInt, which take no path and use the current
// settings file instead.
TEST(IniDocument, LooksUpWithoutRegardToCaseAndTheFirstOneWins) {
    const IniDocument ini("; a comment\n"
                          "[Board]\n"
                          "  squaresize =  44  \n"
                          "SquareSize=50\n"
                          ";Texture=9\n"
                          "Texture\n"
                          "Quoted=\"  padded  \"\n"
                          "Half=\"open\n"
                          "[board]\n"
                          "Texture=3\n"
                          "[Other]\n"
                          "Texture=4\n");
    // The first of the two SquareSize lines gives the value, without the blanks around it.
    EXPECT_EQ(ini.Get("BOARD", "SquareSize"), "44");
    // The lookup stays in the first section of that name, where the Texture line has no equals
    // sign. The Texture=3 under the second [board] is not reached.
    EXPECT_EQ(ini.Get("Board", "Texture"), std::nullopt);
    EXPECT_EQ(ini.Get("Board", ";Texture"), std::nullopt);
    // A pair of quotes is taken off and protects the blanks inside; a single opening quote is part
    // of the value.
    EXPECT_EQ(ini.Get("Board", "Quoted"), "  padded  ");
    EXPECT_EQ(ini.Get("Board", "Half"), "\"open");
    EXPECT_EQ(ini.Get("Other", "texture"), "4");
    EXPECT_EQ(ini.Get("Missing", "Texture"), std::nullopt);
}

TEST(IniDocument, WritesReplaceInPlaceAndKeepEveryOtherLine) {
    IniDocument ini("; keep me\r\n"
                    "[Board]\r\n"
                    "SquareSize=40\r\n"
                    "Unknown = stays\r\n"
                    "\r\n"
                    "[Tips]\r\n"
                    "ShowTips=Y\r\n");
    ASSERT_TRUE(ini.Set("board", "squaresize", "44"));
    // A new key goes behind the last line of its section that is not empty, so the empty line
    // before [Tips] still separates the two.
    ASSERT_TRUE(ini.Set("Board", "Texture", "2"));
    ASSERT_TRUE(ini.Set("Tips", "ShowTips", "N"));
    ASSERT_TRUE(ini.Set("Tips", "TipTypes", "1"));
    // Texture was added by a call above, so this has to change that line and not add a second one.
    ASSERT_TRUE(ini.Set("Board", "Texture", "3"));
    // A missing section goes to the end, after an empty line and with the CRLF endings of the
    // rest.
    ASSERT_TRUE(ini.Set("Print", "PrintSize", "12"));
    EXPECT_EQ(ini.Text(), "; keep me\r\n"
                          "[Board]\r\n"
                          "SquareSize=44\r\n"
                          "Unknown = stays\r\n"
                          "Texture=3\r\n"
                          "\r\n"
                          "[Tips]\r\n"
                          "ShowTips=N\r\n"
                          "TipTypes=1\r\n"
                          "\r\n"
                          "[Print]\r\n"
                          "PrintSize=12\r\n");
}

TEST(IniDocument, NoWriteCanAddLinesOrUnreadableKeys) {
    IniDocument ini;
    // Each line break in a value becomes a blank, so the rest cannot turn into a section or a key.
    ASSERT_TRUE(ini.Set("Text", "Language", "x\n[Settings]\nDebug=Y"));
    EXPECT_EQ(ini.Get("Settings", "Debug"), std::nullopt);
    EXPECT_EQ(ini.Get("Text", "Language"), "x [Settings] Debug=Y");
    // None of these would read back as the same key: they look like no key, a shorter key, a
    // section header, a comment or two lines.
    for (const char* key : {"", "a=b", "[Settings]", ";x", "a\nb"})
        EXPECT_FALSE(ini.Set("FontChars", key, "v")) << key;
    EXPECT_FALSE(ini.Set("A]B", "k", "v"));
}

class IniFile : public testing::SettingsTest {};

TEST_F(IniFile, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(ReadIniString("Text", "Language", "dflt"), "dflt");
    Folder.Write("Default.ini", "[Text]\nLanguage=French\nEmpty=\n");
    EXPECT_EQ(ReadIniString("Text", "Language", "dflt"), "French");
    // A key with nothing after its equals sign is present, so its empty text wins over the
    // default.
    EXPECT_EQ(ReadIniString("Text", "Empty", "dflt"), "");
    EXPECT_EQ(ReadIniString("Text", "Other", "dflt"), "dflt");
    EXPECT_EQ(ReadIniInt("Nope", "Other", -3), -3);
    // With an empty path there is no settings file: reads give the default and writes report
    // failure.
    SetSettingsFile({});
    EXPECT_EQ(ReadIniInt("Text", "Language", 7), 7);
    EXPECT_FALSE(WriteIniInt("Text", "Language", 7));
}

TEST_F(IniFile, ValuesAreCutToTheirLengths) {
    Folder.Write("Default.ini", "[S]\nLong=" + std::string(300, 'x') +
                                    "\nInt=" + std::string(19, '0') + "12\nColor=1,2,3" +
                                    std::string(10, ' ') + "4\n");
    EXPECT_EQ(ReadIniString("S", "Long", "").size(), 256u);
    // 21 characters of digits: only 20 are read, and those are a different number.
    EXPECT_EQ(ReadIniInt("S", "Int", -1), 1);
    // The value has 16 characters: 1,2,3, ten blanks and a 4. The 4 has to fall to the cut for the
    // colour to parse.
    EXPECT_EQ(ReadIniColor("S", "Color", 0), RGBColor(1, 2, 3));
}

TEST_F(IniFile, IntegersParseOrKeepTheDefault) {
    Folder.Write("Default.ini", "[S]\na=12\nb=-7\nc=+5\nd=12x\ne=\nf=99999999999\ng= 8 \nh=0x10\n");
    // The whole text has to be a decimal int, or the default 42 is given. So 12x is not read as 12
    // nor 0x10 as 0, and 99999999999 does not fit.
    const std::pair<const char*, int> cases[] = {{"a", 12}, {"b", -7}, {"c", 5}, {"d", 42},
                                                 {"e", 42}, {"f", 42}, {"g", 8}, {"h", 42}};
    for (const auto& [key, value] : cases) EXPECT_EQ(ReadIniInt("S", key, 42), value) << key;
}

TEST_F(IniFile, Windows1252FilesAreReadAndWrittenBackAsUtf8) {
    // The literal is split because a hex escape takes in every hex digit that follows, and the a
    // of "ais" is one.
    Folder.Write("Default.ini", "[Text]\nBoardFont=Fran\xE7"
                                "ais\n");
    EXPECT_EQ(ReadIniString("Text", "BoardFont", ""), "Fran\xC3\xA7"
                                                      "ais");
    // Writing one key writes the whole text again, so the font name changes from the byte E7 to C3
    // A7 although nobody set it.
    ASSERT_TRUE(WriteIniInt("Text", "Notation", 2));
    EXPECT_EQ(Folder.Read("Default.ini"), "[Text]\nBoardFont=Fran\xC3\xA7"
                                          "ais\nNotation=2\n");
}

TEST_F(IniFile, ChangesOnDiskAreSeenAndBatchesWriteOnce) {
    Folder.Write("Default.ini", "[S]\nk=1\n");
    EXPECT_EQ(ReadIniInt("S", "k", 0), 1);
    // The new text is one byte longer, so the two versions differ in size even when both are
    // written within one clock tick.
    Folder.Write("Default.ini", "[S]\nk=22\n");
    EXPECT_EQ(ReadIniInt("S", "k", 0), 22);
    {
        // While the batch lives, writes stay in memory, where reads already find them. The file
        // gets both keys at the end of the scope.
        IniWriteBatch batch(SettingsFile());
        WriteIniInt("S", "k", 3);
        WriteIniInt("S", "j", 4);
        EXPECT_EQ(Folder.Read("Default.ini"), "[S]\nk=22\n");
        EXPECT_EQ(ReadIniInt("S", "j", 0), 4);
    }
    EXPECT_EQ(Folder.Read("Default.ini"), "[S]\nk=3\nj=4\n");
}

} // namespace
} // namespace velmor
