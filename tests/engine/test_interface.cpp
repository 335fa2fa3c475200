// The engine interface: failing before start, the hand-over between caller and engine,
// thinking, thinking ahead with hit and miss, stopping and taking back.
#include "test_interface_support.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

using namespace velmor::testing;

// ResetTo also sets the book moves to 0. A test that starts with ResetEngine(nullptr, nullptr)
// gets the same board without that call, so it has to switch the book off itself before it thinks.
const char* const Start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Each test gets its own engine, not yet started, with a fixed seed so that choices drawn from it
// repeat from run to run. TearDown ignores the result of CloseEngine because closing reports
// failure when the engine was never started or has already been closed, as it has been at the end
// of the first test.
class EngineInterface : public ::testing::Test {
protected:
    void SetUp() override {
        // The new engine has to come first: a seed set before this call would go to the engine
        // object being replaced.
        FreshEngine();
        Eng().SetEngineSeed(7);
    }
    void TearDown() override { Eng().CloseEngine(); }
};

// Two return conventions meet here. Most bool operations return true for failure, but
// EnterGameMove and IsPositionValid return true for success, so they are expected false. The calls
// with an int result use 0 for success and give 1 here.
TEST_F(EngineInterface, EveryOperationFailsBeforeTheFirstReset) {
    TMoveInfo move;
    // A marker value: finding 55 again after GetLastMove and GetHintMove shows that a failing call
    // leaves the caller's record alone.
    move.Value = 55;
    TMoveInfo moves[4];
    TBoardArray board;
    TPositionInfo info;
    int value = 0;
    // Differs from the esIdle that GetEngineState reports, so a failing ThinkSlice that wrote its
    // status would be noticed.
    TEngineStatus status = esThinkingAhead;
    EXPECT_EQ(Eng().GetEngineState(), esIdle);
    EXPECT_TRUE(Eng().GetLastMove(move));
    EXPECT_TRUE(Eng().GetHintMove(move));
    EXPECT_EQ(move.Value, 55);
    EXPECT_TRUE(Eng().GetMainLine(value, moves, 3));
    EXPECT_TRUE(Eng().GetBoard(board));
    EXPECT_TRUE(Eng().GetStartBoard(board));
    EXPECT_TRUE(Eng().GetPositionInfo(info));
    EXPECT_TRUE(Eng().GetStartInfo(info));
    EXPECT_EQ(Eng().GetSideToMove(), 0);
    EXPECT_EQ(Eng().GetNodeCount(), 0);
    EXPECT_EQ(Eng().ListMoves(TMoveInfo{}, moves, 3), 1);
    EXPECT_EQ(Eng().ListOpponentMoves(TMoveInfo{}, moves, 3), 1);
    EXPECT_EQ(Eng().TestUserMove(Pattern("e2e4")), 1);
    EXPECT_EQ(Eng().PlayUserMove(Pattern("e2e4")), 1);
    EXPECT_FALSE(Eng().EnterGameMove(Pattern("e2e4")));
    EXPECT_FALSE(Eng().IsPositionValid());
    EXPECT_TRUE(Eng().TakeBackMove(move));
    EXPECT_TRUE(Eng().PlaceBoard(nullptr));
    EXPECT_TRUE(Eng().SetSideToMove(Black));
    EXPECT_TRUE(Eng().SetSearchDepth(3));
    EXPECT_TRUE(Eng().SetBookMoves(3));
    EXPECT_TRUE(Eng().StartThinking(10));
    EXPECT_TRUE(Eng().StartThinkAhead());
    EXPECT_TRUE(Eng().ForceMove());
    EXPECT_TRUE(Eng().StopThinking());
    EXPECT_TRUE(Eng().ThinkSlice(1, status));
    EXPECT_EQ(status, esThinkingAhead);
    EXPECT_TRUE(Eng().CloseEngine());
    // After a close the engine is not started again.
    Eng().ResetEngine(nullptr, nullptr);
    // False is success: the reset did start the engine, so this close has something to close. The
    // failing GetBoard after it shows that the engine is back in its unstarted state.
    EXPECT_FALSE(Eng().CloseEngine());
    EXPECT_TRUE(Eng().GetBoard(board));
}

