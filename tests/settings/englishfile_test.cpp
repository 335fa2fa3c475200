// The language files shipped with the program: every numbered message is there and its
// placeholders are the arguments the program passes; every caption and tip English has is
// there too, and the piece names begin with the language's own piece letters.
#include "settings/ini.h"

#include "platform/files.h"
#include "platform/text.h"
#include "platform/textcodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

namespace velmor {
namespace {

// The placeholders of a text in order: "s" or "d" for each one; "?" for any other "%" use.
std::string Placeholders(const std::string& text) {
    // "%s (%d%%)" gives "sd": each "%" is judged by the one character after it, and "%%" adds
    // nothing. "%5d" gives "?", since the 5 is neither letter.
    std::string kinds;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        // A lone "%" at the very end has no character to judge, so it is marked and the loop stops
        // before reading past the text.
        if (i + 1 == text.size()) {
            kinds += '?';
            break;
        }
        // Stepping over the character keeps the second half of "%%" from being read as a new
        // placeholder; lower case makes "%S" count as "s".
        const char next = AsciiLower(text[++i]);
        if (next != '%') kinds += next == 's' || next == 'd' ? next : '?';
    }
    return kinds;
}

// Maps each required message number to its placeholder kinds, "" for a text without any. Numbers
// not listed, such as 1023, are not checked.
std::map<int, const char*> ExpectedMessages() {
    std::map<int, const char*> expected;
    auto range = [&](int first, int last) {
        for (int n = first; n <= last; ++n) expected[n] = "";
    };
    range(1001, 1008);
    range(1011, 1022);
    expected[1024] = expected[1025] = expected[1027] = "";
    expected[1028] = expected[1029] = "s";
    range(1031, 1035);
    expected[1041] = expected[1042] = expected[1043] = expected[1045] = "";
    range(1051, 1054);
    range(2001, 2009);
    range(2011, 2017);
    expected[2021] = expected[2022] = "";
    range(2031, 2039);
    range(2041, 2044);
    range(2061, 2067);
    range(2071, 2077);
    range(2081, 2084);
    range(2091, 2095);
    range(2100, 2140);
    range(2201, 2214);
    range(2301, 2309);
    // These lines overwrite the "" the ranges have set, so they must come after them: 2014 first
    // gets "" from 2011 to 2017 and here becomes "s".
    for (int n : {1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1025, 2014, 2032,
                  2033, 2041, 2042, 2043, 2044, 2077, 2093, 2094, 2210, 2211, 2212, 2213})
        expected[n] = "s";
    for (int n : {2039, 2076, 2091, 2092, 2203}) expected[n] = "d";
    expected[2034] = expected[2214] = "ss";
    // The order counts as well: a translation of 2204 must take a string, a number and two strings
    // in just this sequence.
    expected[2204] = "sdss";
    for (int n : {2205, 2206, 2207, 2208}) expected[n] = "sdsd";
    return expected;
}

struct ShippedLanguage {
    const char* Name;
    // The initials of the names of king, queen, rook, bishop, knight and pawn: in German and
    // French they are the piece letters of the language.
    const char* PieceLetters;
    // The caption of the message box's Append button.
    const char* AppendCaption;
};

// Looks in the folder named by VELMOR_BIN, or in the current one if that is not set. A function
// that returns a value cannot use ASSERT, so a file that cannot be read is recorded as a failure
// and the test goes on with the document made from what was read.
IniDocument ReadLanguageFile(const std::string& name) {
    const char* bin = std::getenv("VELMOR_BIN");
    const std::string path = std::string(bin != nullptr ? bin : ".") + "/" + name + ".lng";
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    EXPECT_TRUE(IsValidUtf8(bytes)) << path;
    return IniDocument(DecodeText(bytes));
}

class LanguageFile : public ::testing::TestWithParam<ShippedLanguage> {
protected:
    // GoogleTest builds a new fixture for every test, so each one reads its language's file
    // afresh.
    void SetUp() override { File = ReadLanguageFile(GetParam().Name); }
    IniDocument File;
};

TEST_P(LanguageFile, EveryMessageHasTheArgumentsItIsGiven) {
    for (const auto& [number, kinds] : ExpectedMessages()) {
        const auto text = File.Get("Messages", std::to_string(number));
        // Must stop the test here, because the lines below dereference the text.
        ASSERT_TRUE(text) << number;
        EXPECT_FALSE(text->empty()) << number;
        EXPECT_LE(Utf8Length(*text), 1023u) << number;
        EXPECT_EQ(Placeholders(*text), kinds) << number << ": " << *text;
    }
}

TEST_P(LanguageFile, TipsAndTheIntroduction) {
    // The last number of each section; a tip added to the files needs its count raised here. The
    // tips dialog's tests wrap at the same 15, 14 and 27.
    const std::pair<const char*, int> sections[] = {
        {"Program Tips", 15}, {"Game Tips", 14}, {"Chess Trivia", 27}};
    for (const auto& [section, count] : sections) {
        const auto lines = File.SectionLines(section);
        ASSERT_TRUE(lines) << section;
        // With every number from 1 to count found below, an equal line count leaves no room for
        // extra lines in the section.
        EXPECT_EQ(lines->size(), static_cast<size_t>(count)) << section;
        // The set keeps equal texts once, so a tip that appears twice under different numbers
        // leaves it smaller than count.
        std::set<std::string> texts;
        for (int n = 1; n <= count; ++n) {
            const auto tip = File.Get(section, std::to_string(n));
            ASSERT_TRUE(tip) << section << " " << n;
            EXPECT_GT(tip->size(), 20u) << section << " " << n;
            EXPECT_EQ(Placeholders(*tip), "") << section << " " << n;
            texts.insert(*tip);
        }
        EXPECT_EQ(texts.size(), static_cast<size_t>(count)) << section;
    }
    EXPECT_FALSE(File.Get("Introduction", "Status").value_or("").empty());
    // A missing entry is an empty optional, which never equals the caption, so it fails here too.
    EXPECT_EQ(File.Get("Objects", "OptionsDlg.AppendBtn"), GetParam().AppendCaption);
}

// English sets the list of keys: one that only another language has is not noticed. For English
// itself the test shows that no caption is empty.
TEST_P(LanguageFile, CaptionsOfEveryWindowEnglishCovers) {
    const auto english = ReadLanguageFile("English").SectionLines("Objects");
    ASSERT_TRUE(english);
    for (const std::string& line : *english) {
        // The key ends at the first "=", so further ones in the caption do no harm.
        const std::string key = line.substr(0, line.find('='));
        EXPECT_FALSE(File.Get("Objects", key).value_or("").empty()) << key;
    }
}

TEST_P(LanguageFile, PieceNamesBeginWithTheLanguagesLetters) {
    const std::string letters = GetParam().PieceLetters;
    for (int piece = 0; piece < 6; ++piece) {
        // Messages 2004 to 2009 hold the names in the order of PieceLetters: in German, piece 1 is
        // message 2005 and must begin with "D". Only the first byte is compared, so each letter
        // has to be a single byte.
        const std::string name = File.Get("Messages", std::to_string(2004 + piece)).value_or("");
        ASSERT_FALSE(name.empty()) << 2004 + piece;
        EXPECT_EQ(name[0], letters[piece]) << name;
    }
}

// A further language needs one row here. Its name picks the file and also ends the test's name,
// where GoogleTest accepts only letters, digits and underscores, and no name twice.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFile,
                         ::testing::Values(ShippedLanguage{"English", "KQRBKP", "&Append"},
                                           ShippedLanguage{"German", "KDTLSB", "&Anfügen"},
                                           ShippedLanguage{"French", "RDTFCP", "A&jouter"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace velmor
