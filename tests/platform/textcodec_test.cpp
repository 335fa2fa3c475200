// Decoding file bytes: UTF-8 with a byte-order mark, the Windows-1252 fallback, and counting.
#include "platform/textcodec.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(TextCodec, DecodesUtf8AndFallsBackToWindows1252) {
    struct Case {
        std::string Bytes;
        std::string Text;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xEF\xBB\xBFwith mark", "with mark"},
        {"Fran\xC3\xA7"
         "ais",
         "Fran\xC3\xA7"
         "ais"},
        {"Fran\xE7"
         "ais",
         "Fran\xC3\xA7"
         "ais"},
        // 0x80 is the euro sign and 0x91 the opening quotation mark in the Western code page.
        {"\x80 \x91", "\xE2\x82\xAC \xE2\x80\x98"},
        // An overlong form and a lone continuation byte are not UTF-8.
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"a\x9D", "a\xC2\x9D"},
        // A sequence cut off at the end of the file.
        {"ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeText(c.Bytes), c.Text) << c.Bytes;
}

TEST(TextCodec, RejectsSurrogatesAndOutOfRangeCodePoints) {
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
}

TEST(TextCodec, CountsAndCutsWholeCharacters) {
    const std::string text = "a\xE2\x80\x98"
                             "b\xC3\xA7";
    EXPECT_EQ(Utf8Length(text), 4u);
    EXPECT_EQ(Utf8Prefix(text, 2), "a\xE2\x80\x98");
    EXPECT_EQ(Utf8Prefix(text, 10), text);
    EXPECT_EQ(Utf8Prefix(text, 0), "");
    EXPECT_EQ(Utf8FirstCharBytes("\xE2\x80\x98x"), 3u);
}

} // namespace
} // namespace velmor
