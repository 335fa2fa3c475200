// The rules: piece lists, generation order, castling and en passant, legality, matching a
// user's move, the game state and the history.
#include "positions.h"

#include <cstring>

#include <gtest/gtest.h>

namespace velmor::test {
namespace {

// Indexed by piece code, from 1 for the king to 6 for the pawn; 0, no piece, gives a space.
char PieceLetterFor(uint8_t piece) {
    return " KQRBNP"[piece];
}

TEST(PieceLists, InitialPositionFollowsTheScanOrder) {
    Position pos = Initial();
    auto text = [&](uint8_t colour) {
        std::string out;
        // PieceLast is the index of the last entry and not a count, hence the <=.
        for (int i = 0; i <= pos.PieceLast[colour]; ++i) {
            const PieceEntry& entry = pos.Lists[colour][i];
            if (!out.empty()) out += ' ';
            out += PieceLetterFor(entry.Piece);
            out += SquareName(SquareToPair(entry.Square));
        }
        return out;
    };
    // Officers come first, king to knights, then pawns from the edge files inwards. Black's pairs
    // start from the h side where White's start from the a side. The order matters because move
    // generation follows it.
    EXPECT_EQ(text(White), "Ke1 Qd1 Ra1 Rh1 Bc1 Bf1 Nb1 Ng1 Pa2 Ph2 Pb2 Pg2 Pc2 Pf2 Pd2 Pe2");
    EXPECT_EQ(text(Black), "Ke8 Qd8 Rh8 Ra8 Bf8 Bc8 Ng8 Nb8 Ph7 Pa7 Pg7 Pb7 Pf7 Pc7 Pe7 Pd7");
    // The eight officers fill entries 0 to 7 and the pawns 8 to 15.
    EXPECT_EQ(pos.OfficerLast[White], 7);
    EXPECT_EQ(pos.PieceLast[Black], 15);
}

TEST(Generation, InitialPositionInFixedOrder) {
    Position pos = Initial();
    // The piece list read backwards: the last entry, the e2 pawn, moves first and the a2 pawn is
    // the last pawn, followed by the knights on g1 and b1. A change in list order therefore shows
    // up here.
    EXPECT_EQ(LegalMoveText(pos), "e2e3 e2e4 d2d3 d2d4 f2f3 f2f4 c2c3 c2c4 g2g3 g2g4 b2b3 b2b4 "
                                  "h2h3 h2h4 a2a3 a2a4 g1h3 g1f3 b1c3 b1a3");
}

TEST(Generation, PromotionsComeAsQueenRookBishopKnight) {
    Position pos = FromFen("1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    // Captures of the pawn come before its push, and each target square gives four moves, queen
    // first.
    EXPECT_EQ(LegalMoveText(pos).substr(0, 79),
              "a7b8q a7b8r a7b8b a7b8n a7a8q a7a8r a7a8b a7a8n e1d2 e1f2 e1e2 e1d1 e1f1");
}

struct CastlingCase {
    const char* Fen;
    const char* Move;
    bool Allowed;
};

void PrintTo(const CastlingCase& c, std::ostream* out) {
    *out << c.Move << " in " << c.Fen;
}

class Castling : public ::testing::TestWithParam<CastlingCase> {};

TEST_P(Castling, GeneratedOnlyWhenAllowed) {
    Position pos = FromFen(GetParam().Fen);
    // Blanks around both the list and the wanted move make the search match whole moves, including
    // the first and the last in the list.
    std::string moves = " ";
    moves += LegalMoveText(pos);
    moves += ' ';
    std::string wanted = " ";
    wanted += GetParam().Move;
    wanted += ' ';
    EXPECT_EQ(moves.find(wanted) != std::string::npos, GetParam().Allowed) << moves;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Castling,
    ::testing::Values(CastlingCase{"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1g1", true},
                      CastlingCase{"4k3/8/8/8/8/8/8/R3K2R w KQ - 0 1", "e1c1", true},
                      // f1 attacked: no short castling, long still fine
                      CastlingCase{"4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", "e1g1", false},
                      CastlingCase{"4k3/8/8/8/8/8/5r2/R3K2R w KQ - 0 1", "e1c1", true},
                      // b1 occupied blocks long castling, b1 attacked does not
                      CastlingCase{"4k3/8/8/8/8/8/8/RN2K2R w KQ - 0 1", "e1c1", false},
                      CastlingCase{"4k3/8/8/8/8/8/1r6/R3K2R w KQ - 0 1", "e1c1", true},
                      // out of check never
                      CastlingCase{"4k3/8/8/8/8/8/4r3/R3K2R w KQ - 0 1", "e1g1", false},
                      // rights are needed
                      CastlingCase{"4k3/8/8/8/8/8/8/R3K2R w Q - 0 1", "e1g1", false},
                      CastlingCase{"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", "e8c8", true}));

TEST(Castling, LostAfterTheKingsRoundTrip) {
    Position pos = Initial();
    // When the king is back on e1, the rook stands on h1 and f1 and g1 are empty. Only the earlier
    // king move forbids castling, so the answer cannot come from the board alone.
    ASSERT_TRUE(PlayAll(pos, "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1e2 f8c5 e2e1"));
    {
        // CastlingAvailable is asked on a raised ply, as during generation. The block ends the
        // raise before Play makes the next game move.
        RaisedPly raised(pos);
        EXPECT_EQ(CastlingAvailable(pos, White), 0);
        EXPECT_EQ(CastlingAvailable(pos, Black), 3);
    }
    // Black castles, which proves its own right and gives White the move for the check below.
    ASSERT_TRUE(Play(pos, "e8g8"));
    EXPECT_EQ(LegalMoveText(pos).find("e1g1"), std::string::npos);
}

TEST(EnPassant, FromTheSetupSquareOnlyWithAPawnBeside) {
    Position with = FromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    EXPECT_NE(LegalMoveText(with).find("e5d6"), std::string::npos);
    // The setup names d6, but no white pawn stands beside d5, so only the king's moves remain.
    Position without = FromFen("4k3/8/8/3p4/8/8/8/4K3 w - d6 0 1");
    EXPECT_EQ(LegalMoveText(without), "e1d2 e1f2 e1e2 e1d1 e1f1");
    // A square that does not fit the board (no pawn passed there) takes nothing.
    Position phantom = FromFen("4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1");
    EXPECT_EQ(LegalMoveText(phantom).find("e5d6"), std::string::npos);
}

TEST(EnPassant, RightAfterTheDoubleStepOnly) {
    Position pos = Initial();
    ASSERT_TRUE(PlayAll(pos, "e2e4 a7a6 e4e5 d7d5"));
    EXPECT_NE(LegalMoveText(pos).find("e5d6"), std::string::npos);
    // The pawns on e5 and d5 have not moved, but one move by each side has passed and the right is
    // gone.
    ASSERT_TRUE(PlayAll(pos, "a2a3 a6a5"));
    EXPECT_EQ(LegalMoveText(pos).find("e5d6"), std::string::npos);
}

TEST(MakeMove, EveryMoveTakenBackRestoresCellsAndLists) {
    // Between them the three positions offer castling, promotion and en passant, the moves that
    // change more than a from and a to square.
    for (const char* fen : {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
                            "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
                            "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"}) {
        Position pos = FromFen(fen);
        const Position before = pos;
        // Held for the whole loop, since MakeMove and UnmakeMove run here at the same raised ply
        // as the generation.
        RaisedPly raised(pos);
        MoveList list;
        GenerateAll(pos, list);
        // The list may include moves that leave the king in check. They have to be made and undone
        // just as cleanly, because legality is judged separately.
        for (int i = 0; i < list.Count; ++i) {
            const TEngineMove& m = list.Moves[i];
            MakeMove(pos, m);
            EXPECT_TRUE(PositionIsConsistent(pos)) << Coord(m);
            UnmakeMove(pos, m);
            EXPECT_TRUE(PositionIsConsistent(pos)) << Coord(m);
            EXPECT_EQ(0, std::memcmp(pos.Cells, before.Cells, sizeof pos.Cells)) << Coord(m);
            // A byte comparison, so a captured piece must return to its old slot and not just to
            // the list.
            EXPECT_EQ(0, std::memcmp(pos.Lists, before.Lists, sizeof pos.Lists)) << Coord(m);
        }
    }
}

// Debug builds check the cells against the piece lists after every make and take-back, so a
// broken list is caught where it first shows.
TEST(MakeMoveDeathTest, DebugBuildsStopAtAnInconsistentPosition) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out of this build";
#endif
    // The fields are destination, origin, special flag, piece and captured piece. Squares are 16 *
    // (rank - 1) + (file - 1): e4 is 3 * 16 + 4 = 52 and e2 is 16 + 4 = 20.
    const TEngineMove e2e4{52, 20, 0, Pawn, 0};
    Position made = Initial();
    made.Lists[Black][0].Square = 0x44; // the black king's entry names the empty e5
    // The statement runs in a child process, so the abort does not end the test program. The text
    // must match the assertion message, which contains the name of the checking function.
    EXPECT_DEATH(MakeMove(made, e2e4), "PositionIsConsistent");
    Position unmade = Initial();
    // The move is made while the lists are still sound and the entry is broken afterwards, so it
    // is UnmakeMove that has to notice.
    MakeMove(unmade, e2e4);
    unmade.Lists[Black][0].Square = 0x44;
    EXPECT_DEATH(UnmakeMove(unmade, e2e4), "PositionIsConsistent");
}

TEST(FindMove, ResultCodes) {
    struct Case {
        const char* Fen;
        TEngineMove Pattern;
        int Result;
        const char* Found;
    };
    // An origin of 8 leaves the from square open and a piece of 0 leaves the piece open. The
    // results are 0 for one match, 5 when nothing reaches the square, 6 when the move would expose
    // the king and 8 when several pieces fit. In the last case origin 1, b1, settles what was
    // ambiguous one line earlier.
    const Case cases[] = {
        // only the destination e4: the pawn, not a piece
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {52, 8, 0, 0, 0}, 0, "e2e4"},
        // f3: pawn and knight both reach it, the pawn move wins
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {37, 8, 0, 0, 0}, 0, "f2f3"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {68, 8, 0, 0, 0}, 5, ""},
        // a pinned knight
        {"4k3/4r3/8/8/8/8/4N3/4K3 w - - 0 1", {34, 8, 0, Knight, 0}, 6, ""},
        // two knights reach d2
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", {19, 8, 0, Knight, 0}, 8, ""},
        {"4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1", {19, 1, 0, Knight, 0}, 0, "b1d2"},
    };
    for (const Case& c : cases) {
        Position pos = FromFen(c.Fen);
        TEngineMove found = NullMove;
        EXPECT_EQ(FindMove(pos, c.Pattern, found), c.Result) << c.Fen;
        // The found move is compared only on success; for the other codes its content is not
        // checked.
        if (c.Result == 0) {
            EXPECT_EQ(Coord(found), c.Found);
        }
        // Whatever the result, the matcher must leave the ply where it was, or the next game move
        // would be recorded in the wrong place.
        EXPECT_EQ(pos.Ply, -1);
    }
}