TEST_F(EngineInterface, ResetGivesTheInitialPositionAndTheUserMovesGoThroughTheEngine) {
    Eng().ResetEngine(nullptr, nullptr);
    EXPECT_TRUE(Eng().IsPositionValid());
    TMoveInfo none;
    Eng().GetLastMove(none);
    EXPECT_EQ(none.Piece, 0);
    EXPECT_FALSE(none.IsCapture);
    // The text runs from a8 to h8, then rank by rank down to h1, with White in upper case and a
    // dot for an empty square.
    EXPECT_EQ(BoardText(), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
    TMoveInfo moves[32];
    // The limit is one less than the array length, which leaves room for the closing entry with
    // Piece 0 that the counting loop stops at.
    EXPECT_EQ(Eng().ListMoves(TMoveInfo{}, moves, 31), 0);
    int count = 0;
    while (moves[count].Piece != 0) ++count;
    // Sixteen pawn moves, two for each pawn, and four knight moves.
    EXPECT_EQ(count, 20);
    // TestUserMove only judges a move. Even after the accepted e2e4 the board must still be the
    // initial one; PlayUserMove is what changes it.
    EXPECT_EQ(Eng().TestUserMove(Pattern("e2e5")), 5);
    EXPECT_EQ(Eng().TestUserMove(Pattern("e2e4")), 0);
    EXPECT_EQ(BoardText(), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
    EXPECT_EQ(Eng().PlayUserMove(Pattern("e2e4")), 0);
    EXPECT_EQ(Eng().GetSideToMove(), Black);
    EXPECT_TRUE(Eng().EnterGameMove(Pattern("e7e5")));
    TMoveInfo last;
    // GetLastMove fills in the move but must leave Ambiguity as the caller set it, so a 3 put in
    // beforehand has to come out again.
    last.Ambiguity = 3;
    Eng().GetLastMove(last);
    EXPECT_EQ(Coordinate(last), "e7e5");
    EXPECT_EQ(last.Ambiguity, 3);
    TPositionInfo info;
    Eng().GetPositionInfo(info);
    // The square e7e5 jumped over is e6. Files count from 1, so e is 5.
    EXPECT_EQ(info.EpFile, 5);
    EXPECT_EQ(info.EpRank, 6);
    EXPECT_EQ(info.Castling[White], 3);
    // Taking back both moves restores the start; a zero record changes nothing.
    EXPECT_FALSE(Eng().TakeBackMove(TMoveInfo{}));
    EXPECT_EQ(Eng().GetSideToMove(), White);
    // Moves come back in reverse order: Black's e7e5 first, then White's e2e4.
    Eng().TakeBackMove(last);
    TMoveInfo e4 = Pattern("e2e4");
    // Pattern fills in only the squares. Without a piece the record would count as empty, and the
    // take-back would change nothing, as with the zero record above.
    e4.Piece = Pawn;
    Eng().TakeBackMove(e4);
    EXPECT_EQ(BoardText(), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
    EXPECT_EQ(Eng().GetSideToMove(), White);
    // A placed board is not kept.
    PositionText empty = FromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_FALSE(Eng().PlaceBoard(&empty.Board));
    EXPECT_EQ(BoardText(), "rnbqkbnrpppppppp................................PPPPPPPPRNBQKBNR");
}

TEST_F(EngineInterface, StartThinkingWithoutSlicesChangesNothing) {
    Eng().ResetEngine(nullptr, nullptr);
    Eng().SetBookMoves(0);
    std::string before = BoardText();
    Eng().StartThinking(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Eng().GetEngineState(), esThinking);
        EXPECT_EQ(BoardText(), before);
        EXPECT_EQ(Eng().GetNodeCount(), 0);
    }
    TEngineStatus status = esIdle;
    // StartThinking only changes the state; the work happens in slices. This single slice is
    // enough to use up the small budget, play a move and return to idle.
    Eng().ThinkSlice(100, status);
    EXPECT_EQ(status, esIdle);
    EXPECT_NE(BoardText(), before);
}

TEST_F(EngineInterface, IdleSlicesAndStopsAreIgnored) {
    Eng().ResetEngine(nullptr, nullptr);
    // Starts as something other than idle, so the esIdle below must have been written by the
    // slice. Unlike an engine before its first reset, a started one does report its status.
    TEngineStatus status = esThinking;
    Eng().ThinkSlice(1, status);
    EXPECT_EQ(status, esIdle);
    Eng().StopThinking();
    Eng().StartThinkAhead(); // no expected reply yet: nothing to do
    EXPECT_EQ(Eng().GetEngineState(), esIdle);
}

TEST_F(EngineInterface, StopWhileThinkingMakesNoMove) {
    ResetTo(Start);
    std::string before = BoardText();
    // With an unlimited budget the search cannot run out of time, so only StopThinking ends it in
    // this test.
    Eng().StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    for (int i = 0; i < 5; ++i) Eng().ThinkSlice(0, status);
    EXPECT_EQ(status, esThinking);
    EXPECT_EQ(BoardText(), before);
    Eng().StopThinking();
    EXPECT_EQ(Eng().GetEngineState(), esIdle);
    EXPECT_EQ(BoardText(), before);
    EXPECT_EQ(Eng().GetSideToMove(), White);
}

TEST_F(EngineInterface, SlicesShowTheGamePositionBetweenThem) {
    ResetTo(Start);
    // The depth is what ends the loop below, since the budget is unlimited.
    Eng().SetSearchDepth(4);
    std::string before = BoardText();
    Eng().StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    int slices = 0;
    while (status == esThinking) {
        Eng().ThinkSlice(0, status);
        if (status == esThinking) {
            // The search tries moves inside a slice, but none of them may show between slices. The
            // last slice is left out of the check because it plays the engine's move.
            ASSERT_EQ(BoardText(), before);
            ASSERT_EQ(Eng().GetSideToMove(), White);
        }
        ++slices;
    }
    EXPECT_GT(slices, 100);
    EXPECT_EQ(status, esIdle);
    EXPECT_EQ(Eng().GetIterationDepth(), 4);
    EXPECT_EQ(Eng().GetSideToMove(), Black);
}

TEST_F(EngineInterface, ForceMoveInTheFirstIterationCompletesIt) {
    ResetTo(Start);
    Eng().StartThinking(INT_MAX);
    TEngineStatus status = esThinking;
    Eng().ThinkSlice(0, status);
    Eng().ThinkSlice(0, status);
    ASSERT_EQ(status, esThinking);
    Eng().ForceMove();
    // RunSlices gives up after 100000 slices, so an engine that never finishes fails the status
    // check instead of hanging the test.
    status = RunSlices(esThinking, 0);
    EXPECT_EQ(status, esIdle);
    EXPECT_EQ(Eng().GetIterationDepth(), 1);
    // One node for each of the 20 legal first moves: the forced search still looks at all of them
    // before it plays.
    EXPECT_EQ(Eng().GetNodeCount(), 20);
    // A budget of nothing also completes the first iteration.
    ResetTo(Start);
    Eng().StartThinking(0);
    EXPECT_EQ(RunSlices(), esIdle);
    EXPECT_EQ(Eng().GetIterationDepth(), 1);
}

TEST_F(EngineInterface, NoLegalMoveIsReportedAndKept) {
    struct Case {
        const char* Fen;
        // The value for the side to move. A mate at the root scores the full 32000 against it;
        // each ply of distance takes off 128, so mating in one scores 31872 in the search tests.
        int Value;
    } cases[] = {
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", 0},      // stalemate
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", -32000}, // mated at the root
    };
    for (const Case& c : cases) {
        ResetTo(c.Fen);
        Eng().SetSearchDepth(3);
        Eng().StartThinking(INT_MAX);
        EXPECT_EQ(RunSlices(), esNoMove) << c.Fen;
        // Neither case expects 1, so the value must have been written by GetMainLine.
        int value = 1;
        TMoveInfo line[3];
        Eng().GetMainLine(value, line, 2);
        EXPECT_EQ(value, c.Value) << c.Fen;
        EXPECT_EQ(line[0].Piece, 0);
        TEngineStatus status = esIdle;
        Eng().ThinkSlice(1, status);
        EXPECT_EQ(status, esNoMove);
    }
}

// Plays the engine's move, then thinks ahead on its expected reply for a few slices.
TMoveInfo ThinkThenThinkAhead(TMoveInfo& hint) {
    TMoveInfo own = ThinkTo(3);
    Eng().GetHintMove(hint);
    // An EXPECT because gtest's ASSERT macros need a function that returns void.
    EXPECT_NE(hint.Piece, 0);
    Eng().SetSearchDepth(4);
    Eng().StartThinkAhead();
    EXPECT_EQ(Eng().GetEngineState(), esThinkingAhead);
    TEngineStatus status = esThinkingAhead;
    for (int i = 0; i < 50; ++i) Eng().ThinkSlice(0, status);
    EXPECT_EQ(status, esThinkingAhead);
    return own;
}

TEST_F(EngineInterface, ThinkAheadHitKeepsTheSearch) {
    ResetTo("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    TMoveInfo hint;
    ThinkThenThinkAhead(hint);
    // Read while the engine is thinking ahead. The comparison at the end therefore also shows that
    // the board leaves out the reply the engine is assuming.
    std::string afterOwn = BoardText();
    int aheadNodes = Eng().GetNodeCount();
    EXPECT_EQ(Eng().PlayUserMove(Pattern(Coordinate(hint))), 0);
    // The reply is in the game once; the engine waits for StartThinking.
    EXPECT_EQ(Eng().GetEngineState(), esIdle);
    EXPECT_EQ(Eng().GetSideToMove(), White);
    TMoveInfo last;
    Eng().GetLastMove(last);
    EXPECT_EQ(Coordinate(last), Coordinate(hint));
    TEngineStatus status = esIdle;
    Eng().ThinkSlice(1, status);
    EXPECT_EQ(status, esIdle);
    Eng().StartThinking(INT_MAX);
    // The search goes on where it stood: one more move, no fresh start.
    Eng().ThinkSlice(0, status);
    EXPECT_EQ(status, esThinking);
    EXPECT_GT(Eng().GetNodeCount(), aheadNodes);
    // The depth of 4 set by the helper still applies and ends this search.
    EXPECT_EQ(RunSlices(esThinking, 0), esIdle);
    TMoveInfo reply;
    Eng().GetLastMove(reply);
    EXPECT_EQ(Eng().GetSideToMove(), Black);
    // Taking back the engine's second move and the user's move gives the position after
    // the engine's first move again.
    Eng().TakeBackMove(reply);
    Eng().TakeBackMove(last);
    EXPECT_EQ(BoardText(), afterOwn);
}

TEST_F(EngineInterface, ThinkAheadMissPlaysTheUserMove) {
    ResetTo("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    TMoveInfo hint;
    ThinkThenThinkAhead(hint);
    std::string afterOwn = BoardText();
    TMoveInfo other;
    TMoveInfo moves[64];
    Eng().ListMoves(TMoveInfo{}, moves, 63);
    // Each legal move other than the expected one overwrites the last, so the final such move in
    // the list is used.
    for (int i = 0; moves[i].Piece != 0; ++i)
        if (Coordinate(moves[i]) != Coordinate(hint)) other = moves[i];
    ASSERT_NE(other.Piece, 0);
    EXPECT_EQ(Eng().PlayUserMove(other), 0);
    EXPECT_EQ(Eng().GetEngineState(), esIdle);
    TMoveInfo last;
    Eng().GetLastMove(last);
    EXPECT_EQ(Coordinate(last), Coordinate(other));
    EXPECT_EQ(Eng().GetSideToMove(), White);
    // Until StartThinking the engine answers everything else with a wait.
    std::string afterUser = BoardText();
    // The 0 does not mean that h2h3 was played; the unchanged board below shows that it was
    // dropped.
    EXPECT_EQ(Eng().PlayUserMove(Pattern("h2h3")), 0);
    TEngineStatus status = esThinking;
    Eng().ThinkSlice(1, status);
    EXPECT_EQ(status, esIdle);
    EXPECT_EQ(BoardText(), afterUser);
    Eng().StartThinking(INT_MAX);
    EXPECT_EQ(RunSlices(esThinking, 0), esIdle);
    EXPECT_EQ(Eng().GetSideToMove(), Black);
}

TEST_F(EngineInterface, StopWhileThinkingAheadTakesTheReplyBack) {
    ResetTo("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    TMoveInfo hint;
    ThinkThenThinkAhead(hint);
    std::string afterOwn = BoardText();
    Eng().StopThinking();
    EXPECT_EQ(Eng().GetEngineState(), esIdle);
    EXPECT_EQ(BoardText(), afterOwn);
    EXPECT_EQ(Eng().GetSideToMove(), Black);
}

TEST_F(EngineInterface, NoThinkingAheadOnAnExpectedReplyThatNoLongerFits) {
    ResetTo("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    TMoveInfo own = ThinkTo(3);
    // The expected reply is a Black move, and after this take-back it is White's turn, so it no
    // longer fits the position.
    Eng().TakeBackMove(own);
    std::string before = BoardText();
    Eng().StartThinkAhead();
    EXPECT_EQ(Eng().GetEngineState(), esIdle);
    TEngineStatus status = esThinking;
    Eng().ThinkSlice(1, status);
    EXPECT_EQ(status, esIdle);
    EXPECT_EQ(BoardText(), before);
}

TEST_F(EngineInterface, ResetAbandonsARunningSearch) {
    // The first round resets an engine that was never started; the second and third each reset one
    // whose search is still running.
    for (int i = 0; i < 3; ++i) {
        ResetTo(Start);
        Eng().StartThinking(INT_MAX);
        TEngineStatus status = esThinking;
        Eng().ThinkSlice(0, status);
        EXPECT_EQ(status, esThinking);
    }
    Eng().ResetEngine(nullptr, nullptr);
    EXPECT_EQ(Eng().GetEngineState(), esIdle);
}

} // namespace
} // namespace velmor
