// Analyse Game in the window: the built-in engine's program evaluates the game opened, the
// evaluations go into the comments the file is saved with, and the graph shows them.
#include "historyfixture.h"

#include "game/evaluations.h"

#include <QProgressDialog>
#include <QTimer>

namespace velmor {
namespace {

using AnalyseGameTest = HistoryTest;

// 3...Nf6 lets White mate at once, and 4. Qf3 misses it.
const char* const BlunderGame = "[Event \"Blunder\"]\n\n"
                                "1. e4 e5 2. Qh5 Nc6 3. Bc4 {Hopes} Nf6 4. Qf3 *\n";

TEST_F(AnalyseGameTest, EvaluatesEveryPositionIntoTheCommentsAndTheGraph) {
    SettingsRecord.AnalysisMoveMs = 60;
    OpenWith({});
    form->show();
    form->FileCommands().LoadGame(WriteFile("blunder.pgn", BlunderGame));
    const TEvalGraph& graph = *form->Status().EvalGraph;
    ASSERT_FALSE(graph.isVisible());

    form->AnalyseGame1Click();
    const GameRecord& game = form->Model().Record();
    ASSERT_EQ(game.EndPly - game.FirstPly, 7);
    for (const TGameEntry& entry : game.GameEntries)
        EXPECT_TRUE(CommentEvaluation(entry.Comment)) << entry.Comment;
    EXPECT_EQ(game.GameEntries[4].Comment.rfind("Hopes [%eval", 0), 0u)
        << "the comment stays before the evaluation: " << game.GameEntries[4].Comment;
    EXPECT_EQ(CommentEvaluation(game.GameEntries[5].Comment), (TEvaluation{0, 1}));
    // Both blunders are marked, and the mate missed stands beside the move played.
    EXPECT_EQ(game.GameEntries[5].Nags, std::vector<int>{4});
    EXPECT_EQ(game.GameEntries[6].Nags, std::vector<int>{4});
    ASSERT_EQ(game.GameEntries[6].Variations.size(), 1u);
    EXPECT_EQ(CoordinateText(game.GameEntries[6].Variations[0].at(0).Move), "h5f7");
    EXPECT_EQ(CommentEvaluation(game.GameEntries[6].Variations[0][0].Comment), (TEvaluation{0, 1}));
    EXPECT_TRUE(graph.isVisible());
    EXPECT_EQ(graph.Series().Plies[5], (TEvaluation{0, 1}));
    EXPECT_TRUE(form->Model().GameModified());
    EXPECT_EQ(form->Model().Record().CurrentPly, 6) << "the position shown stays";
}

TEST_F(AnalyseGameTest, CancelKeepsTheEvaluationsFoundSoFar) {
    SettingsRecord.AnalysisMoveMs = 100;
    OpenWith({});
    form->show();
    form->FileCommands().LoadGame(WriteFile("cancelled.pgn", BlunderGame));
    // Cancel is pressed once the bar has moved past the third position.
    QTimer press;
    press.setInterval(20);
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto* progress = form->findChild<QProgressDialog*>(QStringLiteral("AnalysisProgress"));
        if (progress && progress->value() >= 3) progress->cancel();
    });
    press.start();
    form->AnalyseGame1Click();
    press.stop();
    const GameRecord& game = form->Model().Record();
    int evaluated = 0;
    for (const TGameEntry& entry : game.GameEntries)
        if (CommentEvaluation(entry.Comment)) ++evaluated;
    EXPECT_GE(evaluated, 2);
    EXPECT_LT(evaluated, 7) << "the analysis went on after Cancel";
    EXPECT_TRUE(CommentEvaluation(game.GameEntries[0].Comment));
    EXPECT_TRUE(form->Status().EvalGraph->isVisible());
    EXPECT_EQ(form->Model().Record().CurrentPly, 6);
}

} // namespace
} // namespace velmor