TEST(MatchEnteredMove, QueenByDefaultAndOriginRankSearched) {
    Position pos = FromFen("4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    TMoveInfo pattern;
    pattern.ToFile = 1;
    pattern.ToRank = 8;
    // FromRank stays 0, meaning unknown, and no promotion piece is named. The matcher has to find
    // a7 and choose the queen by itself.
    pattern.FromFile = 1; // the file only
    TEngineMove found;
    ASSERT_TRUE(MatchEnteredMove(pos, pattern, found));
    EXPECT_EQ(Coord(found), "a7a8q");
}

TEST(ListMoves, CountLimit) {
    Position pos = Initial();
    TMoveInfo pattern;
    pattern.Piece = Knight;
    TMoveInfo out[3];
    // Four knight moves meet a limit of 2: the code 3 reports that the list was cut, the first two
    // moves are kept and the closing empty record goes to index 2. An array therefore needs one
    // slot more than the limit.
    EXPECT_EQ(ListMoves(pos, pattern, out, 2), 3);
    EXPECT_EQ(out[0].Piece, Knight);
    EXPECT_EQ(out[1].Piece, Knight);
    EXPECT_EQ(out[2], TMoveInfo{});
    TMoveInfo all[5];
    // Exactly as many moves as the limit is not an overflow, so the result is 0.
    EXPECT_EQ(ListMoves(pos, pattern, all, 4), 0);
    EXPECT_EQ(all[4], TMoveInfo{});
    TMoveInfo replies[30];
    // White is to move, yet Black's 20 replies are listed: indexes 0 to 19, with a knight move
    // last and the empty record at 20.
    EXPECT_EQ(ListOpponentMoves(pos, TMoveInfo{}, replies, 29), 0);
    EXPECT_EQ(replies[19].Piece, Knight);
    EXPECT_EQ(replies[20], TMoveInfo{});
}

TEST(GameState, MateStalemateCheckAndTheFiftyMoveRule) {
    struct Case {
        const char* Fen;
        const char* Moves;
        uint8_t State;
    };
    // The states tested are 0 for nothing special, 1 check, 2 mate, 3 stalemate, 6 the fifty-move
    // rule and 8 too little material. The count is in plies: from 98 the queen move makes 99 and
    // nothing happens, from 99 it makes 100 and the rule applies.
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "f2f3 e7e5 g2g4 d8h4", 2},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2e4 f7f6 d1h5", 1},
        {"7k/8/8/8/8/8/8/K5Q1 w - - 0 1", "a1b1", 0},
        {"7k/8/8/6Q1/8/8/8/K7 w - - 0 1", "g5g6", 3},
        {"7k/8/8/6Q1/8/8/8/K7 w - - 98 60", "g5f5", 0},
        {"7k/8/8/6Q1/8/8/8/K7 w - - 99 60", "g5f5", 6},
        // king and bishop against king and bishop, on either square colour
        {"k7/8/8/8/3b4/8/8/2B4K w - - 0 1", "h1h2", 8},
        {"k7/8/8/4b3/8/8/8/2B4K w - - 0 1", "h1g1", 8},
        {"k7/8/8/4r3/8/8/8/2B4K w - - 0 1", "h1g1", 0},
    };
    for (const Case& c : cases) {
        Position pos = FromFen(c.Fen);
        ASSERT_TRUE(PlayAll(pos, c.Moves)) << c.Fen;
        EXPECT_EQ(EvaluateGameState(pos, 0).State, c.State) << c.Fen << " " << c.Moves;
    }
}

