// Engines side by side: each engine searches in a thread of its own, with slices short
// enough that the threads switch between their coroutines all the time, and counts exactly
// the nodes and finds exactly the move it does alone.
#include "test_interface_support.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace velmor {
namespace {

using namespace velmor::testing;

struct Job {
    const char* Fen;
    int Depth;
    bool Strong;
    uint64_t Seed;
};

struct Result {
    int64_t Nodes = 0;
    std::string Move;
    bool operator==(const Result&) const = default;
};

Result Search(const Job& job) {
    TEngine engine;
    engine.SetEngineSeed(job.Seed);
    engine.SetStrongSearch(job.Strong);
    const PositionText text = FromFen(job.Fen);
    engine.ResetEngine(&text.Board, &text.Info);
    engine.SetSideToMove(static_cast<uint8_t>(text.FirstPly & 1));
    engine.SetBookMoves(0);
    engine.SetSearchDepth(job.Depth);
    engine.StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    while (status == esThinking) engine.ThinkSliceMs(1, status);
    TMoveInfo move;
    engine.GetLastMove(move);
    return {engine.GetNodeCount64(), Coordinate(move)};
}

TEST(EnginesInThreads, EachSearchesAsItDoesAlone) {
    const Job jobs[] = {
        {"r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4", 6, false, 1},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, false, 2},
        {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8", 8, true, 3},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 11, true, 4},
    };
    std::vector<Result> alone;
    for (const Job& job : jobs) alone.push_back(Search(job));
    for (const Result& r : alone) ASSERT_GT(r.Nodes, 1000) << r.Move;

    std::vector<Result> together(std::size(jobs));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < std::size(jobs); ++i)
        threads.emplace_back([&, i] { together[i] = Search(jobs[i]); });
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < std::size(jobs); ++i)
        EXPECT_EQ(together[i], alone[i]) << jobs[i].Fen;
}

} // namespace
} // namespace velmor
