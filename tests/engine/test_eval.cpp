// The evaluation: root tables, the pawn-structure term and the value of single moves.
#include "engine/eval.h"

#include "test_interface_support.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

using namespace velmor::testing;

int Sq(const char* name) {
    return (name[1] - '1') * 16 + (name[0] - 'a');
}

struct Prepared {
    Position Pos;
    EvalState Ev;
    explicit Prepared(const std::string& fen) {
        BuildPawnTables();
        SetupFrom(Pos, fen);
        Pos.Ply = 0;
        PrepareEvaluation(Ev, Pos);
    }
    int Value(const TEngineMove& m, int mainValue = 0) {
        return MoveValue(Ev, Pos, m, 0, mainValue);
    }
    int SV(int piece, int colour, const char* square) const {
        return SquareValue(Ev, piece, colour, Sq(square));
    }
};

TEngineMove Move(const char* from, const char* to, uint8_t piece, uint8_t captured = 0,
                 uint8_t special = 0) {
    return {static_cast<uint8_t>(Sq(to)), static_cast<uint8_t>(Sq(from)), special, piece, captured};
}

TEST(Evaluation, InitialPositionIsBalancedInFullPhase) {
    Prepared p("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_EQ(p.Ev.Phase, 45);
    EXPECT_FALSE(p.Ev.MatingMode);
    EXPECT_EQ(p.Ev.RootStatic, 0);
    // The piece tables mirror each other, and a bishop behind its centre pawn is worth less.
    for (int piece = King; piece <= Knight; ++piece)
        for (int square = 0; square < 120; ++square) {
            if (!OnBoard(square)) continue;
            ASSERT_EQ(p.Ev.PST[White][piece][square], p.Ev.PST[Black][piece][square ^ 0x70]);
        }
    Prepared open("rnbqkbnr/pppppppp/8/8/8/8/PPP2PPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_EQ(p.Ev.PST[White][Bishop][Sq("d3")], open.Ev.PST[White][Bishop][Sq("d3")] - 20);
}

TEST(Evaluation, RookAgainstBareKingDrivesTheKingToTheEdge) {
    Prepared p("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    ASSERT_TRUE(p.Ev.MatingMode);
    EXPECT_EQ(p.Ev.WeakerSide, Black);
    const int16_t* weak = p.Ev.PST[Black][King];
    for (const char* centre : {"d4", "e4", "d5", "e5"}) EXPECT_EQ(weak[Sq(centre)], 128);
    for (const char* corner : {"a1", "h1", "a8", "h8"}) EXPECT_EQ(weak[Sq(corner)], 28);
    const int16_t* strong = p.Ev.PST[White][King];
    // Black's king on e8: one step closer is worth 4 more.
    EXPECT_EQ(strong[Sq("e5")] - strong[Sq("e4")], 4);
    EXPECT_EQ(strong[Sq("d5")] - strong[Sq("c4")], 8);
    EXPECT_EQ(strong[Sq("e7")], 128 - 4 - 16);
    EXPECT_EQ(p.Ev.PST[White][Rook][Sq("a1")], 0);
}

TEST(Evaluation, PawnStructureTerm) {
    struct Case {
        uint8_t Present, Doubled;
        int Value;
    } cases[] = {
        {0x01, 0x01, -68}, // doubled isolated a-pawns
        {0x03, 0x01, -8},  // doubled, not isolated
        {0x05, 0x00, -40}, // two isolated files
        {0x0E, 0x00, 0},   // a chain
    };
    BuildPawnTables();
    for (const Case& c : cases) EXPECT_EQ(PawnValue({c.Present, c.Doubled}), c.Value);
    Prepared p("4k3/8/8/8/8/P7/P7/4K3 w - - 0 1");
    EXPECT_EQ(p.Ev.PawnMasks[0][White].Present, 1);
    EXPECT_EQ(p.Ev.PawnMasks[0][White].Doubled, 1);
    EXPECT_EQ(PawnValue(p.Ev.PawnMasks[0][White]), -68);
    EXPECT_EQ(PawnValue(p.Ev.PawnMasks[0][Black]), 0);
}

TEST(Evaluation, CastlingScoresItsBonusPlusTheTableChanges) {
    Prepared p("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1");
    int shortValue = p.Value(Move("e1", "g1", King, 0, 1));
    EXPECT_EQ(shortValue, 32 + p.SV(King, White, "g1") - p.SV(King, White, "e1") +
                              p.SV(Rook, White, "f1") - p.SV(Rook, White, "h1"));
    int longValue = p.Value(Move("e1", "c1", King, 0, 1));
    EXPECT_EQ(longValue, 4 + p.SV(King, White, "c1") - p.SV(King, White, "e1") +
                             p.SV(Rook, White, "d1") - p.SV(Rook, White, "a1"));
}

TEST(Evaluation, PawnCaptureChangesTheFileMasks) {
    Prepared p("4k3/8/8/8/3n4/4P3/2PP4/4K3 w - - 0 1");
    int v = p.Value(Move("e3", "d4", Pawn, Knight));
    PawnMask after = p.Ev.PawnMasks[1][White];
    EXPECT_EQ(after.Present, 0x0C);
    EXPECT_EQ(after.Doubled, 0x08);
    EXPECT_EQ(PawnValue(after) - PawnValue(p.Ev.PawnMasks[0][White]), -8);
    EXPECT_EQ(v, p.SV(Knight, Black, "d4") - 8 + p.SV(Pawn, White, "d4") - p.SV(Pawn, White, "e3"));
    // Taking a pawn also changes the opponent's structure: its isolated b-pawn is gone,
    // which is 20 less for the taker; the taker's own pawn stays isolated.
    Prepared q("4k3/8/8/8/8/1p6/P7/4K3 w - - 0 1");
    int w = q.Value(Move("a2", "b3", Pawn, Pawn));
    EXPECT_EQ(q.Ev.PawnMasks[1][Black].Present, 0);
    EXPECT_EQ(q.Ev.PawnMasks[1][White].Present, 0x02);
    EXPECT_EQ(w, q.SV(Pawn, Black, "b3") - 20 + q.SV(Pawn, White, "b3") - q.SV(Pawn, White, "a2"));
}

TEST(Evaluation, TradeRuleFavoursTheSideThatIsAhead) {
    // The engine thinks for White (the root side after setup).
    Prepared black("4k3/8/8/3p4/4N3/8/8/4K3 b - - 0 1");
    TEngineMove takesKnight = Move("d5", "e4", Pawn, Knight);
    Prepared white("4k3/8/8/3p4/4N3/8/8/4K3 w - - 0 1");
    TEngineMove takesPawn = Move("e4", "d5", Knight, Pawn);
    Prepared whiteTakesBishop("4k3/8/8/3b4/4N3/8/8/4K3 w - - 0 1");
    TEngineMove takesBishop = Move("e4", "d5", Knight, Bishop);
    struct Case {
        Prepared& P;
        TEngineMove M;
        int MainValue;
        int Change;
    } cases[] = {
        {black, takesKnight, 300, -32},             // White ahead: Black's trades cost Black
        {black, takesKnight, 255, 0},               // less than a pawn: no rule
        {black, takesKnight, -300, 0},              // White behind: Black's captures are free
        {whiteTakesBishop, takesBishop, -300, -32}, // White behind: its own trades cost it
        {whiteTakesBishop, takesBishop, 300, 0},
        {white, takesPawn, -300, 0}, // pawns never count
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.P.Value(c.M, c.MainValue) - c.P.Value(c.M, 0), c.Change) << c.MainValue;
}

} // namespace
} // namespace velmor