TEST(GameState, CastlingKeepsTheFiftyMoveCountRunning) {
    Position pos = FromFen("4k3/8/8/8/8/8/8/4K2R w K - 10 30");
    ASSERT_TRUE(PlayAll(pos, "e1g1 e8d8"));
    // Castling is neither a capture nor a pawn move, so it counts like any other: 10 from the
    // setup plus two plies gives 12.
    EXPECT_EQ(EvaluateGameState(pos, 0).HalfMoves, 12);
    ASSERT_TRUE(PlayAll(pos, "f1f7"));
    EXPECT_EQ(EvaluateGameState(pos, 0).HalfMoves, 13);
}

TEST(GameState, SearchValuesAnnounceMateOrLoss) {
    Position pos = Initial();
    ASSERT_TRUE(Play(pos, "e2e4"));
    // The second argument is the value from the search. 31872 - 256 = 31616, and (31936 - 31616) /
    // 256 = 320 / 256, which integer division makes a mate in 1.
    GameStateResult mate = EvaluateGameState(pos, 31872 - 2 * 128);
    EXPECT_EQ(mate.State, 5);
    EXPECT_EQ(mate.MateIn, (31936 - (31872 - 256)) / 256);
    // A low value announces a loss as state 4. The limit lies below -2176, which itself still
    // gives 0.
    EXPECT_EQ(EvaluateGameState(pos, -3000).State, 4);
    EXPECT_EQ(EvaluateGameState(pos, -2176).State, 0);
}

