// The locale-free text helpers: case, comparison, blanks and numbers.
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace velmor {
namespace {

// Pins down text helpers whose results must not depend on the locale: changing and comparing case,
// trimming, and reading numbers. The tests are independent, and most run a table of inputs with
// the expected answers beside them.
TEST(Text, CaseTouchesAsciiLettersOnly) {
    EXPECT_EQ(UpperCaseAscii("resign e2-e4 Kt"), "RESIGN E2-E4 KT");
    EXPECT_EQ(LowerCaseAscii("RESIGN [Z]"), "resign [z]");
    // Bytes of other characters (here a dotted capital I and a Latin-1 byte) stay as they are.
    EXPECT_EQ(UpperCaseAscii("i\xC4\xB0\xE9"), "I\xC4\xB0\xE9");
    EXPECT_EQ(LowerCaseAscii("I\xC4\xB0\xC9"), "i\xC4\xB0\xC9");
    EXPECT_TRUE(IsAsciiAlnum('z') && IsAsciiAlnum('0') && !IsAsciiAlnum('\xE9') &&
                !IsAsciiAlnum('@'));
    // The bracket comes right after Z and the backquote right before a in ASCII, so both catch a
    // range that is one too wide.
    EXPECT_TRUE(IsAsciiLetter('Q') && !IsAsciiLetter('[') && !IsAsciiLetter('`'));
}

TEST(Text, ComparesWithoutCase) {
    struct Case {
        const char* Text;
        const char* Other;
        bool Equal, Starts, Ends;
    };
    // Starts and Ends ask whether Text begins or ends with Other: "resigns" starts with "RESIGN"
    // but does not end with it. A text shorter than Other does neither.
    const Case cases[] = {
        {"Chess Alpha", "CHESS alpha", true, true, true},
        {"resigns", "RESIGN", false, true, false},
        {"e.p", "E.P", true, true, true},
        {"Nf3ep", "EP", false, false, true},
        {"ab", "abc", false, false, false},
        {"", "", true, true, true},
        {"a", "\xC3\xA1", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EqualsNoCase(c.Text, c.Other), c.Equal) << c.Text << " / " << c.Other;
        EXPECT_EQ(StartsWithNoCase(c.Text, c.Other), c.Starts) << c.Text << " / " << c.Other;
        EXPECT_EQ(EndsWithNoCase(c.Text, c.Other), c.Ends) << c.Text << " / " << c.Other;
    }
}

TEST(Text, TrimsBlanksTabsAndLineEnds) {
    EXPECT_EQ(TrimBlanks(" \t e4 e5 \r\n"), "e4 e5");
    EXPECT_EQ(TrimLeadingBlanks("\n x "), "x ");
    EXPECT_EQ(TrimTrailingBlanks(" x \r"), " x");
    EXPECT_EQ(TrimBlanks(" \t\r\n"), "");
    // Vertical tab and form feed do not count as blanks, unlike in isspace.
    EXPECT_EQ(TrimBlanks("\v x\f"), "\v x\f");
}

TEST(Text, NumbersAreWholeAndFitTheirType) {
    struct Case {
        const char* Text;
        // Expected when the whole text must be the number.
        std::optional<int> Whole;
        // Expected when text may follow the number, so "12;" gives 12.
        std::optional<int> Leading;
    };
    // 2147483647 is the largest 32-bit int. One more gives no value in either form; the leading
    // form does not fall back to fewer digits.
    const Case cases[] = {
        {"42", 42, 42},
        {"-7", -7, -7},
        {"0", 0, 0},
        {"12;", std::nullopt, 12},
        {" 5", std::nullopt, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"x1", std::nullopt, std::nullopt},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber<int>(c.Text), c.Whole) << c.Text;
        EXPECT_EQ(ParseLeadingNumber<int>(c.Text), c.Leading) << c.Text;
    }
    EXPECT_EQ(ParseNumber<uint64_t>("18446744073709551615"), UINT64_MAX);
    // A minus sign is refused for an unsigned type instead of wrapping round to the largest value.
    EXPECT_EQ(ParseNumber<uint64_t>("-1"), std::nullopt);
}

} // namespace
} // namespace velmor
