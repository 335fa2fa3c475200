// Huge half-move counts and move numbers in position texts: read into bounds, still refused
// where they were refused before, and safe to add moves to.
#include "engine/rules.h"
#include "gamefiles/fen.h"

#include <climits>
#include <gtest/gtest.h>

namespace velmor {
namespace {

// Plays the first quiet king move of the side to move as a game move and judges the position.
GameStateResult JudgeAfterKingMove(const PositionText& text) {
    Position pos;
    SetupPosition(pos, &text.Board, &text.Info, static_cast<uint8_t>(text.FirstPly & 1));
    ++pos.Ply;
    MoveList list;
    GenerateAll(pos, list);
    TEngineMove move = NullMove;
    for (int i = 0; i < list.Count && move.Piece == 0; ++i)
        if (list.Moves[i].Piece == King && list.Moves[i].Special == 0 &&
            !LeavesKingInCheck(pos, list.Moves[i]))
            move = list.Moves[i];
    --pos.Ply;
    EXPECT_NE(move.Piece, 0);
    PlayRecordedGameMove(pos, move);
    return EvaluateGameState(pos, 0);
}

TEST(HalfMoves, HugeCountsAreReadIntoBoundsAndStillExceedEveryFirstPly) {
    const struct {
        const char* text;
        bool epd;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w K - 2147483647 2147483647", false},
        {"4k3/8/8/8/8/8/8/4K2R w K - 99999999999 1", false},
        {"4k3/8/8/8/8/8/8/4K2R w K - hmvc 2147483647; fmvn 2147483647;", true},
    };
    for (const auto& c : cases) {
        PositionText text;
        EpdFields fields;
        if (c.epd)
            EPDBoard(c.text, text, fields);
        else
            FENBoard(c.text, text);
        EXPECT_GT(text.Info.HalfMoves, text.FirstPly) << c.text << ": refused at the start";
        EXPECT_LE(text.Info.HalfMoves, 1000000) << c.text;
        EXPECT_GE(text.FirstPly, 0) << c.text;
        const GameStateResult judged = JudgeAfterKingMove(text);
        EXPECT_EQ(judged.HalfMoves, text.Info.HalfMoves + 1) << c.text;
        EXPECT_EQ(judged.State, gsFiftyMoves) << c.text;
    }
}

TEST(HalfMoves, TheCountSaturatesWhereverTheSetUpCountCameFrom) {
    // A count the readers never give, as the board settings dialog or an older file might.
    PositionText text;
    FENBoard("4k3/8/8/8/8/8/8/4K2R w K - 0 1", text);
    text.Info.HalfMoves = INT_MAX;
    const GameStateResult judged = JudgeAfterKingMove(text);
    EXPECT_EQ(judged.HalfMoves, INT_MAX);
    EXPECT_EQ(judged.State, gsFiftyMoves);
}

} // namespace
} // namespace velmor