TEST(GameState, SetupStateHoldsUntilTheFirstMove) {
    TPositionInfo info;
    info.Castling[0] = info.Castling[1] = 3;
    info.State = gsRepetition;
    info.HalfMoves = 7;
    Position pos;
    // Without a board the initial position is used, while the state and the half-move count come
    // from info.
    SetupPosition(pos, nullptr, &info, White);
    GameStateResult result = EvaluateGameState(pos, 0);
    EXPECT_EQ(result.State, gsRepetition);
    EXPECT_EQ(result.HalfMoves, 7);
    ASSERT_TRUE(Play(pos, "g1f3"));
    // The first move replaces the given repetition state with a judged one, but the count goes on
    // from the setup: 7 + 1 = 8.
    EXPECT_EQ(EvaluateGameState(pos, 0).HalfMoves, 8);
}

TEST(Repetition, TheKnightDanceRepeatsThreeTimes) {
    Position pos = Initial();
    ASSERT_TRUE(PlayAll(pos, "g1f3 g8f6 f3g1 f6g8"));
    // The present position counts as well: the start and the return to it make 2.
    EXPECT_EQ(RepetitionCount(pos, false), 2);
    EXPECT_EQ(RepetitionCount(pos, true), 2);
    ASSERT_TRUE(PlayAll(pos, "g1f3 g8f6 f3g1"));
    EXPECT_EQ(RepetitionCount(pos, false), 2); // the position after 1.Nf3 Nf6 2.Ng1
    ASSERT_TRUE(Play(pos, "f6g8"));
    EXPECT_EQ(RepetitionCount(pos, false), 3);
    // With true the result stays at 2 although the position has now occurred three times, at plies
    // 0, 4 and 8. A caller that needs the threefold answer has to pass false.
    EXPECT_EQ(RepetitionCount(pos, true), 2);
    EXPECT_EQ(EvaluateGameState(pos, 0).State, gsRepetition);
}

