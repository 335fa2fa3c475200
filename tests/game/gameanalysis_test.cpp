// Analysing a game: the marks from the values the engine found, a whole game searched by the
// built-in engine at a fixed depth, and the built-in engine's UCI program as another
// program's engine.
#include "game/gameanalysis.h"

#include "game/uciplayer.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TPositionVerdict Cp(int centipawns, std::vector<std::string> line) {
    return TPositionVerdict{true, centipawns, 0, std::move(line)};
}

TPositionVerdict Mate(int moves, std::vector<std::string> line) {
    return TPositionVerdict{true, 0, moves, std::move(line)};
}

// One ply, White's, judged from the values before and after (each from its side to move).
TPlyVerdict JudgeOne(const TPositionVerdict& before, const TPositionVerdict& after,
                     const std::string& move = "e2e4", uint8_t state = gsNormal) {
    TAnalysisGame game;
    game.Moves = {move};
    game.States = {state};
    return JudgeGame(game, {before, after}, TAnalysisThresholds{}).at(0);
}

TEST(JudgeGame, MarksLostValueByThresholdsCappedForDecidedPositions) {
    struct Case {
        const char* What;
        TPositionVerdict Before, After;
        int Nag;
    };
    const Case cases[] = {
        {"lost 40: nothing", Cp(30, {"d2d4"}), Cp(10, {}), 0},
        {"lost 50: dubious", Cp(30, {"d2d4"}), Cp(20, {}), NagInaccuracy},
        {"lost 100: mistake", Cp(30, {"d2d4"}), Cp(70, {}), NagMistake},
        {"lost 300: blunder", Cp(100, {"d2d4"}), Cp(200, {}), NagBlunder},
        {"won stays won", Cp(1500, {"d2d4"}), Cp(-700, {}), 0},
        {"lost stays lost", Cp(-700, {"d2d4"}), Cp(1500, {}), 0},
        {"a win thrown away", Cp(2000, {"d2d4"}), Cp(-50, {}), NagBlunder},
        {"a mate missed", Mate(2, {"d2d4"}), Cp(-30, {}), NagBlunder},
        {"walking into a mate", Cp(0, {"d2d4"}), Mate(3, {}), NagBlunder},
        {"the engine's own move", Cp(300, {"e2e4"}), Cp(0, {}), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeOne(c.Before, c.After).Nag, c.Nag) << c.What;
}

TEST(JudgeGame, GivesEvaluationsFromWhitesSideAndTheBetterLineOfAMarkedMove) {
    // White plays e4 where the engine mates in 2 with d1h5; Black then stands at +0.40.
    const TPlyVerdict ply = JudgeOne(Mate(2, {"d1h5", "g7g6", "h5f7"}), Cp(40, {"e7e5"}));
    EXPECT_EQ(ply.Nag, NagBlunder);
    EXPECT_EQ(ply.Evaluation, (TEvaluation{-0.4, 0}));
    EXPECT_EQ(ply.BetterLine, (std::vector<std::string>{"d1h5", "g7g6", "h5f7"}));
    EXPECT_EQ(ply.BetterEvaluation, (TEvaluation{0, 2}));
    // A mate given ends the game: no evaluation after it, and never a mark.
    const TPlyVerdict mate = JudgeOne(Cp(0, {"a2a3"}), TPositionVerdict{}, "h5f7", gsCheckmate);
    EXPECT_FALSE(mate.Evaluation);
    EXPECT_EQ(mate.Nag, 0);
}

TEST(GameAnalysis, MarksTheBlunderAndTheMissedMateWithTheRefutation) {
    // 1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6?? 4. Qf3?? (Qxf7 mates)
    TAnalysisGame game;
    game.Moves = {"e2e4", "e7e5", "d1h5", "b8c6", "f1c4", "g8f6", "h5f3"};
    game.States.assign(game.Moves.size(), gsNormal);
    const std::unique_ptr<TPlayer> engine = BuiltInAnalyst(4, false);
    TGameAnalysis analysis(game, AnalysisLimits(0, 4));
    analysis.Run(*engine);
    ASSERT_EQ(analysis.Failure(), pfNone);
    EXPECT_EQ(analysis.Done(), 8);
    const std::vector<TPlyVerdict> plies = analysis.Verdicts();
    ASSERT_EQ(plies.size(), 7u);
    EXPECT_EQ(plies[5].Nag, NagBlunder);
    EXPECT_EQ(plies[5].Evaluation, (TEvaluation{0, 1}));
    EXPECT_FALSE(plies[5].BetterLine.empty());
    EXPECT_EQ(plies[6].Nag, NagBlunder);
    ASSERT_FALSE(plies[6].BetterLine.empty());
    EXPECT_EQ(plies[6].BetterLine.front(), "h5f7");
    EXPECT_EQ(plies[6].BetterEvaluation, (TEvaluation{0, 1}));
    for (int i : {0, 1, 2, 3}) EXPECT_EQ(plies[static_cast<size_t>(i)].Nag, 0) << i;
}

TEST(GameAnalysis, AnotherProgramsEngineIsAskedPositionByPositionAndCancelKeepsWhatWasDone) {
    TAnalysisGame game;
    game.Moves = {"e2e4", "e7e5", "g1f3"};
    game.States.assign(game.Moves.size(), gsNormal);
    TUciEngineSetup setup;
    setup.Command = {VELMOR_UCI};
    setup.Options = {{"OwnBook", "false"}};
    TUciPlayer engine(setup);
    TGameAnalysis analysis(game, AnalysisLimits(0, 2));
    while (analysis.Done() < 2) ASSERT_FALSE(analysis.Step(engine, 50));
    analysis.Cancel(engine);
    EXPECT_TRUE(analysis.Step(engine, 50));
    EXPECT_EQ(analysis.Done(), 2);
    const std::vector<TPlyVerdict> plies = analysis.Verdicts();
    EXPECT_TRUE(plies[0].Evaluation);
    EXPECT_FALSE(plies[1].Evaluation);
    EXPECT_FALSE(analysis.Positions()[0].Line.empty());
}

} // namespace
} // namespace velmor
