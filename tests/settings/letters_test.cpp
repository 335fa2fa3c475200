// Piece letters and the figure-font maps.
#include "settings/letters.h"

#include "platform/textcodec.h"
#include "settings/fontchars.h"
#include "tests/settings/settingsfixture.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Checks the letters that stand for pieces and colours, and the character maps of the figure
// fonts. SetUp hands the address of Record to the letter functions, which look at it on each call,
// so a test changes their answers just by changing Record. TearDown takes the address back before
// Record is destroyed. The font map tests use no settings.
class Letters : public testing::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ResetSettings(Record);
        UseLetterSettings(&Record);
    }
    void TearDown() override {
        UseLetterSettings(nullptr);
        SettingsTest::TearDown();
    }
    // Hides the base fixture's member of the same name; the letter functions see this one.
    TSettingsRecord Record;
};

TEST_F(Letters, StandardLettersUnlessTheCustomSetIsChosen) {
    // Set while the standard letters are still chosen, to show that they have no effect until
    // TextType is 1.
    Record.KnightChar() = 'S';
    Record.BlackChar() = 'Z';
    EXPECT_EQ(PieceLetter(5), 'N');
    EXPECT_EQ(ColourLetter(1), 'B');
    EXPECT_EQ(PieceLetter(0), ' ');
    Record.TextType = 1;
    EXPECT_EQ(PieceLetter(5), 'S');
    EXPECT_EQ(ColourLetter(1), 'Z');
    EXPECT_EQ(PieceTypeOfLetter('s'), 5);
    EXPECT_TRUE(IsBlackLetter('z'));
    EXPECT_FALSE(IsBlackLetter('B'));
    // Without a record in use the letters are the standard ones whatever a record holds.
    UseLetterSettings(nullptr);
    EXPECT_EQ(PieceLetter(5), 'N');
}

TEST_F(Letters, LookupTriesKingToPawnAndNeverLeavesTheTable) {
    // With the standard letters B is both Black and the bishop.
    EXPECT_EQ(PieceTypeOfLetter('b'), 4);
    EXPECT_TRUE(IsBlackLetter('b'));
    EXPECT_EQ(PieceTypeOfLetter('x'), 0);
    Record.TextType = 1;
    Record.QueenChar() = 'K';
    // King and queen now share K, and the king is tried first, so the answer is 1.
    EXPECT_EQ(PieceTypeOfLetter('K'), 1);
    // Types end at 6. A code of -1 has all its low 7 bits set and so counts as 127, which is blank
    // too.
    for (int code : {7, 8, 100, 127, 255, -1}) {
        EXPECT_EQ(PieceLetter(code), ' ') << code;
    }
    for (int code : {2, 7, 127, 255, -1}) EXPECT_EQ(ColourLetter(code), ' ') << code;
    // Only the low 7 bits of a code count.
    EXPECT_EQ(PieceLetter(128 + 5), 'N');
    EXPECT_EQ(ColourLetter(128), 'W');
}

TEST(FontChars, BuiltInMaps) {
    const std::string alpha = DefaultFontChars("Chess Alpha");
    EXPECT_EQ(Utf8Length(alpha), 22u);
    EXPECT_NE(alpha.find("\xE2\x80\x98"), std::string::npos);
    EXPECT_EQ(alpha, DefaultFontChars("CHESS ALPHA"));
    for (const char* font : {"Chess", "Chess Usual", "Chess Montreal", "Chess Merida", "Arial"})
        EXPECT_EQ(Utf8Length(DefaultFontChars(font)), 22u) << font;
    EXPECT_EQ(DefaultFontChars("Chess"), "kqrbhplwtnjo=+ - /\\ _ ");
    EXPECT_EQ(DefaultFontChars("chess motif"), "kqrbnplwtvmo*+12345789");
}

TEST(FontChars, StoredMapsArePaddedAndCutToWholeCharacters) {
    EXPECT_EQ(FitFontChars("ab"), "ab" + std::string(20, ' '));
    // 21 letters and one three-byte character make 22 characters in 24 bytes, so a cut at 22 bytes
    // would split the last one.
    const std::string longMap = std::string(21, 'x') + "\xE2\x80\x98" + "yz";
    EXPECT_EQ(FitFontChars(longMap), std::string(21, 'x') + "\xE2\x80\x98");
}

} // namespace
} // namespace velmor
