// The strong search through the engine interface: mates found at their distance, the drawing
// rules seen through a filled table, and the slices, Stop, budgets and thinking ahead the
// game controller relies on.
#include "engine/strongsearch.h"
#include "test_interface_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velmor {
namespace {

using namespace velmor::testing;

constexpr int MateValue = 32000;
constexpr int MatePly = 128;

class StrongSearch : public ::testing::Test {
protected:
    void SetUp() override {
        FreshEngine();
        Eng().SetEngineSeed(7);
        Eng().SetStrongSearch(true);
        Eng().ClearHash();
    }
    void TearDown() override {
        Eng().CloseEngine();
        Eng().SetStrongSearch(false);
    }
};

int MainValue() {
    int value = 0;
    TMoveInfo line[24 + 1];
    Eng().GetMainLine(value, line, 24);
    return value;
}

TEST_F(StrongSearch, FindsMatesAtTheirDistance) {
    struct Case {
        const char* Fen;
        int Moves;
        int Depth = 14;
    } cases[] = {
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", 1},
        {"1k6/8/2K5/8/8/8/8/7R w - - 0 1", 2},
        {"r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1", 2},
        {"r1bq2rk/pp3pbp/2p1p1pQ/7P/3P4/2PB1N2/PP3PPR/2KR4 w - - 0 1", 2},
        {"r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1", 3},
        {"8/8/8/8/8/2k5/7Q/2K5 w - - 0 1", 5},
        // The mated position stands 23 plies deep, past what the position's history holds;
        // at the full depth the search goes on until the mate is sure.
        {"6k1/8/8/8/8/8/8/KR6 w - - 0 1", 12, 23},
    };
    for (const Case& c : cases) {
        ResetTo(c.Fen);
        const TMoveInfo move = ThinkTo(c.Depth);
        EXPECT_NE(move.Piece, 0) << c.Fen;
        // Mating at ply 2n - 1 scores the mate value less that many plies.
        EXPECT_EQ(MainValue(), MateValue - MatePly * (2 * c.Moves - 1)) << c.Fen;
    }
}

// Black, a queen down, can only hope for the rules. The table is filled first by a search
// of the same positions without the history, where every one of them is lost.
TEST_F(StrongSearch, DrawsByTheRulesOverruleTheTable) {
    const char* const Plain = "7k/8/2n5/8/8/Q7/8/7K b - - 0 1";
    // The position after the knight's return, with White to move.
    const char* const Return = "1n5k/8/8/8/8/Q7/8/7K w - - 0 1";
    ResetTo(Plain);
    const std::string plainBoard = BoardText();
    ThinkTo(8);
    ASSERT_LT(MainValue(), -1500);
    struct Case {
        const char* What;
        std::vector<const char*> Moves;
        bool Draw;
    } cases[] = {
        {"the knight's return repeats the position for the third time",
         {"a3a2", "b8c6", "a2a3", "c6b8", "a3a2", "b8c6", "a2a3"},
         true},
        {"one earlier occurrence is not yet a draw", {"a3a2", "b8c6", "a2a3"}, false},
    };
    for (const Case& c : cases) {
        ResetTo(Return);
        for (const char* move : c.Moves) ASSERT_TRUE(PlayCoordinate(move)) << move;
        ASSERT_EQ(BoardText(), plainBoard);
        const TMoveInfo move = ThinkTo(8);
        if (c.Draw) {
            EXPECT_EQ(Coordinate(move), "c6b8") << c.What;
            EXPECT_EQ(MainValue(), 0) << c.What;
        } else {
            EXPECT_LT(MainValue(), -1500) << c.What;
        }
    }
    // The fifty-move rule: with 99 plies counted every move draws.
    ResetTo("7k/8/2n5/8/8/Q7/8/7K b - - 99 80");
    ThinkTo(8);
    EXPECT_EQ(MainValue(), 0);
    // And the plain position is lost again, whatever the table learnt meanwhile.
    ResetTo(Plain);
    ThinkTo(8);
    EXPECT_LT(MainValue(), -1500);
}

TEST_F(StrongSearch, SlicesShowTheGamePositionAndStopMakesNoMove) {
    const char* const Middlegame =
        "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8";
    ResetTo(Middlegame);
    const std::string before = BoardText();
    Eng().StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    for (int i = 0; i < 200; ++i) {
        Eng().ThinkSlice(0, status);
        ASSERT_EQ(status, esThinking);
        ASSERT_EQ(BoardText(), before);
        ASSERT_EQ(Eng().GetSideToMove(), White);
    }
    EXPECT_GT(Eng().GetIterationDepth(), 1);
    Eng().StopThinking();
    EXPECT_EQ(Eng().GetEngineState(), esIdle);
    EXPECT_EQ(BoardText(), before);
    EXPECT_EQ(Eng().GetSideToMove(), White);
}

// Lines of a pawn ending go far past the plies the position's history holds; a slice still
// ends there within a few hundred nodes, so Stop and the client's deadline are seen in time.
TEST_F(StrongSearch, SlicesEndInLinesPastTheHistory) {
    ResetTo("8/8/1p6/p1p1k3/P1P5/1P2K3/8/8 w - - 0 1");
    Eng().SetSearchDepth(23);
    Eng().StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    int64_t nodes = 0;
    int64_t most = 0;
    for (int i = 0; i < 2000000 && status == esThinking && Eng().GetIterationDepth() <= 30; ++i) {
        Eng().ThinkSlice(0, status);
        most = std::max(most, Eng().GetNodeCount64() - nodes);
        nodes = Eng().GetNodeCount64();
    }
    ASSERT_EQ(status, esThinking);
    EXPECT_GT(Eng().GetSelectiveDepth(), 36);
    EXPECT_LE(most, 600);
    Eng().StopThinking();
}

TEST_F(StrongSearch, ForceMoveAndBudgetEndTheSearchInTheNextSlice) {
    const char* const Middlegame =
        "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8";
    // ForceMove after the first iteration: the next slice plays the move found so far.
    ResetTo(Middlegame);
    Eng().StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    while (status == esThinking && Eng().GetIterationDepth() < 4) Eng().ThinkSlice(0, status);
    ASSERT_EQ(status, esThinking);
    Eng().ForceMove();
    Eng().ThinkSlice(0, status);
    EXPECT_EQ(status, esIdle);
    EXPECT_EQ(Eng().GetSideToMove(), Black);
    // A used-up budget: the search ends in the first slice after it and still moves.
    ResetTo(Middlegame);
    Eng().StartThinking(0);
    Eng().ThinkSlice(1000, status);
    EXPECT_EQ(status, esIdle);
    EXPECT_EQ(Eng().GetIterationDepth(), 1);
    TMoveInfo move;
    Eng().GetLastMove(move);
    EXPECT_NE(move.Piece, 0);
}

// The time target is judged between iterations: one used up ends the search after its first
// iteration, without a ForceMove or a budget; one far away leaves it to the depth.
TEST_F(StrongSearch, TimeTargetEndsTheSearchBetweenIterations) {
    const char* const Middlegame =
        "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8";
    for (int64_t target : {int64_t{0}, int64_t{1} << 40}) {
        ResetTo(Middlegame);
        Eng().SetTimeTarget(target);
        const TMoveInfo move = ThinkTo(7);
        EXPECT_NE(move.Piece, 0) << target;
        EXPECT_EQ(Eng().GetIterationDepth(), target == 0 ? 1 : 7) << target;
    }
}

TEST_F(StrongSearch, ThinkAheadHitKeepsTheSearchAndAMissPlaysTheUserMove) {
    const char* const Opening = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3";
    for (bool hit : {true, false}) {
        ResetTo(Opening);
        ThinkTo(5);
        TMoveInfo hint;
        Eng().GetHintMove(hint);
        ASSERT_NE(hint.Piece, 0);
        Eng().SetSearchDepth(8);
        Eng().StartThinkAhead();
        TEngineStatus status = esThinkingAhead;
        for (int i = 0; i < 50; ++i) Eng().ThinkSlice(0, status);
        ASSERT_EQ(status, esThinkingAhead);
        TMoveInfo reply = hint;
        if (!hit) {
            TMoveInfo moves[64];
            Eng().ListMoves(TMoveInfo{}, moves, 63);
            for (int i = 0; moves[i].Piece != 0; ++i)
                if (Coordinate(moves[i]) != Coordinate(hint)) reply = moves[i];
        }
        const int aheadNodes = Eng().GetNodeCount();
        EXPECT_EQ(Eng().PlayUserMove(reply), 0);
        TMoveInfo last;
        Eng().GetLastMove(last);
        EXPECT_EQ(Coordinate(last), Coordinate(reply));
        Eng().StartThinking(INT_MAX);
        Eng().ThinkSlice(0, status);
        // A hit goes on counting the search it had; a miss starts afresh.
        if (hit) {
            EXPECT_GT(Eng().GetNodeCount(), aheadNodes);
        }
        EXPECT_EQ(RunSlices(esThinking, 0), esIdle);
        EXPECT_EQ(Eng().GetSideToMove(), Black) << hit;
    }
}

} // namespace
} // namespace velmor
