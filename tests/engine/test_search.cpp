// The search through the engine interface: mates, single moves, a table of mates in two and
// repeatable results with a fixed seed.
#include "test_interface_support.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

using namespace velmor::testing;

class Search : public ::testing::Test {
protected:
    void SetUp() override {
        FreshEngine();
        Eng().SetEngineSeed(11);
    }
    void TearDown() override { Eng().CloseEngine(); }
};

TEST_F(Search, MateInOneScoresAndStopsIterating) {
    ResetTo("r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4");
    TMoveInfo move = ThinkTo(6);
    EXPECT_EQ(Coordinate(move), "h5f7");
    EXPECT_EQ(move.Value, 31872);
    EXPECT_EQ(Eng().GetIterationDepth(), 1);
    // The engine's value announces the mate it has just given.
    EXPECT_EQ(move.State, gsCheckmate);
}

TEST_F(Search, OneLegalMoveTakesOneIteration) {
    ResetTo("7k/8/8/8/8/8/8/K5R1 b - - 0 1");
    TMoveInfo move = ThinkTo(8);
    EXPECT_EQ(Coordinate(move), "h8h7");
    EXPECT_EQ(Eng().GetIterationDepth(), 1);
}

TEST_F(Search, MatesInTwo) {
    struct Case {
        const char* Fen;
        const char* Move;
    } cases[] = {
        {"r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1", "d5f6"},
        {"6k1/pp4p1/2p5/2bp4/8/P5Pb/1P3rrP/2BRRN1K b - - 0 1", "g2g1"},
        {"5rk1/1p1q2bp/p2pN1p1/2pP2Bn/2P3P1/1P6/P4QKP/5R2 w - - 0 1", "f2f8"},
    };
    for (const Case& c : cases) {
        ResetTo(c.Fen);
        TMoveInfo move = ThinkTo(6);
        EXPECT_EQ(Coordinate(move), c.Move) << c.Fen;
        // Mated at ply 3: 32000 - 3 * 128.
        EXPECT_EQ(move.Value, 31616) << c.Fen;
    }
}

TEST_F(Search, FixedSeedGivesTheSameSearch) {
    const char* fen = "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8";
    int nodes[2];
    std::string moves[2];
    for (int run = 0; run < 2; ++run) {
        FreshEngine();
        Eng().SetEngineSeed(42);
        ResetTo(fen);
        moves[run] = Coordinate(ThinkTo(5));
        nodes[run] = Eng().GetNodeCount();
    }
    EXPECT_EQ(nodes[0], nodes[1]);
    EXPECT_EQ(moves[0], moves[1]);
    EXPECT_GT(nodes[0], 1000);
}

TEST_F(Search, TakesWinningCaptures) {
    struct Case {
        const char* Fen;
        const char* Move;
    } cases[] = {
        {"4k3/8/8/3q4/8/8/3R4/3K4 w - - 0 1", "d2d5"},   // a free queen
        {"4k3/8/2p5/3q4/8/8/3R4/3K4 w - - 0 1", "d2d5"}, // rook for queen is still good
        {"4k3/8/8/8/8/8/r7/R3K3 w Q - 0 1", "a1a2"},     // a free rook instead of castling
    };
    for (const Case& c : cases) {
        ResetTo(c.Fen);
        TMoveInfo move = ThinkTo(4);
        EXPECT_EQ(Coordinate(move), c.Move) << c.Fen;
    }
}

} // namespace
} // namespace velmor