TEST(Repetition, APawnMoveEndsTheTail) {
    Position pos = Initial();
    ASSERT_TRUE(PlayAll(pos, "g1f3 g8f6 f3g1 f6g8 e2e4 e7e5 g1f3 g8f6 f3g1 f6g8"));
    // The position after e7e5 and its return four plies later make 2. The double step just before
    // the first occurrence does not make the two differ.
    EXPECT_EQ(RepetitionCount(pos, false), 2);
    // Different pieces returning: the position repeats once the knights are home.
    Position other = Initial();
    ASSERT_TRUE(PlayAll(other, "g1f3 g8f6 b1c3 b8c6 f3g1 f6g8 c3b1"));
    // The knight on c6 is still away, so this position is new. Its return completes the start
    // position, although the knights went home in another order than they came out.
    EXPECT_EQ(RepetitionCount(other, false), 1);
    ASSERT_TRUE(Play(other, "c6b8"));
    EXPECT_EQ(RepetitionCount(other, false), 2);
}

TEST(Material, WhoCanStillMate) {
    struct Case {
        const char* Fen;
        bool Enough;
    };
    const Case cases[] = {
        {"7k/8/8/8/8/8/8/K7 w - - 0 1", false},   {"7k/8/8/8/8/8/8/KB6 w - - 0 1", false},
        {"7k/8/8/8/8/8/8/KNN5 w - - 0 1", false}, {"7k/7n/8/8/8/8/8/KN6 w - - 0 1", false},
        {"7k/7b/8/8/8/8/8/KB6 w - - 0 1", false}, {"7k/8/8/8/8/8/8/KBB5 w - - 0 1", true},
        {"7k/8/8/8/8/8/8/KBN5 w - - 0 1", true},  {"7k/7n/8/8/8/8/8/KNN5 w - - 0 1", true},
        {"7k/7b/8/8/8/8/8/KNN5 w - - 0 1", true}, {"7k/8/8/8/8/8/8/KNNN4 w - - 0 1", true},
        {"7k/8/8/8/8/8/8/KR6 w - - 0 1", true},   {"7k/8/8/8/8/8/P7/K7 w - - 0 1", true},
        {"7k/6bb/8/8/8/8/8/K7 w - - 0 1", true},
    };
    // The table fixes the rule: bare kings, one minor piece, two knights against a bare king, or
    // one minor piece each are not enough. Two knights do count once the other side has a minor
    // piece. The material may be on either side, as in the last case, where only Black has any.
    for (const Case& c : cases) EXPECT_EQ(HasMatingMaterial(FromFen(c.Fen)), c.Enough) << c.Fen;
}

