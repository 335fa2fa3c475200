// Move text in the four notations, the disambiguation level and the column form.
#include "movefixtures.h"
#include "notation/gamerecord.h"
#include "notation/movetext.h"
#include "notation/notationsettings.h"

#include <gtest/gtest.h>

#include <array>

namespace velmor {
namespace {

using namespace velmor::testing;

// Checks how one move becomes text, from a hand-made move to the exact string in each notation.
// The main path puts the legal moves into a record, lets SetAmbiguity compare the played move with
// them, and passes the result to MoveText. SetAmbiguity has to run before MoveText, because
// standard algebraic takes the origin file or rank from the field it fills. Tests without a legal
// list set that field by hand. The remaining tests cover entries that are no moves, custom piece
// letters, and the padding that lines moves up in columns.
struct TextCase {
    const char* Name;
    std::vector<TMoveInfo> Legal; // the position's legal moves; the first is the one played
    uint8_t StateAfter;
    std::array<const char*, 4> Expected; // modes 0 to 3
};

TEST(MoveText, NotationsWithDisambiguation) {
    // Only rivals of the same kind going to the same square matter. The knight from f3 to d2
    // forces "Nbd2", while its move to e5 has no effect. With queens on h4, h1 and e4, one shares
    // the file and another the rank of h4, so the whole square is needed: "Qh4e1". Mode 3 is bare
    // coordinates, without check, mate or promotion signs.
    const TextCase cases[] = {
        {"second knight on another file",
         {Mv(Knight, "b1", "d2"), Mv(Knight, "f3", "d2"), Mv(Knight, "f3", "e5")},
         gsNormal,
         {"Nbd2", "Nb1-d2", "b1d2", "b1d2"}},
        {"second rook on the same file",
         {Mv(Rook, "e1", "e2"), Mv(Rook, "e3", "e2"), Mv(Rook, "e1", "d1")},
         gsNormal,
         {"R1e2", "Re1-e2", "e1e2", "e1e2"}},
        {"three queens sharing file and rank",
         {Mv(Queen, "h4", "e1"), Mv(Queen, "h1", "e1"), Mv(Queen, "e4", "e1")},
         gsNormal,
         {"Qh4e1", "Qh4-e1", "h4e1", "h4e1"}},
        {"capturing promotion with check",
         Join({Promotions("e7", "d8", Rook), Promotions("e7", "e8"), Promotions("c7", "d8", Rook)}),
         gsCheck,
         {"exd8=Q+", "e7xd8=Q+", "e7d8=Q+", "e7d8"}},
        {"queen mate",
         {Mv(Queen, "d1", "h5"), Mv(Pawn, "e2", "e4")},
         gsCheckmate,
         {"Qh5#", "Qd1-h5*", "d1h5*", "d1h5"}},
        {"queen-side castling with check",
         {Mv(King, "e8", "c8", 0, SpecialCastling), Mv(King, "e8", "g8", 0, SpecialCastling)},
         gsCheck,
         {"O-O-O+", "o-o-o+", "o-o-o+", "e8c8"}},
        {"king-side castling",
         {Mv(King, "e1", "g1", 0, SpecialCastling)},
         gsNormal,
         {"O-O", "o-o", "o-o", "e1g1"}},
        {"pawn push",
         {Mv(Pawn, "e2", "e4"), Mv(Pawn, "e2", "e3")},
         gsNormal,
         {"e4", "e2-e4", "e2e4", "e2e4"}},
        {"only pawn capture still shows its file",
         {Mv(Pawn, "e5", "d6", 0, SpecialEnPassant)},
         gsNormal,
         {"exd6", "e5xd6", "e5d6", "e5d6"}},
        {"piece capture",
         {Mv(Knight, "f3", "e5", Pawn), Mv(Knight, "f3", "g5")},
         gsNormal,
         {"Nxe5", "Nf3xe5", "f3e5", "f3e5"}},
    };
    for (const TextCase& c : cases) {
        GameRecord record;
        SetLegalMoves(record, c.Legal);
        // WithState works on a copy, so the move in the legal list keeps its own state.
        TMoveInfo move = WithState(c.Legal.front(), c.StateAfter);
        // No count is passed along; the end record that SetLegalMoves writes after the last move
        // marks where the list stops.
        SetAmbiguity(move, record.LegalMoves);
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ(MoveText(static_cast<NotationMode>(mode), move, White), c.Expected[mode])
                << c.Name << ", mode " << mode;
    }
}

TEST(MoveText, AmbiguityPrefersFileThenRank) {
    const std::vector<TMoveInfo> legal = {Mv(Knight, "b1", "d2"), Mv(Knight, "b3", "d2"),
                                          Mv(Knight, "f1", "d2"), Mv(Knight, "f3", "d2")};
    GameRecord record;
    SetLegalMoves(record, legal);
    // Each knight has one rival on its file and another on its rank. For b1 these are b3 and f1,
    // so neither a file nor a rank alone would do.
    const uint8_t expected[] = {AmbiguitySquare, AmbiguitySquare, AmbiguitySquare, AmbiguitySquare};
    for (size_t i = 0; i < legal.size(); ++i) {
        TMoveInfo move = legal[i];
        SetAmbiguity(move, record.LegalMoves);
        EXPECT_EQ(move.Ambiguity, expected[i]) << i;
    }
    // Two knights on one file and one elsewhere: the lone one needs only its file.
    SetLegalMoves(record, {Mv(Knight, "b1", "d2"), Mv(Knight, "b3", "d2"), Mv(Knight, "f3", "d2")});
    // The end record of the shorter list overwrites the fourth move of the old one, so no stale
    // knight is compared. The knight on f3 shares rank 3 with b3, but the file is tried first and
    // is already enough.
    TMoveInfo lone = Mv(Knight, "f3", "d2");
    SetAmbiguity(lone, record.LegalMoves);
    EXPECT_EQ(lone.Ambiguity, AmbiguityFile);
    // b3 shares the file of b1, but no rival stands on rank 1, so the rank settles it.
    TMoveInfo lower = Mv(Knight, "b1", "d2");
    SetAmbiguity(lower, record.LegalMoves);
    EXPECT_EQ(lower.Ambiguity, AmbiguityRank);
    EXPECT_EQ(MoveText(nmStandard, lower, White), "N1d2");
}

TEST(MoveText, CustomLetters) {
    // In the order ScopedLetters reads them, D is the queen, T the rook, L the bishop, S the
    // knight and B the pawn. The object needs a name: a temporary would be destroyed at once and
    // take the letters away before the checks.
    const ScopedLetters letters("WSKDTLSB");
    TMoveInfo knight = WithState(Mv(Knight, "g1", "f3"), gsCheck);
    knight.Ambiguity = AmbiguityNone;
    TMoveInfo promotion = Mv(Knight, "e7", "d8", Rook, SpecialPromotion);
    promotion.Ambiguity = AmbiguityFile;
    const struct {
        TMoveInfo Move;
        std::array<const char*, 3> Expected;
    } cases[] = {
        {knight, {"Sf3+", "Sg1-f3+", "g1f3+"}},
        {promotion, {"exd8=S", "e7xd8=S", "e7d8=S"}},
        {Mv(Pawn, "e2", "e4"), {"e4", "e2-e4", "e2e4"}},
    };
    for (const auto& c : cases)
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_EQ(MoveText(static_cast<NotationMode>(mode), c.Move, White), c.Expected[mode]);
    // Square names never follow the letters.
    TMoveInfo queen = Mv(Queen, "d1", "d8", Bishop);
    queen.Ambiguity = AmbiguityNone;
    EXPECT_EQ(MoveText(nmStandard, queen, White), "Dxd8");
}

TEST(MoveText, BestLineNeverStandardAlgebraic) {
    // Principal-line moves carry no disambiguation, so "Nd2" could be either knight.
    const TMoveInfo move = Mv(Knight, "b1", "d2");
    // Setting 0 gives the same long form as setting 1, and setting 2 keeps its coordinates, so the
    // origin square is there in each case.
    const char* expected[3] = {"Nb1-d2", "Nb1-d2", "b1d2"};
    for (int32_t setting = 0; setting < 3; ++setting)
        EXPECT_EQ(BestLineMoveText(NotationOf(setting), move, White), expected[setting]) << setting;
}

TEST(MoveText, ResignationAndDrawEntries) {
    struct EntryCase {
        TMoveInfo Entry;
        // The side whose turn the entry takes. A resignation scores for the other side, so Black's
        // reads "1-0"; a draw reads the same for both.
        uint8_t Side;
        std::array<const char*, 4> Expected;
        const char* PaddedLong;
    };
    const EntryCase cases[] = {
        {ResignationEntry(), Black, {"1-0", "Resigns", "1-0", ""}, "Resigns   "},
        {ResignationEntry(), White, {"0-1", "Resigns", "0-1", ""}, "Resigns   "},
        {DrawEntry(), White, {"1/2-1/2", "Draw", "1/2-1/2", ""}, "  Draw   "},
        {DrawEntry(), Black, {"1/2-1/2", "Draw", "1/2-1/2", ""}, "  Draw   "},
    };
    for (const EntryCase& c : cases) {
        for (int mode = 0; mode < 4; ++mode)
            EXPECT_EQ(MoveText(static_cast<NotationMode>(mode), c.Entry, c.Side), c.Expected[mode])
                << "state " << int(c.Entry.State) << ", mode " << mode;
        // "Resigns" has seven letters and three suffix columns follow, which makes ten, one more
        // than the usual nine. The text is not cut to fit.
        EXPECT_EQ(PaddedMoveText(nmLongAlgebraic, c.Entry, c.Side), c.PaddedLong);
    }
    EXPECT_EQ(PaddedMoveText(nmStandard, ResignationEntry(), Black), "   1-0   ");
}

TEST(MoveText, RealMoveJudgedLostIsStillAMove) {
    // The engine's verdict "lost" shares the resignation's state code.
    const TMoveInfo move = WithState(Mv(Pawn, "e2", "e4"), gsLost);
    EXPECT_EQ(MoveText(nmLongAlgebraic, move, White), "e2-e4");
    // The same holds for an agreed draw: the state alone does not turn a real move into a draw
    // entry.
    EXPECT_EQ(MoveText(nmStandard, WithState(Mv(Pawn, "e2", "e4"), gsDrawAgreed), White), "e4");
}

TEST(MoveText, PaddedColumns) {
    struct PadCase {
        NotationMode Mode;
        TMoveInfo Move;
        const char* Expected;
    };
    TMoveInfo nb1c3 = WithState(Mv(Knight, "b1", "c3", Bishop), gsCheck);
    // The text up to the target square is followed by three columns for promotion and check or
    // mate signs, and blanks in front fill the whole to nine. "e4" gets four in front and three
    // behind; "e7xd8" with "=Q+" fills all three suffix columns and gets one in front.
    const PadCase cases[] = {
        {nmStandard, Mv(Pawn, "e2", "e4"), "    e4   "},
        {nmStandard, WithState(Mv(Knight, "g1", "f3"), gsCheck), "   Nf3+  "},
        {nmStandard, Mv(Queen, "e7", "e8", 0, SpecialPromotion), "    e8=Q "},
        {nmStandard, Mv(King, "e1", "c1", 0, SpecialCastling), " O-O-O   "},
        {nmLongAlgebraic, WithState(Mv(Queen, "e7", "d8", Rook, SpecialPromotion), gsCheck),
         " e7xd8=Q+"},
        {nmLongAlgebraic, Mv(Queen, "e7", "d8", Rook, SpecialPromotion), " e7xd8=Q "},
        // Already long enough once the suffix columns are added: no blanks in front.
        {nmLongAlgebraic, Mv(Queen, "h4", "e1", Rook), "Qh4xe1   "},
        {nmLongAlgebraic, nb1c3, "Nb1xc3+  "},
        {nmLongAlgebraic, WithState(Mv(Queen, "h4", "h7", Pawn), gsCheckmate), "Qh4xh7*  "},
    };
    for (const PadCase& c : cases) {
        TMoveInfo move = c.Move;
        move.Ambiguity = AmbiguityNone;
        // A capturing pawn carries its file even without a rival, so this matches what
        // SetAmbiguity would have set.
        if (move.Special == SpecialPromotion && move.IsCapture) move.Ambiguity = AmbiguityFile;
        EXPECT_EQ(PaddedMoveText(c.Mode, move, White), c.Expected) << c.Expected;
    }
}

} // namespace
} // namespace velmor
