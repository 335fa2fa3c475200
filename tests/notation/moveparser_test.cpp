// Reading typed moves: the spellings of one move in every notation, promotions, castling,
// suffix marks, descriptive notation and the words around moves.
#include "movefixtures.h"
#include "notation/moveparser.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmor {
namespace {

using namespace velmor::testing;

// The side to move follows from CurrentPly, the last ply played: -1 means none yet, so White
// moves, and 0 means White has moved, so Black does. The legal list has to suit that side, since
// the moves are matched against it.
GameRecord PositionWith(uint8_t sideToMove, const std::vector<TMoveInfo>& legal) {
    GameRecord record;
    record.Clear(0);
    record.CurrentPly = sideToMove == White ? -1 : 0;
    SetLegalMoves(record, legal);
    return record;
}

// Builds the expected reading from square names. For a promotion the piece is the new one, not the
// pawn.
MovePattern Pattern(uint8_t piece, const char* from, const char* to) {
    return {piece, Sq(from).File, Sq(from).Rank, Sq(to).File, Sq(to).Rank};
}

// Expected counts only when Read is true, so cases that must fail leave it blank.
struct ParseCase {
    const char* Text;
    bool Read;
    MovePattern Expected;
};

void ExpectReadings(const std::vector<TMoveInfo>& legal, uint8_t side,
                    std::initializer_list<ParseCase> cases) {
    for (const ParseCase& c : cases) {
        // Each text gets a fresh record, because reading a descriptive move switches a mode kept
        // in the record and would change how the next text is read.
        GameRecord record = PositionWith(side, legal);
        MovePattern pattern;
        const bool read = ParseMove(record, c.Text, pattern);
        EXPECT_EQ(read, c.Read) << c.Text;
        // The pattern is compared only when a reading was both expected and made, so a wrong
        // outcome is reported once.
        if (read && c.Read) {
            EXPECT_EQ(pattern, c.Expected) << c.Text;
        }
    }
}

// A text is read only if it picks out one legal move. N-B3 fails because the bishop's file exists
// on both wings and both c3 and f3 can be reached, while N-KB3 names f3. The text e5 fails because
// no white pawn gets there in one move.
TEST(MoveParser, SpellingsFromTheInitialPosition) {
    const MovePattern e2e4 = Pattern(Pawn, "e2", "e4");
    const MovePattern g1f3 = Pattern(Knight, "g1", "f3");
    ExpectReadings(InitialMoves(White), White,
                   {{"e4", true, e2e4},     {"e2e4", true, e2e4},   {"e2-e4", true, e2e4},
                    {"Pe4", true, e2e4},    {"P-K4", true, e2e4},   {"pk4", true, e2e4},
                    {"E2E4", true, e2e4},   {"Nf3", true, g1f3},    {"Ng1f3", true, g1f3},
                    {"Ng1-f3", true, g1f3}, {"g1f3", true, g1f3},   {"N-KB3", true, g1f3},
                    {"Kt-KB3", true, g1f3}, {"kt-kb3", true, g1f3}, {"N-B3", false, {}},
                    {"Nd2", false, {}},     {"e5", false, {}},      {"", false, {}},
                    {"+", false, {}},       {"Ktf3", true, g1f3}});
    // Descriptive ranks count from the side to move.
    ExpectReadings(InitialMoves(Black), Black,
                   {{"P-K4", true, Pattern(Pawn, "e7", "e5")},
                    {"N-KB3", true, Pattern(Knight, "g8", "f6")},
                    {"e5", true, Pattern(Pawn, "e7", "e5")},
                    {"Nc6", true, Pattern(Knight, "b8", "c6")}});
}

TEST(MoveParser, PawnCaptures) {
    std::vector<TMoveInfo> legal = InitialMoves(White);
    // Takes away both moves of the e2 pawn, which stands on e4 in this position; e4-e5 and the
    // capture on d5 replace them.
    legal.erase(
        std::remove_if(legal.begin(), legal.end(),
                       [](const TMoveInfo& m) { return m.FromFile == 5 && m.Piece == Pawn; }),
        legal.end());
    legal.push_back(Mv(Pawn, "e4", "e5"));
    // The only capture in the list, so even PxP and xd5 are clear. "exd" still fails for want of a
    // rank, and "dxe5" because no pawn on the d-file can take there.
    legal.push_back(Mv(Pawn, "e4", "d5", Pawn));
    legal.push_back(Mv(Queen, "d1", "e2"));
    const MovePattern exd5 = Pattern(Pawn, "e4", "d5");
    ExpectReadings(legal, White,
                   {{"exd5", true, exd5},
                    {"ed5", true, exd5},
                    {"e4xd5", true, exd5},
                    {"PxP", true, exd5},
                    {"exd", false, {}},
                    {"xd5", true, exd5},
                    {"dxe5", false, {}}});
}

TEST(MoveParser, PromotionAgainstAQueenMove) {
    // A promotion carries the new piece, so the queen's move from a5 and the pawn's promotion to a
    // queen share both piece and target square. The parser has to tell them apart by more than
    // those: Qd8 is the queen's move, and plain d8 the pawn's.
    const std::vector<TMoveInfo> legal =
        Join({{Mv(Queen, "a5", "d8"), Mv(Rook, "h8", "d8"), Mv(King, "g1", "h1")},
              Promotions("d7", "d8")});
    const MovePattern queenMove = Pattern(Queen, "a5", "d8");
    // A promotion without a named piece is read as one to a queen. A king or pawn after the sign
    // is refused, and so is a promotion written after a rook's or queen's move.
    const MovePattern toQueen = Pattern(Queen, "d7", "d8");
    const MovePattern toKnight = Pattern(Knight, "d7", "d8");
    ExpectReadings(legal, White,
                   {{"Qd8", true, queenMove},
                    {"Qa5d8", true, queenMove},
                    {"d8", true, toQueen},
                    {"d8=Q", true, toQueen},
                    {"d7d8", true, toQueen},
                    {"d8=N", true, toKnight},
                    {"d8(N)", true, toKnight},
                    {"d8N", true, toKnight},
                    {"d8=KT", true, toKnight},
                    {"d7-d8=N+", true, toKnight},
                    {"d7d8n", true, toKnight},
                    {"d8=R", true, Pattern(Rook, "d7", "d8")},
                    {"d8=B", true, Pattern(Bishop, "d7", "d8")},
                    {"P-Q8=B", true, Pattern(Bishop, "d7", "d8")},
                    {"Rd8", true, Pattern(Rook, "h8", "d8")},
                    {"Rd8=N", false, {}},
                    {"Qd8=N", false, {}},
                    {"d8=K", false, {}},
                    {"d8=P", false, {}}});
}

TEST(MoveParser, CastlingWords) {
    // Castling is listed as the king's move alone, which is why e1g1 finds it as well as the words
    // do. Letters O, small o and zeros all count, but a fourth one makes the text unreadable.
    const std::vector<TMoveInfo> legal = {Mv(King, "e1", "g1", 0, SpecialCastling),
                                          Mv(King, "e1", "c1", 0, SpecialCastling)};
    const MovePattern shortSide = Pattern(King, "e1", "g1");
    const MovePattern longSide = Pattern(King, "e1", "c1");
    ExpectReadings(legal, White,
                   {{"O-O", true, shortSide},
                    {"o-o", true, shortSide},
                    {"0-0", true, shortSide},
                    {"O-O+", true, shortSide},
                    {"0-0-0", true, longSide},
                    {"O-O-O", true, longSide},
                    {"o-o-o", true, longSide},
                    {"e1g1", true, shortSide},
                    {"O-O-O-O", false, {}}});
    // The list is empty here and the words are still read, with the king's squares taken from the
    // side to move. A successful reading of castling is therefore no proof that castling is legal.
    ExpectReadings(
        {}, Black,
        {{"O-O", true, Pattern(King, "e8", "g8")}, {"0-0-0", true, Pattern(King, "e8", "c8")}});
}

TEST(MoveParser, SuffixMarks) {
    // The en passant move has no captured piece in its record; Mv marks it as a capture from its
    // special kind, and exd6 is still found.
    const std::vector<TMoveInfo> legal = {
        Mv(Knight, "g1", "f3"), Mv(Pawn, "e5", "d6", 0, SpecialEnPassant), Mv(Pawn, "e5", "e6")};
    const MovePattern nf3 = Pattern(Knight, "g1", "f3");
    const MovePattern exd6 = Pattern(Pawn, "e5", "d6");
    ExpectReadings(legal, White,
                   {{"Nf3+", true, nf3},
                    {"Nf3#", true, nf3},
                    {"Nf3!?", true, nf3},
                    {"Nf3ch", true, nf3},
                    {"Nf3 ch", true, nf3},
                    {"Nf3CH!", true, nf3},
                    {"exd6ep", true, exd6},
                    {"exd6 e.p.", true, exd6},
                    {"exd6e.p.", true, exd6},
                    {"  exd6  ", true, exd6}});
    // Only the marks at the end go: "+!" is dropped while "=Q", which belongs to the move, stays.
    EXPECT_EQ(CleanMoveSuffix("e8=Q+!"), "e8=Q");
    EXPECT_EQ(CleanMoveSuffix("P-K4ch"), "P-K4");
}

TEST(MoveParser, DescriptiveWingsAndSquares) {
    // Both rooks can reach e1, so R-K1 alone is unclear. The wing a rook stands on decides its
    // name: the one on f1 is the king's rook although it has left h1. A square after the slash,
    // such as KB1 for f1, names the starting place outright. Only one rook reaches b1, so R-QN1
    // needs no such help.
    const std::vector<TMoveInfo> rooks = {Mv(Rook, "a1", "e1"), Mv(Rook, "f1", "e1"),
                                          Mv(Rook, "a1", "b1")};
    // The same rule for knights: f3 lies on the king's wing and b1 on the queen's, so KN and QN
    // separate two moves to d2 that N-Q2 cannot.
    const std::vector<TMoveInfo> knights = {Mv(Knight, "b1", "d2"), Mv(Knight, "f3", "d2")};
    ExpectReadings(rooks, White,
                   {{"KR-K1", true, Pattern(Rook, "f1", "e1")},
                    {"QR-K1", true, Pattern(Rook, "a1", "e1")},
                    {"R/KB1-K1", true, Pattern(Rook, "f1", "e1")},
                    {"R/QR1-K1", true, Pattern(Rook, "a1", "e1")},
                    {"R-K1", false, {}},
                    {"R-QN1", true, Pattern(Rook, "a1", "b1")}});
    // With the rooks on a1 and h1 the target is on the queen's wing, yet KR still means the rook
    // from h1: the name goes by the start square, not by the target.
    ExpectReadings({Mv(Rook, "a1", "d1"), Mv(Rook, "h1", "d1")}, White,
                   {{"KR-Q1", true, Pattern(Rook, "h1", "d1")},
                    {"QR-Q1", true, Pattern(Rook, "a1", "d1")},
                    {"R-Q1", false, {}}});
    ExpectReadings(knights, White,
                   {{"QN-Q2", true, Pattern(Knight, "b1", "d2")},
                    {"QKT-Q2", true, Pattern(Knight, "b1", "d2")},
                    {"KN-Q2", true, Pattern(Knight, "f3", "d2")},
                    {"N-Q2", false, {}}});
    // Taking a named piece: the knight that can take the queen's bishop.
    ExpectReadings({Mv(Knight, "e5", "c6", Bishop), Mv(Knight, "e5", "f7", Bishop),
                    Mv(Knight, "e5", "d7", Pawn)},
                   White,
                   {{"KtxQB", true, Pattern(Knight, "e5", "c6")},
                    {"NxP", true, Pattern(Knight, "e5", "d7")},
                    {"NxB", false, {}}});
}

TEST(MoveParser, DescriptiveModeStaysSwitched) {
    // One record serves all the readings below, because the mode under test is kept in it from one
    // call to the next.
    GameRecord record = PositionWith(White, InitialMoves(White));
    MovePattern pattern;
    ASSERT_TRUE(ParseMove(record, "P-K4", pattern));
    EXPECT_TRUE(record.DescriptiveMode);
    // The turn and the legal moves have to change together, or the text would be matched against
    // the wrong side's moves.
    record.CurrentPly = 0;
    SetLegalMoves(record, InitialMoves(Black));
    ASSERT_TRUE(ParseMove(record, "P-K4", pattern));
    // Black counts ranks from the eighth, so its fourth rank is 9 - 4 = 5 and K4 is e5.
    EXPECT_EQ(pattern, Pattern(Pawn, "e7", "e5"));
    EXPECT_TRUE(record.DescriptiveMode);

    // In descriptive mode "b1" is the bishop's file on either wing, so the same text reads
    // differently until an algebraic-only text switches back.
    record.CurrentPly = -1;
    // Of the two bishop's files only c1 can be reached by this rook, as f1 is not in the list.
    // That leaves the descriptive Rb1 a single match, while a1-b1 is there for the algebraic
    // reading.
    SetLegalMoves(record, {Mv(Rook, "a1", "b1"), Mv(Rook, "a1", "c1"), Mv(Rook, "a1", "d1"),
                           Mv(Pawn, "e2", "e4")});
    ASSERT_TRUE(ParseMove(record, "Rb1", pattern));
    EXPECT_EQ(pattern, Pattern(Rook, "a1", "c1"));
    // Has no descriptive reading, so the parser goes over to algebraic and leaves the mode off.
    // The same Rb1 then means b1.
    ASSERT_TRUE(ParseMove(record, "e4", pattern));
    EXPECT_FALSE(record.DescriptiveMode);
    ASSERT_TRUE(ParseMove(record, "Rb1", pattern));
    EXPECT_EQ(pattern, Pattern(Rook, "a1", "b1"));

    // A text that reads in neither mode leaves the mode as it was.
    record.DescriptiveMode = true;
    // The mode is turned on first, so a failed attempt that left it switched off would show.
    EXPECT_FALSE(ParseMove(record, "Zz9", pattern));
    EXPECT_TRUE(record.DescriptiveMode);
}

TEST(MoveParser, CustomLetters) {
    // Has to live to the end of the test, since its destructor turns the custom letters off. S is
    // the knight here and N is no piece letter.
    const ScopedLetters letters("WBKQRBSP");
    const MovePattern g1f3 = Pattern(Knight, "g1", "f3");
    // Adds a pawn on b7 that can take the rook on a8, for trying the letters after a promotion
    // sign. The letter N is unknown there and gives a queen, while S gives a knight.
    const std::vector<TMoveInfo> legal = Join({InitialMoves(White), Promotions("b7", "a8", Rook)});
    ExpectReadings(legal, White,
                   {{"Sf3", true, g1f3},
                    {"Sg1-f3", true, g1f3},
                    {"sf3", true, g1f3},
                    {"S-KB3", true, g1f3},
                    {"Kt-KB3", true, g1f3},
                    {"Nf3", false, {}},
                    {"Ng1f3", false, {}},
                    {"bxa8=S", true, Pattern(Knight, "b7", "a8")},
                    {"bxa8=N", true, Pattern(Queen, "b7", "a8")}});
}

TEST(MoveParser, ResultWords) {
    struct WordCase {
        const char* Text;
        uint8_t Side;
        ResultWordKind Expected;
    };
    // A score is a resignation only when it gives the game to the other side: 1-0 typed by Black
    // gives up, while typed by White it is no result word. The words and the half points mean the
    // same for either side.
    const WordCase cases[] = {
        {"1-0", Black, rwResignation},
        {"1-0", White, rwNone},
        {"0-1", White, rwResignation},
        {"0-1", Black, rwNone},
        {"resign", White, rwResignation},
        {"Resigns", Black, rwResignation},
        {"draw", White, rwDraw},
        {"Draw offered", Black, rwDraw},
        {"1/2-1/2", White, rwDraw},
        {"1/2", Black, rwDraw},
        {".5-.5", White, rwDraw},
        {".5", White, rwDraw},
        {"e4", White, rwNone},
        {"", White, rwNone},
    };
    for (const WordCase& c : cases) EXPECT_EQ(ResultWord(c.Text, c.Side), c.Expected) << c.Text;
    // Not a resignation with White to move, and no move either.
    GameRecord record = PositionWith(White, InitialMoves(White));
    MovePattern pattern;
    // The score must not slip through as a move either, although castling may be typed with zeros
    // and dashes too.
    EXPECT_FALSE(ParseMove(record, "1-0", pattern));
}

TEST(MoveParser, MoveNumbersAndTokens) {
    struct TurnCase {
        int EndPly;
        const char* Token;
        bool Fits;
    };
    // An even EndPly means White is to move, and the number is EndPly / 2 + 1: 41 gives 21 with
    // Black to move. A bare number fits either side, one dot only White and three dots only Black,
    // so "21.." fits neither.
    const TurnCase turns[] = {{0, "1", true},      {0, "1.", true},   {0, "1...", false},
                              {1, "1", true},      {1, "1...", true}, {1, "1.", false},
                              {2, "2.", true},     {2, "1.", false},  {41, "21...", true},
                              {41, "21..", false}, {41, "2", false},  {0, "", false}};
    for (const TurnCase& c : turns) {
        GameRecord record;
        record.EndPly = c.EndPly;
        EXPECT_EQ(TurnIsPly(record, c.Token), c.Fits) << c.EndPly << " " << c.Token;
    }
    // A token counts as a move only if something is left once the marks at its end are gone, so
    // marks on their own do not.
    EXPECT_TRUE(IsMoveToken("e4+"));
    EXPECT_TRUE(IsMoveToken("Nf3!?"));
    EXPECT_FALSE(IsMoveToken("!?"));
    EXPECT_FALSE(IsMoveToken("+"));
    EXPECT_FALSE(IsMoveToken(""));
}

} // namespace
} // namespace velmor
