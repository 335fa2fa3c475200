// The engine interface: failing before start, the hand-over between caller and engine,
// thinking, thinking ahead with hit and miss, stopping and taking back.
#include "test_interface_support.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

using namespace velmor::testing;

const char* const Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Brackets each test with table setup, a fixed seed and a close, so no engine outlives its test.
// CloseEngine may run on an engine that is already closed: it then reports failure, which TearDown
// ignores.
class EngineInterface : public ::testing::Test {
protected:
    void SetUp() override {
        InitEngineTables();
        SetEngineSeed(7);
    }
    void TearDown() override { CloseEngine(); }
};

TEST_F(EngineInterface, EveryOperationFailsBeforeTheFirstReset) {
    TMoveInfo move;
    // A marker value: the getters that fail below must leave the caller's record untouched, so 55
    // has to survive them.
    move.Value = 55;
    TMoveInfo moves[4];
    TBoardArray board;
    TPositionInfo info;
    int value = 0;
    // Also a marker. ThinkSlice on an engine that was not started must fail without writing the
    // status, unlike a slice on a started but idle engine, which writes esIdle.
    TEngineStatus status = esThinkingAhead;
    EXPECT_EQ(GetEngineState(), esIdle);
    // Most operations return true for failure. EnterGameMove and IsPositionValid work the other
    // way round and return false, and the list and user-move calls return the code 1.
    EXPECT_TRUE(GetLastMove(move));
    EXPECT_TRUE(GetHintMove(move));
    EXPECT_EQ(move.Value, 55);
    EXPECT_TRUE(GetMainLine(value, moves, 3));
    EXPECT_TRUE(GetBoard(board));
    EXPECT_TRUE(GetStartBoard(board));
    EXPECT_TRUE(GetPositionInfo(info));
    EXPECT_TRUE(GetStartInfo(info));
    EXPECT_EQ(GetSideToMove(), 0);
    EXPECT_EQ(GetNodeCount(), 0);
    // The limit is 3 for an array of four, because a list is closed by an empty record in the slot
    // after the last move.
    EXPECT_EQ(ListMoves(TMoveInfo{}, moves, 3), 1);
    EXPECT_EQ(ListOpponentMoves(TMoveInfo{}, moves, 3), 1);
    EXPECT_EQ(TestUserMove(Pattern("e2e4")), 1);
    EXPECT_EQ(PlayUserMove(Pattern("e2e4")), 1);
    EXPECT_FALSE(EnterGameMove(Pattern("e2e4")));
    EXPECT_FALSE(IsPositionValid());
    EXPECT_TRUE(TakeBackMove(move));
    EXPECT_TRUE(PlaceBoard(nullptr));
    EXPECT_TRUE(SetSideToMove(Black));
    EXPECT_TRUE(SetSearchDepth(3));
    EXPECT_TRUE(SetBookMoves(3));
    EXPECT_TRUE(StartThinking(10));
    EXPECT_TRUE(StartThinkAhead());
    EXPECT_TRUE(ForceMove());
    EXPECT_TRUE(StopThinking());
    EXPECT_TRUE(ThinkSlice(1, status));
    EXPECT_EQ(status, esThinkingAhead);
    EXPECT_TRUE(CloseEngine());
    // After a close the engine is not started again.
    ResetEngine(nullptr, nullptr);
    EXPECT_FALSE(CloseEngine());
    EXPECT_TRUE(GetBoard(board));
}

