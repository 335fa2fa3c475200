// The engine's info lines as the working display reads them: the usual fields, mate scores,
// and hostile lines that must neither break the reading nor carry numbers out of range.
#include "game/uciinfo.h"

#include <gtest/gtest.h>

namespace velmor {

namespace {

TEST(UciInfoTest, InfoLinesFillTheWorkingDisplay) {
    struct Case {
        const char* Line;
        TSearchWorking Expected;
    } cases[] = {
        {"info depth 12 seldepth 18 score cp 35 nodes 123456 nps 9 pv e2e4 e7e5",
         {35 * 256 / 100, 12, 123456, {"e2e4", "e7e5"}, {}}},
        // A mate in two is the value of a mate at ply three; being mated in one, at ply two.
        {"info score mate 2 depth 5", {32000 - 128 * 3, 5, 0, {}, {}}},
        {"info score mate -1", {-(32000 - 128 * 2), 0, 0, {}, {}}},
        {"info score cp -99999999999999999999999 nodes 99999999999999999999999",
         {-10000 * 256 / 100, 0, INT64_MAX, {}, {}}},
        // A word that is no number ends the line; what came before it stands.
        {"info depth 7 nodes many depth 9", {0, 7, 0, {}, {}}},
        {"info nodes -5", {0, 0, 0, {}, {}}},
        {"info string depth 30", {}},
        {"bestmove e2e4", {}},
        {"info   depth\t3  score cp", {0, 3, 0, {}, {}}},
        // Of several lines only the best is the main line; the root move under search is none.
        {"info depth 9 seldepth 12 multipv 1 score cp 7 nodes 5 pv e2e4",
         {7 * 256 / 100, 9, 5, {"e2e4"}, {}}},
        {"info depth 9 seldepth 12 multipv 2 score cp 5 nodes 5 pv d2d4", {}},
        {"info depth 9 currmove g1f3 currmovenumber 3", {0, 9, 0, {}, {}}},
    };
    for (const Case& c : cases) {
        TSearchWorking working;
        ReadSearchInfo(c.Line, working);
        EXPECT_EQ(working.Value, c.Expected.Value) << c.Line;
        EXPECT_EQ(working.Depth, c.Expected.Depth) << c.Line;
        EXPECT_EQ(working.Nodes, c.Expected.Nodes) << c.Line;
        EXPECT_EQ(working.Line, c.Expected.Line) << c.Line;
    }
    // A long variation is cut, and a later line replaces it.
    TSearchWorking working;
    std::string line = "info pv";
    for (int i = 0; i < 500; ++i) line += " a2a3";
    ReadSearchInfo(line, working);
    EXPECT_EQ(working.Line.size(), 64u);
    ReadSearchInfo("info depth 2 pv h2h4", working);
    EXPECT_EQ(working.Line, std::vector<std::string>{"h2h4"});
}

TEST(UciInfoTest, SeveralLinesAreKeptByTheirNumbers) {
    TSearchWorking working;
    for (const char* line : {
             "info depth 8 multipv 1 score cp 30 nodes 10 pv e2e4 e7e5",
             "info depth 8 multipv 2 score cp 20 nodes 11 pv d2d4",
             "info depth 7 multipv 3 score mate -2 nodes 12 pv f2f3 e7e5",
             "info depth 9 multipv 2 score cp 25 nodes 13 pv c2c4 e7e5",
             "info depth 9 multipv 11 score cp 99 pv a2a3",
             "info depth 9 multipv 0 score cp 99 pv h2h3",
         })
        ReadSearchInfo(line, working);
    ASSERT_EQ(working.Lines.size(), 3u);
    EXPECT_EQ(working.Lines[0], (TSearchLine{30 * 256 / 100, 8, {"e2e4", "e7e5"}, {}}));
    EXPECT_EQ(working.Lines[1], (TSearchLine{25 * 256 / 100, 9, {"c2c4", "e7e5"}, {}}));
    EXPECT_EQ(working.Lines[2], (TSearchLine{-(32000 - 128 * 4), 7, {"f2f3", "e7e5"}, {}}));
    // The best line is the display's main line as well.
    EXPECT_EQ(working.Line, (std::vector<std::string>{"e2e4", "e7e5"}));
    EXPECT_EQ(working.Value, 30 * 256 / 100);
}

} // namespace

} // namespace velmor
