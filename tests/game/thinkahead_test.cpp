// Thinking ahead through the game model: the built-in player searches on the user's time on
// an engine of its own, and the user's move reaches that search. The expected reply keeps
// the search going (its nodes are still there when the engine's turn starts); another move
// starts the engine's search afresh. Either way the game records the user's move once.
#include "modelfixture.h"
#include "notation/movelist.h"

namespace velmor {
namespace {

using ThinkAhead = ModelTest;

TEST_F(ThinkAhead, TheUsersMoveReachesTheSearchOnTheUsersTime) {
    for (const bool expectedReply : {true, false}) {
        SCOPED_TRACE(expectedReply ? "the expected reply" : "another move");
        // The depth ends the engine's own search with a whole line, the reply it expects in
        // it; thinking ahead on that reply to the same depth takes far longer than the two
        // short slices it gets before the user moves.
        settings.SearchDepth = 7;
        settings.AllowThinkAhead = true;
        model.SetMoveTime(1000000);
        model.Restart(0);
        model.InitGame(nullptr, nullptr);
        ASSERT_TRUE(model.SetGamePlay(plPlayWhite));
        Enter("e4");
        ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 2; }));
        ASSERT_EQ(model.EngineStatus(), esThinkingAhead);
        model.Idle(1);
        model.Idle(1);
        ASSERT_EQ(model.EngineStatus(), esThinkingAhead);
        const TMoveInfo expected = model.ExpectedReply();
        ASSERT_NE(expected.Piece, Empty);
        const TMoveInfo* other = nullptr;
        for (const TMoveInfo* m = model.LegalMoves(); m->Piece != Empty && !other; ++m)
            if (CoordinateText(*m) != CoordinateText(expected)) other = m;
        const TMoveInfo played = expectedReply ? expected : *other;
        ASSERT_EQ(model.EnterBoardMove(played), TEntryResult::erEntered);
        ASSERT_EQ(model.EngineStatus(), esThinking);
        if (expectedReply) {
            EXPECT_GT(model.EngineNodes(), 0) << "the search was not kept";
        }
        ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 4; }));
        const GameRecord& record = model.Record();
        EXPECT_EQ(CoordinateText(record.GameEntries[2].Move), CoordinateText(played));
        model.Stop();
    }
}

} // namespace
} // namespace velmor