TEST_F(EngineInterface, ResetGivesTheInitialPositionAndTheUserMovesGoThroughTheEngine) {
    ResetEngine(nullptr, nullptr);
    EXPECT_TRUE(IsPositionValid());
    TMoveInfo none;
    GetLastMove(none);
    EXPECT_EQ(none.Piece, 0);
    EXPECT_FALSE(none.IsCapture);
    EXPECT_EQ(BoardText(), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
    TMoveInfo moves[32];
    // An empty pattern matches any move. Its list ends at the first record whose Piece is 0, which
    // is how the loop below finds the 20 opening moves.
    EXPECT_EQ(ListMoves(TMoveInfo{}, moves, 31), 0);
    int count = 0;
    while (moves[count].Piece != 0) ++count;
    EXPECT_EQ(count, 20);
    // Code 5 means that no piece can reach the square. TestUserMove only judges: the board is the
    // same after the accepted e2e4 until PlayUserMove repeats it.
    EXPECT_EQ(TestUserMove(Pattern("e2e5")), 5);
    EXPECT_EQ(TestUserMove(Pattern("e2e4")), 0);
    EXPECT_EQ(BoardText(), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
    EXPECT_EQ(PlayUserMove(Pattern("e2e4")), 0);
    EXPECT_EQ(GetSideToMove(), Black);
    EXPECT_TRUE(EnterGameMove(Pattern("e7e5")));
    TMoveInfo last;
    // GetLastMove fills in the move but leaves Ambiguity as the caller set it, so the 3 must still
    // be there afterwards.
    last.Ambiguity = 3;
    GetLastMove(last);
    EXPECT_EQ(Coordinate(last), "e7e5");
    EXPECT_EQ(last.Ambiguity, 3);
    TPositionInfo info;
    GetPositionInfo(info);
    // The double step e7e5 passes e6, reported as file 5, rank 6. It is reported although the
    // white pawn on e4 could not capture there.
    EXPECT_EQ(info.EpFile, 5);
    EXPECT_EQ(info.EpRank, 6);
    EXPECT_EQ(info.Castling[White], 3);
    // Taking back both moves restores the start; a zero record changes nothing.
    EXPECT_FALSE(TakeBackMove(TMoveInfo{}));
    EXPECT_EQ(GetSideToMove(), White);
    // Moves are taken back newest first: e7e5 from the record read above, then e2e4.
    TakeBackMove(last);
    TMoveInfo e4 = Pattern("e2e4");
    // Pattern fills in squares only. Without a piece the record could pass for the empty one,
    // which takes nothing back.
    e4.Piece = Pawn;
    TakeBackMove(e4);
    EXPECT_EQ(BoardText(), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
    EXPECT_EQ(GetSideToMove(), White);
    // A placed board is not kept.
    PositionText empty = FromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    // False is success here, yet the game position stays as it was.
    EXPECT_FALSE(PlaceBoard(&empty.Board));
    EXPECT_EQ(BoardText(), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
}

TEST_F(EngineInterface, StartThinkingWithoutSlicesChangesNothing) {
    ResetEngine(nullptr, nullptr);
    SetBookMoves(0);
    std::string before = BoardText();
    // StartThinking only changes the state. The searching and the move itself happen inside
    // ThinkSlice, so without a slice the node count stays 0.
    StartThinking(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GetEngineState(), esThinking);
        EXPECT_EQ(BoardText(), before);
        EXPECT_EQ(GetNodeCount(), 0);
    }
    TEngineStatus status = esIdle;
    // A slice of 100 against a budget of 1 must finish the search and play the move within this
    // one call.
    ThinkSlice(100, status);
    EXPECT_EQ(status, esIdle);
    EXPECT_NE(BoardText(), before);
}

TEST_F(EngineInterface, IdleSlicesAndStopsAreIgnored) {
    ResetEngine(nullptr, nullptr);
    TEngineStatus status = esThinking;
    ThinkSlice(1, status);
    EXPECT_EQ(status, esIdle);
    StopThinking();
    StartThinkAhead(); // no expected reply yet: nothing to do
    EXPECT_EQ(GetEngineState(), esIdle);
}

TEST_F(EngineInterface, StopWhileThinkingMakesNoMove) {
    ResetTo(Start);
    std::string before = BoardText();
    StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    // A slice of 0 ticks still does a little work and then returns, so five of them leave the
    // search unfinished.
    for (int i = 0; i < 5; ++i) ThinkSlice(0, status);
    EXPECT_EQ(status, esThinking);
    EXPECT_EQ(BoardText(), before);
    // Stopping drops the search without playing the best move found so far; ForceMove is the call
    // that ends it with a move.
    StopThinking();
    EXPECT_EQ(GetEngineState(), esIdle);
    EXPECT_EQ(BoardText(), before);
    EXPECT_EQ(GetSideToMove(), White);
}

TEST_F(EngineInterface, SlicesShowTheGamePositionBetweenThem) {
    ResetTo(Start);
    SetSearchDepth(4);
    std::string before = BoardText();
    StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    int slices = 0;
    while (status == esThinking) {
        ThinkSlice(0, status);
        // The slice that ends the search also plays the move, so the old position is expected only
        // while the status is still esThinking.
        if (status == esThinking) {
            ASSERT_EQ(BoardText(), before);
            ASSERT_EQ(GetSideToMove(), White);
        }
        ++slices;
    }
    // Guards the loop itself: a search that finished in a few slices would hardly have tested the
    // position between them.
    EXPECT_GT(slices, 100);
    EXPECT_EQ(status, esIdle);
    EXPECT_EQ(GetIterationDepth(), 4);
    EXPECT_EQ(GetSideToMove(), Black);
}

TEST_F(EngineInterface, ForceMoveInTheFirstIterationCompletesIt) {
    ResetTo(Start);
    StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    ThinkSlice(0, status);
    ThinkSlice(0, status);
    ASSERT_EQ(status, esThinking);
    // Two empty slices leave the first iteration unfinished. The forced move must still wait for
    // it to complete, so there is a compared move to play: depth 1 with 20 nodes, one for each
    // opening move.
    ForceMove();
    status = RunSlices(esThinking, 0);
    EXPECT_EQ(status, esIdle);
    EXPECT_EQ(GetIterationDepth(), 1);
    EXPECT_EQ(GetNodeCount(), 20);
    // A budget of nothing also completes the first iteration.
    ResetTo(Start);
    StartThinking(0);
    EXPECT_EQ(RunSlices(), esIdle);
    EXPECT_EQ(GetIterationDepth(), 1);
}

TEST_F(EngineInterface, NoLegalMoveIsReportedAndKept) {
    struct Case {
        const char* Fen;
        int Value;
    } cases[] = {
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 0},      // stalemate
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", -32000}, // mated at the root
    };
    for (const Case& c : cases) {
        ResetTo(c.Fen);
        SetSearchDepth(3);
        StartThinking(INT_MAX);
        EXPECT_EQ(RunSlices(), esNoMove) << c.Fen;
        // Starts at a value that neither case expects, so a GetMainLine that wrote nothing would
        // be noticed.
        int value = 1;
        TMoveInfo line[3];
        GetMainLine(value, line, 2);
        EXPECT_EQ(value, c.Value) << c.Fen;
        EXPECT_EQ(line[0].Piece, 0);
        TEngineStatus status = esIdle;
        // esNoMove is not a passing message: a further slice must report it again instead of
        // falling back to esIdle.
        ThinkSlice(1, status);
        EXPECT_EQ(status, esNoMove);
    }
}

// Plays the engine's move, then thinks ahead on its expected reply for a few slices.
TMoveInfo ThinkThenThinkAhead(TMoveInfo& hint) {
    // The engine plays its own move first, so the hint is the opponent's expected reply and the
    // opponent is to move when thinking ahead starts.
    TMoveInfo own = ThinkTo(3);
    GetHintMove(hint);
    EXPECT_NE(hint.Piece, 0);
    // One ply deeper than before, so that the fifty short slices below cannot finish the search.
    SetSearchDepth(4);
    StartThinkAhead();
    EXPECT_EQ(GetEngineState(), esThinkingAhead);
    TEngineStatus status = esThinkingAhead;
    for (int i = 0; i < 50; ++i) ThinkSlice(0, status);
    EXPECT_EQ(status, esThinkingAhead);
    return own;
}

TEST_F(EngineInterface, ThinkAheadHitKeepsTheSearch) {
    ResetTo("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    TMoveInfo hint;
    ThinkThenThinkAhead(hint);
    // Read while the engine is thinking ahead: the board shows the game without the expected
    // reply, which the take-backs at the end rely on.
    std::string afterOwn = BoardText();
    int aheadNodes = GetNodeCount();
    // Going through the coordinate text strips the hint to bare squares, as a user's move would
    // arrive.
    EXPECT_EQ(PlayUserMove(Pattern(Coordinate(hint))), 0);
    // The reply is in the game once; the engine waits for StartThinking.
    EXPECT_EQ(GetEngineState(), esIdle);
    EXPECT_EQ(GetSideToMove(), White);
    TMoveInfo last;
    GetLastMove(last);
    EXPECT_EQ(Coordinate(last), Coordinate(hint));
    TEngineStatus status = esIdle;
    ThinkSlice(1, status);
    EXPECT_EQ(status, esIdle);
    StartThinking(INT_MAX);
    // The search goes on where it stood: one more move, no fresh start.
    ThinkSlice(0, status);
    EXPECT_EQ(status, esThinking);
    // A new search starts counting at 0, so one empty slice could not pass the old count unless
    // the earlier work was kept.
    EXPECT_GT(GetNodeCount(), aheadNodes);
    EXPECT_EQ(RunSlices(esThinking, 0), esIdle);
    TMoveInfo reply;
    GetLastMove(reply);
    EXPECT_EQ(GetSideToMove(), Black);
    // Taking back the engine's second move and the user's move gives the position after
    // the engine's first move again.
    TakeBackMove(reply);
    TakeBackMove(last);
    EXPECT_EQ(BoardText(), afterOwn);
}

TEST_F(EngineInterface, ThinkAheadMissPlaysTheUserMove) {
    ResetTo("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    TMoveInfo hint;
    ThinkThenThinkAhead(hint);
    std::string afterOwn = BoardText();
    TMoveInfo other;
    TMoveInfo moves[64];
    // Lists the opponent's moves in the game position, even while the engine is thinking ahead.
    // The loop below keeps the last one that differs from the hint.
    ListMoves(TMoveInfo{}, moves, 63);
    for (int i = 0; moves[i].Piece != 0; ++i)
        if (Coordinate(moves[i]) != Coordinate(hint)) other = moves[i];
    ASSERT_NE(other.Piece, 0);
    EXPECT_EQ(PlayUserMove(other), 0);
    EXPECT_EQ(GetEngineState(), esIdle);
    TMoveInfo last;
    GetLastMove(last);
    EXPECT_EQ(Coordinate(last), Coordinate(other));
    EXPECT_EQ(GetSideToMove(), White);
    // Until StartThinking the engine answers everything else with a wait.
    std::string afterUser = BoardText();
    // A return of 0 does not prove that a move was played: in this waiting state h2h3 is answered
    // with 0 and the board stays the same.
    EXPECT_EQ(PlayUserMove(Pattern("h2h3")), 0);
    TEngineStatus status = esThinking;
    ThinkSlice(1, status);
    EXPECT_EQ(status, esIdle);
    EXPECT_EQ(BoardText(), afterUser);
    StartThinking(INT_MAX);
    EXPECT_EQ(RunSlices(esThinking, 0), esIdle);
    EXPECT_EQ(GetSideToMove(), Black);
}

TEST_F(EngineInterface, StopWhileThinkingAheadTakesTheReplyBack) {
    ResetTo("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    TMoveInfo hint;
    ThinkThenThinkAhead(hint);
    std::string afterOwn = BoardText();
    StopThinking();
    EXPECT_EQ(GetEngineState(), esIdle);
    EXPECT_EQ(BoardText(), afterOwn);
    EXPECT_EQ(GetSideToMove(), Black);
}

TEST_F(EngineInterface, NoThinkingAheadOnAnExpectedReplyThatNoLongerFits) {
    ResetTo("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    TMoveInfo own = ThinkTo(3);
    // The expected reply belongs to the position after the engine's move. With that move taken
    // back White is to move again, so StartThinkAhead must leave the engine idle.
    TakeBackMove(own);
    std::string before = BoardText();
    StartThinkAhead();
    EXPECT_EQ(GetEngineState(), esIdle);
    TEngineStatus status = esThinking;
    ThinkSlice(1, status);
    EXPECT_EQ(status, esIdle);
    EXPECT_EQ(BoardText(), before);
}

TEST_F(EngineInterface, ResetAbandonsARunningSearch) {
    // From the second round on, ResetTo meets a search that is still running and must leave an
    // engine that can start a new one.
    for (int i = 0; i < 3; ++i) {
        ResetTo(Start);
        StartThinking(INT_MAX);
        TEngineStatus status = esThinking;
        ThinkSlice(0, status);
        EXPECT_EQ(status, esThinking);
    }
    ResetEngine(nullptr, nullptr);
    EXPECT_EQ(GetEngineState(), esIdle);
}

} // namespace
} // namespace velmor