TEST(History, KeepsTheNewest499Plies) {
    Position pos = Initial();
    const char* dance[4] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    for (int ply = 0; ply < 520; ++ply) ASSERT_TRUE(Play(pos, dance[ply % 4]));
    EXPECT_EQ(pos.Ply, -1);
    // GameLength counts all 520 plies, while the history keeps 499 of them; the entry at -500 must
    // stay empty.
    EXPECT_EQ(pos.GameLength, 520);
    for (int ply = -1; ply >= -499; --ply) EXPECT_NE(pos.History(ply).Piece, 0) << ply;
    EXPECT_EQ(pos.History(-500), NullMove);
    EXPECT_EQ(Coord(pos.History(-1)), "f6g8");
    // After two take-backs the history is renumbered so the newest move is at -1 again.
    TakeBackGameMove(pos, pos.History(pos.Ply));
    TakeBackGameMove(pos, pos.History(pos.Ply));
    EXPECT_EQ(pos.Ply, -3);
    RenumberHistory(pos);
    EXPECT_EQ(pos.Ply, -1);
    // 518 plies remain, so the newest has index 517, and 517 % 4 = 1 selects g8f6 from the dance.
    EXPECT_EQ(Coord(pos.History(-1)), "g8f6");
    EXPECT_EQ(pos.History(-500), NullMove);
}

TEST(History, TheBookMarkerSitsBelowTheFirstMove) {
    Position pos = Initial();
    // The marker sits just before the first move: at -1 with no moves, at -3 after two. Its Piece
    // is 0, so code that looks only at Piece takes it for an empty entry.
    EXPECT_EQ(pos.History(-1).Captured, BookMarker);
    ASSERT_TRUE(PlayAll(pos, "e2e4 e7e5"));
    EXPECT_EQ(pos.History(-3).Captured, BookMarker);
    EXPECT_EQ(pos.History(-3).Piece, 0);
}

