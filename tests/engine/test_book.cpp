// The opening book on small hand-made books: the walk with subtree skipping, the marker,
// the choice among replies and books that do not fit the position.
#include "engine/book.h"
#include "engine/random.h"

#include "test_interface_support.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace velmor {
namespace {

using namespace velmor::testing;

// The index of a coordinate move among the generated moves after the given moves.
uint8_t IndexOf(const std::vector<std::string>& before, const std::string& move) {
    Position pos;
    SetupPosition(pos, nullptr, nullptr, White);
    MoveList list;
    auto find = [&](const std::string& text) {
        {
            RaisedPly raised(pos);
            GenerateAll(pos, list);
        }
        for (int i = 0; i < list.Count; ++i)
            if (Coordinate(EngineToMoveInfo(list.Moves[i])) == text) return i;
        ADD_FAILURE() << text << " is not generated";
        return 0;
    };
    for (const std::string& m : before) {
        TEngineMove played = list.Moves[find(m)];
        PlayRecordedGameMove(pos, played);
    }
    return static_cast<uint8_t>(find(move));
}

class Book : public ::testing::Test {
protected:
    void SetUp() override { FreshEngine(); }
    void TearDown() override {
        Eng().CloseEngine();
        SetOpeningBook(nullptr, 0);
    }
    void Use(const std::vector<uint8_t>& bytes) {
        Bytes = bytes;
        SetOpeningBook(Bytes.data(), Bytes.size());
    }
    // Resets, plays the moves and lets the engine answer; the engine's move.
    TMoveInfo Answer(const std::vector<std::string>& moves, int bookLimit = 200) {
        Eng().ResetEngine(nullptr, nullptr);
        Eng().SetBookMoves(bookLimit);
        Eng().SetSearchDepth(2);
        for (const std::string& m : moves) EXPECT_TRUE(PlayCoordinate(m)) << m;
        Eng().StartThinking(INT_MAX);
        EXPECT_EQ(RunSlices(), esIdle);
        TMoveInfo move;
        Eng().GetLastMove(move);
        return move;
    }
    bool FromBook() const { return (Eng().GetEngineFlags() & BookMoveFlag) != 0; }
    std::vector<uint8_t> Bytes;
};

constexpr uint8_t Kids = BookHasChildren;
constexpr uint8_t Last = BookLastChild;

TEST_F(Book, ChoiceFollowsTheThresholdsAndNeverPassesTheMarker) {
    const char* choosable[] = {"e2e4", "d2d4", "g1f3", "c2c4", "f2f4"};
    std::vector<uint8_t> book{0xFF};
    for (const char* m : choosable) book.push_back(IndexOf({}, m));
    book.push_back(BookChoiceMarker);
    book.push_back(IndexOf({}, "b2b3"));
    book.push_back(static_cast<uint8_t>(IndexOf({}, "g2g3") | Last));
    Use(book);
    const int stepsFor[17] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7};
    int seen[17] = {};
    for (uint64_t seed = 0; seed < 200; ++seed) {
        RandomSource random;
        random.Seed(seed);
        int r = random.Next(17);
        ++seen[r];
        Eng().SetEngineSeed(seed);
        TMoveInfo move = Answer({});
        ASSERT_TRUE(FromBook());
        // Cyclic over the five choosable replies: the marker sends the step back to the first.
        EXPECT_EQ(Coordinate(move), choosable[stepsFor[r] % 5]) << "r " << r;
    }
    for (int r = 0; r < 17; ++r) EXPECT_GT(seen[r], 0) << r;
}

