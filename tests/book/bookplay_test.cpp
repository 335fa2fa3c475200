// The engine playing from the built-in opening book: the first moves and how often each
// comes up, replies to known and choosable moves, the book limit and move orders the book
// does not have.
#include "bookfixture.h"

#include <gtest/gtest.h>

#include <map>

namespace velmor {
namespace {

using namespace booktest;

const char* const RuyLopez = "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1";

class BookPlay : public ::testing::Test {
protected:
    void SetUp() override {
        InitEngineTables();
        ASSERT_TRUE(LoadOpeningBook());
    }
    void TearDown() override { Eng().CloseEngine(); }

    // A new game from the initial position, the moves played, then the engine's move.
    TMoveInfo Answer(const std::string& moves, uint64_t seed, int bookLimit = 200) {
        Eng().ResetEngine(nullptr, nullptr);
        Eng().SetBookMoves(bookLimit);
        Eng().SetSearchDepth(2);
        for (const std::string& move : Words(moves)) EXPECT_TRUE(PlayCoordinate(move)) << move;
        Eng().SetEngineSeed(seed);
        Eng().StartThinking(INT_MAX);
        TEngineStatus status = esThinking;
        for (int guard = 0; status == esThinking && guard < 10000; ++guard)
            Eng().ThinkSlice(100, status);
        TMoveInfo move;
        Eng().GetLastMove(move);
        return move;
    }
    bool FromBook() const { return (Eng().GetEngineFlags() & BookMoveFlag) != 0; }
};

TEST_F(BookPlay, FirstMovesComeFromTheBookWithTheirShares) {
    // e4 8/17, d4 4/17, Nf3 3/17, c4 and f4 1/17 each; b3, g3, b4 and g4 never.
    const std::map<std::string, int> shares = {
        {"e2e4", 8}, {"d2d4", 4}, {"g1f3", 3}, {"c2c4", 1}, {"f2f4", 1}};
    constexpr int Games = 1700;
    std::map<std::string, int> seen;
    for (uint64_t seed = 0; seed < Games; ++seed) {
        const std::string move = Coordinate(Answer("", seed));
        ASSERT_TRUE(FromBook()) << "seed " << seed;
        ASSERT_EQ(Eng().GetIterationDepth(), 0);
        ASSERT_EQ(Eng().GetNodeCount(), 0);
        ASSERT_TRUE(shares.count(move)) << move << " from seed " << seed;
        ++seen[move];
    }
    for (const auto& [move, share] : shares)
        EXPECT_NEAR(seen[move] / double(Games), share / 17.0, 0.03) << move;
}

TEST_F(BookPlay, RepliesToKnownAndChoosableMoves) {
    // 1.b3 is known but never chosen; the book still answers it, always with d5.
    for (uint64_t seed = 0; seed < 40; ++seed) {
        EXPECT_EQ(Coordinate(Answer("b2b3", seed)), "d7d5") << seed;
        EXPECT_TRUE(FromBook());
    }
    // After the main line of the Ruy Lopez to 6.Re1, b5 is one of Black's choices.
    std::map<std::string, int> replies;
    for (uint64_t seed = 0; seed < 40; ++seed) {
        ++replies[Coordinate(Answer(RuyLopez, seed))];
        EXPECT_TRUE(FromBook()) << seed;
    }
    EXPECT_GT(replies["b7b5"], 0);
}

TEST_F(BookPlay, BookLimitStopsTheBook) {
    const std::string fourPlies = "e2e4 e7e5 g1f3 b8c6";
    Answer("e2e4 e7e5 g1f3", 5, 4);
    EXPECT_TRUE(FromBook());
    Answer(fourPlies, 5, 4);
    EXPECT_FALSE(FromBook());
    Answer(fourPlies, 5, 5);
    EXPECT_TRUE(FromBook());
    Answer("", 5, 0);
    EXPECT_FALSE(FromBook());
}

TEST_F(BookPlay, OnlyTheBooksMoveOrderIsRecognised) {
    // The same position after 4...Nf6 5.O-O Be7 and after 4...Be7 5.O-O Nf6.
    const std::string bookOrder = "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7";
    const std::string otherOrder = "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 f8e7 e1g1 g8f6";
    TBoardArray bookBoard, otherBoard;
    Answer(bookOrder, 9);
    EXPECT_TRUE(FromBook());
    Eng().ResetEngine(nullptr, nullptr);
    for (const std::string& move : Words(bookOrder)) PlayCoordinate(move);
    Eng().GetBoard(bookBoard);
    Answer(otherOrder, 9);
    EXPECT_FALSE(FromBook());
    Eng().ResetEngine(nullptr, nullptr);
    for (const std::string& move : Words(otherOrder)) PlayCoordinate(move);
    Eng().GetBoard(otherBoard);
    EXPECT_TRUE(BoardsEqual(bookBoard, otherBoard));
}

TEST(BookCli, ThinkAnswersFromTheBookUnlessTurnedOff) {
    struct Case {
        const char* Arguments;
        const char* LastLineStart;
        const char* BookFigure;
    } cases[] = {
        {"think", "bestmove ", "book 1"},
        {"think --moves b2b3", "bestmove d7d5 value 0 depth 0 nodes 0 ", "book 1"},
        {"think --no-book --depth 2", "bestmove ", "book 0"},
        {"think --depth 2 'rnbqkbnr/pppppppp/8/8/8/1P6/P1PPPPPP/RNBQKBNR b KQkq - 0 1'",
         "bestmove ", "book 0"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.Arguments);
        EXPECT_EQ(run.Status, 0) << c.Arguments;
        const std::string last = run.LastLine();
        EXPECT_EQ(last.rfind(c.LastLineStart, 0), 0u) << c.Arguments << ": " << last;
        EXPECT_TRUE(last.ends_with(c.BookFigure)) << c.Arguments << ": " << last;
    }
}

} // namespace
} // namespace velmor
