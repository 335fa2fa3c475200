// The message formatter against hostile texts from language files.
#include "settings/format.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Compares whole results of FormatMessage for a table of templates. Arguments are matched by
// position, whatever the letter asks for: "%d of %s" with {"text", 7} gives "text of 7". A
// placeholder with no argument left, or in a form that is not known, stays as written, and surplus
// arguments are ignored.
TEST(FormatMessage, ExpandsOnlyTextNumberAndPercent) {
    struct Case {
        const char* Format;
        MessageArgs Args;
        const char* Result;
    };
    const Case cases[] = {
        {"File %s not found", {"a.pgn"}, "File a.pgn not found"},
        {"Mate in %d", {3}, "Mate in 3"},
        {"%s resigns, %s wins", {"White", "Black"}, "White resigns, Black wins"},
        {"100%% sure", {}, "100% sure"},
        {"%S and %D", {"x", 4}, "x and 4"},
        {"%n%p%x%5d%-s%0:s", {"a", 1}, "%n%p%x%5d%-s%0:s"},
        {"%s%s%s", {"one"}, "one%s%s"},
        {"%d", {}, "%d"},
        {"%", {"a"}, "%"},
        {"ends with %", {}, "ends with %"},
        {"%%s", {"a"}, "%s"},
        {"no placeholder", {"surplus", 9}, "no placeholder"},
        {"%d of %s", {"text", 7}, "text of 7"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMessage(c.Format, c.Args), c.Result) << c.Format;
}

TEST(FormatMessage, ArgumentsOfEveryIntegerKind) {
    const size_t nodes = 1234;
    // This is below the range of a 32-bit int, so the argument needs a wider type to print in
    // full.
    const long long big = -9000000000LL;
    EXPECT_EQ(FormatText("%d %d %s", nodes, big, std::string("x")), "1234 -9000000000 x");
}

} // namespace
} // namespace velmor
