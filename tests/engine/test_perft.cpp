// Perft counts of the well-known positions, at depths that keep the suite quick.
#include "engine/perft.h"
#include "positions.h"

#include <cstring>

#include <gtest/gtest.h>

namespace velmor::test {
namespace {

// One position with its expected number of leaf nodes at Depth. Name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct PerftCase {
    const char* Name;
    const char* Fen;
    int Depth;
    uint64_t Nodes;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be printed
// as raw bytes.
void PrintTo(const PerftCase& c, std::ostream* out) {
    *out << c.Name;
}

class PerftTest : public ::testing::TestWithParam<PerftCase> {};

TEST_P(PerftTest, MatchesTheReferenceCount) {
    Position pos = FromFen(GetParam().Fen);
    // Perft makes and takes back its moves on pos itself, so this copy shows whether everything
    // was undone, including the order of the piece lists.
    const Position before = pos;
    EXPECT_EQ(Perft(pos, GetParam().Depth), GetParam().Nodes);
    EXPECT_EQ(0, std::memcmp(pos.Cells, before.Cells, sizeof pos.Cells));
    EXPECT_EQ(0, std::memcmp(pos.Lists, before.Lists, sizeof pos.Lists));
    EXPECT_EQ(pos.Ply, before.Ply);
    EXPECT_EQ(pos.GameLength, before.GameLength);
    EXPECT_EQ(pos.Player, before.Player);
}

// Position4Mirrored is Position4 with colours swapped, which runs the same rules from Black's
// side. In EnPassantPin, b5xc6 would lift both pawns off the fifth rank and open it from the h5
// rook to the a5 king. That leaves Ka4, Ka6, Kb6 and b5b6, hence 4; a count of 5 would mean the
// pin was missed.
INSTANTIATE_TEST_SUITE_P(
    Reference, PerftTest,
    ::testing::Values(
        PerftCase{"Initial", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
        PerftCase{"Kiwipete",
                  "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
        PerftCase{"Position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
        PerftCase{"Position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                  4, 422333},
        PerftCase{"Position4Mirrored",
                  "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 3, 9467},
        PerftCase{"Position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3,
                  62379},
        PerftCase{"Position6",
                  "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3,
                  89890},
        PerftCase{"EnPassantPin", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", 1, 4}),
    [](const auto& info) { return std::string(info.param.Name); });

// Counts along the road of a user's move instead of the fast counter's: every generated move
// is offered, as the pattern its move text would give, to the matcher the game asks; the
// accepted one is played and taken back as a game move, history shifts included.
uint64_t PlayPathCount(Position& pos, int depth) {
    MoveList list;
    {
        // Generation works on a raised ply. The inner block ends the raise before FindMove and the
        // game moves, which expect the normal ply.
        RaisedPly raised(pos);
        GenerateAll(pos, list);
    }
    uint64_t nodes = 0;
    for (int i = 0; i < list.Count; ++i) {
        TEngineMove found;
        const TEngineMove pattern = MoveInfoToEngine(EngineToMoveInfo(list.Moves[i]), true);
        // GenerateAll also yields moves that leave the king in check. FindMove refuses those, so
        // skipping them here makes the count one of legal moves.
        if (FindMove(pos, pattern, found) != FindOk) continue;
        EXPECT_EQ(Coord(found), Coord(list.Moves[i]));
        // Leaves are counted without being played. The recursion stops at exactly 1, so callers
        // must pass a depth of at least 1.
        if (depth == 1) {
            ++nodes;
            continue;
        }
        PlayRecordedGameMove(pos, found);
        nodes += PlayPathCount(pos, depth - 1);
        // A take-back lowers Ply by one, so the deeper level may return with the newest move below
        // -1. Renumbering moves it back to -1 before this level takes back its own move.
        RenumberHistory(pos);
        TakeBackGameMove(pos, found);
    }
    return nodes;
}

struct PlayPathCase {
    const char* Name;
    const char* Fen;
    int Depth;
};

void PrintTo(const PlayPathCase& c, std::ostream* out) {
    *out << c.Name;
}

class PlayPathTest : public ::testing::TestWithParam<PlayPathCase> {};

TEST_P(PlayPathTest, AgreesWithTheFastCounter) {
    Position pos = FromFen(GetParam().Fen);
    // Each counter gets its own copy, so neither can be affected by what the other leaves behind.
    Position fast = pos;
    const Position before = pos;
    EXPECT_EQ(PlayPathCount(pos, GetParam().Depth), Perft(fast, GetParam().Depth));
    // Only cells and lists are compared: the last take-back leaves Ply lowered, as no renumbering
    // follows it.
    EXPECT_EQ(0, std::memcmp(pos.Cells, before.Cells, sizeof pos.Cells));
    EXPECT_EQ(0, std::memcmp(pos.Lists, before.Lists, sizeof pos.Lists));
}

// Depths are kept low because each step runs the matcher and shifts the history. EnPassantPin
// checks that FindMove refuses the pinned capture when it is offered.
INSTANTIATE_TEST_SUITE_P(
    Reference, PlayPathTest,
    ::testing::Values(
        PlayPathCase{"Initial", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3},
        PlayPathCase{"Kiwipete",
                     "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3},
        PlayPathCase{"Position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4},
        PlayPathCase{"Position4",
                     "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3},
        PlayPathCase{"Position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3},
        PlayPathCase{"Position6",
                     "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 2},
        PlayPathCase{"EnPassantPin", "8/8/8/KPp4r/8/8/8/7k w - c6 0 1", 2}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Divide, SumsToPerftAndNamesEveryRootMove) {
    Position pos = Initial();
    auto counts = Divide(pos, 3);
    // One entry for each of the 20 opening moves, in generation order, which is why e2e3 comes
    // first. Their counts must add up to the perft value for depth 3, 8902.
    ASSERT_EQ(counts.size(), 20u);
    uint64_t total = 0;
    for (const auto& [move, count] : counts) total += count;
    EXPECT_EQ(total, 8902u);
    EXPECT_EQ(Coord(counts.front().first), "e2e3");
}

} // namespace
} // namespace velmor::test