TEST_F(Book, WalkSkipsSubtreesAndFollowsKnownMoves) {
    // 1.e4 (e5) | 1.d4 d5 (2.c4) | marker | 1.b3 (d5)
    Use({0xFF, static_cast<uint8_t>(IndexOf({}, "e2e4") | Kids),
         static_cast<uint8_t>(IndexOf({"e2e4"}, "e7e5") | Last),
         static_cast<uint8_t>(IndexOf({}, "d2d4") | Kids),
         static_cast<uint8_t>(IndexOf({"d2d4"}, "d7d5") | Kids | Last),
         static_cast<uint8_t>(IndexOf({"d2d4", "d7d5"}, "c2c4") | Last), BookChoiceMarker,
         static_cast<uint8_t>(IndexOf({}, "b2b3") | Kids | Last),
         static_cast<uint8_t>(IndexOf({"b2b3"}, "d7d5") | Last)});
    Eng().SetEngineSeed(1);
    // A book reply comes with the first slice.
    Eng().ResetEngine(nullptr, nullptr);
    Eng().StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    Eng().ThinkSlice(1, status);
    EXPECT_EQ(status, esIdle);
    EXPECT_TRUE(FromBook());
    EXPECT_EQ(Coordinate(Answer({"d2d4", "d7d5"})), "c2c4");
    EXPECT_TRUE(FromBook());
    // The game moves were taken back and played again around the lookup.
    EXPECT_EQ(BoardText(), "rnbqkbnrppp.pppp...........p......PP............PP..PPPPRNBQKBNR");
    EXPECT_EQ(Coordinate(Answer({"e2e4"})), "e7e5");
    EXPECT_TRUE(FromBook());
    // A move the book knows but never chooses is still followed.
    EXPECT_EQ(Coordinate(Answer({"b2b3"})), "d7d5");
    EXPECT_TRUE(FromBook());
    // Out of the book, at the end of a line, or beyond the limit: a search.
    Answer({"c2c4"});
    EXPECT_FALSE(FromBook());
    Answer({"d2d4", "d7d5", "c2c4"});
    EXPECT_FALSE(FromBook());
    Answer({"d2d4", "d7d5"}, 2);
    EXPECT_FALSE(FromBook());
    EXPECT_EQ(Coordinate(Answer({"d2d4", "d7d5"}, 3)), "c2c4");
    EXPECT_TRUE(FromBook());
}

TEST_F(Book, SetUpPositionsAndBrokenBooksGiveNoReply) {
    struct Case {
        const char* What;
        std::vector<uint8_t> Bytes;
        bool AtStart;
    } cases[] = {
        {"index beyond the moves", {0xFF, 60 | Last}, false},
        {"marker only", {0xFF, BookChoiceMarker}, false},
        {"root only", {0xFF}, false},
        {"children cut off", {0xFF, static_cast<uint8_t>(IndexOf({}, "e2e4") | Kids)}, true},
    };
    for (const Case& c : cases) {
        Use(c.Bytes);
        Eng().SetEngineSeed(3);
        TMoveInfo move = Answer({});
        EXPECT_EQ(FromBook(), c.AtStart) << c.What;
        EXPECT_NE(move.Piece, 0) << c.What;
        Answer({"e2e4"});
        EXPECT_FALSE(FromBook()) << c.What;
    }
    // Stepping to a later reply through a subtree that runs off the end is no reply either.
    Use({0xFF, 1 | Kids, 1 | Kids, 1 | Kids});
    for (uint64_t seed = 0; seed < 40; ++seed) {
        RandomSource random;
        random.Seed(seed);
        bool firstReply = random.Next(17) < 7;
        Eng().SetEngineSeed(seed);
        Answer({});
        EXPECT_EQ(FromBook(), firstReply) << seed;
    }
    // Every reset sets the marker; only the limit keeps set-up games out of the book.
    Use({0xFF, static_cast<uint8_t>(IndexOf({}, "e2e4") | Last)});
    PositionText start = StandardPosition();
    Eng().ResetEngine(&start.Board, &start.Info);
    Eng().StartThinking(INT_MAX);
    EXPECT_EQ(RunSlices(), esIdle);
    EXPECT_TRUE(FromBook());
}

TEST_F(Book, BuiltInBookAnswersTheKnownOpenings) {
    if (!LoadOpeningBook()) GTEST_SKIP() << "built without the opening book";
    std::set<std::string> first;
    bool b5 = false;
    for (uint64_t seed = 0; seed < 60; ++seed) {
        Eng().SetEngineSeed(seed);
        first.insert(Coordinate(Answer({})));
        EXPECT_TRUE(FromBook());
        Eng().SetEngineSeed(seed);
        EXPECT_EQ(Coordinate(Answer({"b2b3"})), "d7d5");
        Eng().SetEngineSeed(seed);
        std::string reply = Coordinate(Answer({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5", "a7a6",
                                               "b5a4", "g8f6", "e1g1", "f8e7", "f1e1"}));
        b5 = b5 || reply == "b7b5";
    }
    EXPECT_EQ(first, (std::set<std::string>{"e2e4", "d2d4", "g1f3", "c2c4", "f2f4"}));
    EXPECT_TRUE(b5);
}

} // namespace
} // namespace velmor
