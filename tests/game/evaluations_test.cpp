// The evaluation series: "[%eval]" commands in comments, the engine's values of its own moves
// turned to White's side, and what a game played against the engine leaves in it.
#include "game/evaluations.h"

#include "modelfixture.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(CommentEvaluation, ReadsPawnsMatesAndRefusesWhatIsNotACommand) {
    struct Case {
        const char* Comment;
        std::optional<TEvaluation> Expected;
    };
    const Case cases[] = {
        {"[%eval 0.25]", TEvaluation{0.25, 0}},
        {"Best. [%eval -1.50] [%clk 0:10:00]", TEvaluation{-1.5, 0}},
        {"[%eval  +3.1 ]", TEvaluation{3.1, 0}},
        {"[%eval 0.17,22]", TEvaluation{0.17, 0}},
        {"[%eval #3]", TEvaluation{0, 3}},
        {"[%eval #-3]", TEvaluation{0, -3}},
        {"[%eval 1.0] [%eval 2.0]", TEvaluation{1.0, 0}},
        {"", std::nullopt},
        {"eval 0.5", std::nullopt},
        {"[%evaluation 0.5]", std::nullopt},
        {"[%eval]", std::nullopt},
        {"[%eval 0.5", std::nullopt},
        {"[%eval abc]", std::nullopt},
        {"[%eval inf]", std::nullopt},
        {"[%eval 0x10]", std::nullopt},
        {"[%eval #]", std::nullopt},
        {"[%eval #1.5]", std::nullopt},
        {"[%eval #0]", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CommentEvaluation(c.Comment), c.Expected) << c.Comment;
}

TEST(EvaluationCommand, WritesWhatTheReaderReadsAndReplacesAnOldCommand) {
    struct Case {
        TEvaluation Evaluation;
        const char* Comment;
        const char* Expected;
        TEvaluation ReadBack;
    };
    const Case cases[] = {
        {{0.35, 0}, "", "[%eval 0.35]", {0.35, 0}},
        {{-1.5, 0}, "Sharp. ", "Sharp. [%eval -1.50]", {-1.5, 0}},
        {{-0.001, 0}, "", "[%eval 0.00]", {0, 0}},
        {{0, -3}, "", "[%eval #-3]", {0, -3}},
        {{12.0, 0}, "Good [%eval 0.10,18] move", "Good [%eval 12.00] move", {12.0, 0}},
    };
    for (const Case& c : cases) {
        const std::string comment = CommentWithEvaluation(c.Comment, c.Evaluation);
        EXPECT_EQ(comment, c.Expected);
        EXPECT_EQ(CommentEvaluation(comment), c.ReadBack) << comment;
    }
}

TEST(EngineEvaluation, TurnsTheMoversValueToWhitesSideAndMatesToMoves) {
    struct Case {
        int32_t Value;
        int Ply;
        TEvaluation Expected;
    };
    const Case cases[] = {
        {64, 0, {0.25, 0}},               // White's move, White better
        {64, 1, {-0.25, 0}},              // Black's move, Black better
        {-512, 3, {2.0, 0}},              // Black's move, White better
        {32000 - 128, 4, {0, 1}},         // White mates next move
        {32000 - 128 * 5, 1, {0, -3}},    // Black mates in three
        {-(32000 - 128 * 2), 2, {0, -1}}, // White is mated after the reply
        {25600, 0, {100.0, 0}},           // another program's largest centipawn value is no mate
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineEvaluation(c.Value, c.Ply), c.Expected) << c.Value << " at ply " << c.Ply;
}

TEST(EvaluationSeries, CommentsWinEngineMovesCountAndOtherMovesHaveNone) {
    GameRecord record;
    record.Clear(1); // Black moves first
    auto add = [&](int32_t value, bool engine, const char* comment) {
        TMoveInfo move;
        move.Piece = Pawn;
        move.FromFile = move.ToFile = 1;
        move.FromRank = 7;
        move.ToRank = static_cast<uint8_t>(5 + record.EntryCount() % 2);
        move.Value = value;
        record.AddEntry(move);
        record.GameEntries.back().EngineMove = engine;
        record.GameEntries.back().Comment = comment;
    };
    add(256, true, "");            // ply 1, Black's: -1 for White
    add(999, false, "");           // the user's move keeps a stale value
    add(256, true, "[%eval 0.5]"); // the comment wins
    add(0, true, "");              // an engine's even game is an evaluation too
    record.AddEntry(ResignationEntry());
    record.GameEntries.back().EngineMove = true;
    record.GameEntries.back().Comment = "[%eval 1.0]";

    const TEvaluationSeries series = EvaluationSeries(record);
    EXPECT_EQ(series.FirstPly, 1);
    ASSERT_EQ(series.Plies.size(), 5u);
    EXPECT_EQ(series.Plies[0], (TEvaluation{-1.0, 0}));
    EXPECT_EQ(series.Plies[1], std::nullopt);
    EXPECT_EQ(series.Plies[2], (TEvaluation{0.5, 0}));
    EXPECT_EQ(series.Plies[3], (TEvaluation{0.0, 0}));
    EXPECT_EQ(series.Plies[4], std::nullopt) << "a resignation is no position";
    EXPECT_TRUE(series.Any());

    // Taken back and replaced by the user, a ply loses the engine's evaluation.
    record.CurrentPly = 1;
    TMoveInfo other = record.GameEntries[1].Move;
    other.ToRank = 3;
    record.AddEntry(other);
    EXPECT_FALSE(EvaluationSeries(record).Plies[1].has_value());
    EXPECT_FALSE(EvaluationSeries(GameRecord{}).Any());

    EXPECT_EQ(TEvaluationSeries::Clipped({30.0, 0}), EvaluationCeiling);
    EXPECT_EQ(TEvaluationSeries::Clipped({0, -2}), -EvaluationCeiling);
    EXPECT_EQ(TEvaluationSeries::Clipped({-1.25, 0}), -1.25);
}

using EvaluationModelTest = ModelTest;

TEST_F(EvaluationModelTest, TheEnginesMovesInPlayCarryTheirEvaluation) {
    // Black mates at once with Qh4 after any quiet move of White's.
    StartFrom("rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR w KQkq - 0 2");
    ASSERT_TRUE(model.SetGamePlay(plPlayWhite));
    Enter("a3");
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == model.Record().FirstPly + 2; }));
    const TEvaluationSeries series = EvaluationSeries(model.Record());
    ASSERT_EQ(series.Plies.size(), 2u);
    EXPECT_FALSE(series.Plies[0].has_value()) << "the user's move";
    ASSERT_TRUE(series.Plies[1].has_value());
    EXPECT_EQ(series.Plies[1]->MateIn, -1);
}

TEST_F(EvaluationModelTest, AUsersMoveAfterASearchHasNoEvaluation) {
    ASSERT_TRUE(model.SetGamePlay(plPlayWhite));
    Enter("e4");
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly == 2; }));
    Enter("d4");
    const TEvaluationSeries series = EvaluationSeries(model.Record());
    ASSERT_EQ(series.Plies.size(), 3u);
    EXPECT_FALSE(series.Plies[0].has_value());
    ASSERT_TRUE(series.Plies[1].has_value());
    EXPECT_EQ(series.Plies[1]->Pawns, -model.Record().GameEntries[1].Move.Value / 256.0);
    EXPECT_FALSE(series.Plies[2].has_value());
}

} // namespace
} // namespace velmor