TEST(Conversions, RecordsBetweenEngineAndOutside) {
    TMoveInfo none = EngineToMoveInfo(NullMove);
    EXPECT_EQ(none.Piece, 0);
    EXPECT_EQ(none.FromFile + none.FromRank + none.ToFile + none.ToRank, 0);

    // Rank 0 lies off the board and sets the 0x80 bit, while a pair of zeros has its own value,
    // NoSquare.
    EXPECT_TRUE(PairToSquare(5, 0) & 0x80);
    EXPECT_EQ(PairToSquare(0, 0), NoSquare);
    EXPECT_EQ(PairToSquare(5, 4), 52);

    // The special flag is 1 for castling, en passant and promotion alike; the piece tells them
    // apart. For castling, Extra1 is the square the rook leaves and Extra2 the one it reaches: h1
    // to f1 here, a8 to d8 for the long case below.
    TMoveInfo shortCastle = EngineToMoveInfo({6, 4, 1, King, 0});
    EXPECT_EQ(shortCastle.Special, SpecialCastling);
    EXPECT_EQ((SquarePair{shortCastle.Extra1File, shortCastle.Extra1Rank}), (SquarePair{8, 1}));
    EXPECT_EQ((SquarePair{shortCastle.Extra2File, shortCastle.Extra2Rank}), (SquarePair{6, 1}));
    TMoveInfo longCastle = EngineToMoveInfo({114, 116, 1, King, 0});
    EXPECT_EQ((SquarePair{longCastle.Extra1File, longCastle.Extra1Rank}), (SquarePair{1, 8}));
    EXPECT_EQ((SquarePair{longCastle.Extra2File, longCastle.Extra2Rank}), (SquarePair{4, 8}));

    // 83 is d6 and 68 is e5. The captured pawn stands on d5, not on the destination, so Extra1
    // names its square; Captured stays 0 and IsCapture alone marks the capture.
    TMoveInfo enPassant = EngineToMoveInfo({83, 68, 1, Pawn, 0}); // e5xd6
    EXPECT_TRUE(enPassant.IsCapture);
    EXPECT_EQ(enPassant.Special, SpecialEnPassant);
    EXPECT_EQ((SquarePair{enPassant.Extra1File, enPassant.Extra1Rank}), (SquarePair{4, 5}));
    EXPECT_EQ(enPassant.Captured, 0);

    // Piece holds the new piece, here the knight, and not the pawn that moved.
    TMoveInfo promotion = EngineToMoveInfo({112, 96, 1, Knight, Rook});
    EXPECT_EQ(promotion.Special, SpecialPromotion);
    EXPECT_TRUE(promotion.IsCapture);

    TMoveInfo pattern;
    pattern.ToFile = 5;
    pattern.ToRank = 4;
    pattern.Special = 3;
    pattern.Captured = 2;
    // As a pattern the record loses its special flag and captured piece, and the empty origin
    // becomes AnySquare, so that these fields cannot prevent a match. With false the flag is kept,
    // and the 3 becomes 1.
    TEngineMove engine = MoveInfoToEngine(pattern, true);
    EXPECT_EQ(engine, (TEngineMove{52, AnySquare, 0, 0, 0}));
    EXPECT_EQ(MoveInfoToEngine(pattern, false).Special, 1);
}

TEST(Conversions, BoardsEqualIgnoresTheViewBytes) {
    TBoardArray a;
    a.At(5, 1) = {King, White, 0, 0};
    TBoardArray b = a;
    // The view fields may differ without making the boards unequal; a change of colour must still
    // be noticed.
    b.At(5, 1).ViewMark = 7;
    b.At(3, 3).ViewSpare = 9;
    EXPECT_TRUE(BoardsEqual(a, b));
    b.At(5, 1).Colour = Black;
    EXPECT_FALSE(BoardsEqual(a, b));
}

TEST(Validity, ImpossiblePositionsAreRefusedWithoutHarm) {
    struct Case {
        const char* Fen;
        bool Valid;
    };
    const Case cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", true},
        {"4k3/8/8/8/8/8/8/8 w - - 0 1", false},                    // no White king
        {"4k3/8/8/8/8/8/8/3KK3 w - - 0 1", false},                 // two White kings
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", false},                 // pawn on the last rank
        {"4k3/8/8/8/8/8/8/p3K3 w - - 0 1", false},                 // pawn on the first rank
        {"4k3/8/8/8/8/8/4r3/4K3 b - - 0 1", false},                // side not to move in check
        {"QQQQk3/QQQQ4/QQQQ4/QQQQ4/QQ6/8/8/4K3 w - - 0 1", false}, // seventeen White pieces
        {"rnbqkbnr/pppppppp/pppppppp/8/8/PPPPPPPP/PPPPPPPP/RNBQKBNR w - - 0 1", false},
    };
    for (const Case& c : cases) {
        Position pos = FromFen(c.Fen);
        EXPECT_EQ(IsPositionValid(pos), c.Valid) << c.Fen;
        // Refusal is left to IsPositionValid. Setup has to keep cells and lists in agreement even
        // with a missing king or more than sixteen pieces on a side.
        EXPECT_TRUE(PositionIsConsistent(pos)) << c.Fen;
        // Generating and judging such a position must stay within bounds.
        LegalMoveText(pos);
        EvaluateGameState(pos, 0);
    }
}

} // namespace
} // namespace velmor::test
