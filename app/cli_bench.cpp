// velmor-cli bench: a fixed set of positions searched to a fixed depth with a fixed seed and
// no book, driven in slices like a game. The node total is a signature of the search.
// With --slices it also reports how far the slices overran their length.
#include "app/clicommand.h"
#include "engine/interface.h"
#include "engine/strongsearch.h"
#include "gamefiles/fen.h"
#include "platform/text.h"
#include "platform/ticks.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace velmor {

namespace {

// BenchCommand runs the positions one after another through SearchPosition, which reseeds and
// resets the engine, sets the side, book and depth, and calls ThinkSlice until the status leaves
// esThinking. The returned node counts are summed and divided by the elapsed time for the speed.
// With --slices, one SliceStats collects the overruns of all positions and is sorted at the end.
// The engine tables are set up once before the first search, and the engine is closed after the
// last.
constexpr int DefaultDepth = 6;
constexpr uint64_t BenchSeed = 20261218;

// Adding, removing or editing an entry changes what is searched, so node totals compare only
// between runs over the same list at the same depth.
const char* const BenchPositions[] = {
    // Openings.
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
    "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
    "rnbqkb1r/pp2pppp/3p1n2/8/3NP3/8/PPP2PPP/RNBQKB1R w KQkq - 1 5",
    "rnbqkb1r/ppp1pppp/5n2/3p4/2PP4/8/PP2PPPP/RNBQKBNR w KQkq - 1 3",
    "rnbqk2r/ppp1ppbp/3p1np1/8/2PPP3/2N5/PP3PPP/R1BQKBNR w KQkq - 0 5",
    "r1bqk2r/2ppbppp/p1n2n2/1p2p3/4P3/1B3N2/PPPP1PPP/RNBQR1K1 b kq - 1 7",
    "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2",
    // Middlegames, quiet and sharp.
    "r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8",
    "r2q1rk1/pp1nbppp/2p1pn2/3p4/2PP1B2/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8",
    "r1b2rk1/2q1bppp/p2ppn2/1p6/3NPP2/2N1B3/PPP1B1PP/R3QRK1 w - - 0 12",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "2rq1rk1/pb1nbppp/1p2pn2/2pp4/2PP4/1PN1PN2/PB2BPPP/2RQ1RK1 w - - 0 11",
    "r1bqr1k1/pp3pbp/2pp1np1/4n3/2PNP3/2N1BP2/PP1QB1PP/R4RK1 w - - 0 12",
    "r2qr1k1/1b1nbppp/p2p1n2/1pp1p3/4P3/2PP1N1P/PPBN1PP1/R1BQR1K1 w - - 0 13",
    "rnb2rk1/pp3ppp/4pq2/2bp4/3N4/2N1P3/PP3PPP/R2QKB1R w KQ - 0 9",
    "r1b1k2r/ppppnppp/2n2q2/2b5/3NP3/2P1B3/PP3PPP/RN1QKB1R w KQkq - 0 7",
    "2kr3r/pp1q1ppp/2n1bn2/2bpp3/4P3/2NP1N2/PPPQBPPP/R1B2RK1 w - - 0 10",
    "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQ1RK1 w - - 0 7",
    // Endgames.
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/8/4k3/8/2p5/8/B2KP3/8 w - - 0 1",
    "8/5pk1/6p1/8/5PKP/6P1/8/8 w - - 0 1",
    "6k1/5ppp/8/8/8/8/1r3PPP/3R2K1 w - - 0 1",
    "8/8/1p6/p1p1k3/P1P5/1P2K3/8/8 w - - 0 1",
    "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1",
    "8/3k4/8/8/2Q5/8/8/3K4 w - - 0 1",
    "5k2/8/4PK2/8/8/8/8/8 w - - 0 1",
    // Mates.
    "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
    "r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1",
};

// SearchPosition subtracts a due time worked out from TickCount from this value, so the two clocks
// must count from the same zero.
int64_t MonotonicUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// OverrunUs gets one entry for each slice counted in Slices. The slice that finishes a search is
// in neither.
struct SliceStats {
    std::vector<int64_t> OverrunUs;
    int64_t Slices = 0;
};

// Thinks on one position to the depth, in slices of sliceTicks; the nodes searched.
int64_t SearchPosition(TEngine& engine, const char* fen, int depth, int sliceTicks,
                       SliceStats* stats) {
    PositionText text = StandardPosition();
    FENBoard(fen, text);
    engine.SetEngineSeed(BenchSeed);
    engine.ResetEngine(&text.Board, &text.Info);
    engine.SetSideToMove(static_cast<uint8_t>(text.FirstPly & 1));
    engine.SetBookMoves(0);
    engine.SetSearchDepth(depth);
    engine.StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    while (status == esThinking) {
        // The slice ends at the first check after the tick clock has moved on by its length.
        int64_t startTick = TickCount();
        engine.ThinkSlice(sliceTicks, status);
        int64_t returned = MonotonicUs();
        if (!stats || status != esThinking) continue;
        // The first millisecond whose tick count reaches the end of the slice.
        int64_t dueTick = startTick + sliceTicks;
        int64_t dueUs = (dueTick * 5000 + 90) / 91 * 1000;
        stats->OverrunUs.push_back(std::max<int64_t>(0, returned - dueUs));
        ++stats->Slices;
    }
    return engine.GetNodeCount64();
}

int BenchCommand(const std::vector<std::string>& args) {
    int depth = DefaultDepth;
    bool slices = false;
    bool strong = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--depth" && i + 1 < args.size()) {
            depth = ParseNumber<int>(args[++i]).value_or(0);
            if (depth < 1 || depth > 23) return CliBadInput("--depth takes 1..23");
        } else if (args[i] == "--strong") {
            strong = true;
        } else if (args[i] == "--slices") {
            slices = true;
        } else {
            return CliBadInput("unknown argument " + args[i]);
        }
    }
    TEngine engine;
    // The strong search starts each bench from an empty table, so its count is repeatable.
    engine.SetStrongSearch(strong);
    engine.ClearHash();
    SliceStats stats;
    int64_t nodes = 0;
    int64_t start = MonotonicMs();
    for (const char* fen : BenchPositions)
        nodes +=
            SearchPosition(engine, fen, depth, slices ? 1 : INT_MAX / 2, slices ? &stats : nullptr);
    int64_t ms = MonotonicMs() - start;
    if (slices) {
        std::vector<int64_t>& o = stats.OverrunUs;
        std::sort(o.begin(), o.end());
        int64_t p99 = o.empty() ? 0 : o[std::min(o.size() - 1, o.size() * 99 / 100)];
        int64_t worst = o.empty() ? 0 : o.back();
        std::printf("slices %lld overrun max %.3f ms p99 %.3f ms\n",
                    static_cast<long long>(stats.Slices), worst / 1000.0, p99 / 1000.0);
    }
    long long nps = ms > 0 ? static_cast<long long>(nodes * 1000 / ms) : nodes * 1000;
    std::printf("nodes %lld ms %lld nps %lld\n", static_cast<long long>(nodes),
                static_cast<long long>(ms), nps);
    return 0;
}

CliRegistration
    BenchRegistration({"bench",
                       "[--depth N] [--slices] [--strong]   fixed positions, fixed depth, "
                       "fixed seed, no book",
                       BenchCommand});

} // namespace

} // namespace velmor
