// The data made at build time: the opening book built into the program, decoded against the
// legal moves, and the openings list eco.dat.
#include "bookfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace velmor {
namespace {

using namespace booktest;

TEST(BuiltInBook, EveryNodeDecodesToALegalMove) {
    InitEngineTables();
    ASSERT_EQ(OpeningBookSize, 32000u);
    const DecodedBook book = DecodeBuiltInBook();
    ASSERT_EQ(book.Fault, "");
    EXPECT_GT(book.Bytes, 1000);
    EXPECT_LT(book.MaxIndex, 63);
    // The root's replies and the marker between them.
    EXPECT_EQ(book.Root.Replies(false),
              (std::vector<std::string>{"e2e4", "d2d4", "g1f3", "c2c4", "f2f4", "b2b3", "g2g3",
                                        "b2b4", "g2g4"}));
    EXPECT_EQ(book.Root.Replies(true),
              (std::vector<std::string>{"e2e4", "d2d4", "g1f3", "c2c4", "f2f4"}));
    // The main line of the Ruy Lopez, with b5 choosable at its end; d5 the only choice
    // after 1.b3.
    const DecodedNode* ruyLopez =
        book.Root.Follow(Words("e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1"));
    ASSERT_NE(ruyLopez, nullptr);
    const std::vector<std::string> choices = ruyLopez->Replies(true);
    EXPECT_NE(std::find(choices.begin(), choices.end(), "b7b5"), choices.end());
    const DecodedNode* larsen = book.Root.Follow({"b2b3"});
    ASSERT_NE(larsen, nullptr);
    EXPECT_EQ(larsen->Replies(true), std::vector<std::string>{"d7d5"});
}

TEST(BuiltInBook, CliFiguresMatchTheDecodedBook) {
    InitEngineTables();
    const DecodedBook book = DecodeBuiltInBook();
    const CliRun run = RunCli("book");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.LastLine(), "bytes " + std::to_string(book.Bytes) + " markers " +
                                  std::to_string(book.Markers) + " longest " +
                                  std::to_string(book.Longest) + " maxindex " +
                                  std::to_string(book.MaxIndex) + " legal yes");
}

TEST(OpeningsList, LinesAreSortedUniqueAndLegal) {
    InitEngineTables();
    const char* bin = std::getenv("VELMOR_BIN");
    std::ifstream in(std::string(bin ? bin : ".") + "/eco.dat");
    ASSERT_TRUE(in) << "eco.dat is missing";
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_GT(lines.size(), 1000u);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "e2e4 e7e5 g1f3 b8c6 f1b5,C60,Ruy Lopez (Spanish opening)"),
              lines.end());
    for (const std::string& line : lines) {
        const std::size_t first = line.find(',');
        const std::size_t second = line.find(',', first + 1);
        ASSERT_NE(second, std::string::npos) << line;
        const std::string code = line.substr(first + 1, second - first - 1);
        EXPECT_TRUE(code.size() == 3 && code[0] >= 'A' && code[0] <= 'E') << line;
        EXPECT_GT(line.size(), second + 1) << line;
        // The moves, single-blank separated, each legal where it is played.
        const std::string moves = line.substr(0, first);
        EXPECT_EQ(moves.find("  "), std::string::npos) << line;
        ASSERT_FALSE(moves.empty() || moves.front() == ' ' || moves.back() == ' ') << line;
        EXPECT_TRUE(LegalLine(Words(moves))) << line;
    }
}

} // namespace
} // namespace velmor
