// The evaluation graph in the window: it appears under the moves list for a game with
// evaluations, follows the ply shown, and a click on it shows that position as the game
// replayed to it.
#include "replayfixture.h"

#include <QTest>

namespace velmor {
namespace {

using EvalGraphWindowTest = ReplayTest;

const char* const EvaluatedGame =
    "[Event \"Evaluated\"]\n\n"
    "1. e4 {[%eval 0.3]} e5 {[%eval 0.25]} 2. Nf3 {Develops [%eval 0.4]} "
    "Nc6 3. Bb5 {[%eval 0.5]} a6 {[%eval #-3]} *\n";

// The middle of the graph's column for the position after a ply.
QPoint PointOfPly(const TEvalGraph& graph, int ply) {
    const TEvaluationSeries& series = graph.Series();
    for (int x = 0; x < graph.width(); ++x)
        if (EvaluationGraphPly(graph.rect(), series, x) == ply) {
            int end = x;
            while (end + 1 < graph.width() &&
                   EvaluationGraphPly(graph.rect(), series, end + 1) == ply)
                ++end;
            return QPoint((x + end) / 2, graph.height() / 2);
        }
    return QPoint(-1, -1);
}

TEST_F(EvalGraphWindowTest, AClickOnTheGraphShowsThatPosition) {
    replayed = Replay("", {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"});
    const std::string file = WriteFile("evaluated.pgn", EvaluatedGame);
    OpenWith({});
    form->show();
    TEvalGraph& graph = *form->Status().EvalGraph;
    const QRect movesWithoutGraph = form->Status().MovesPanel->geometry();
    EXPECT_FALSE(graph.isVisible()) << "a new game has no evaluations";

    form->FileCommands().LoadGame(file);
    ASSERT_TRUE(graph.isVisible());
    const QRect moves = form->Status().MovesPanel->geometry();
    EXPECT_EQ(moves.top(), movesWithoutGraph.top());
    EXPECT_LT(moves.bottom(), graph.geometry().top()) << "the graph stands under the moves list";
    EXPECT_LE(graph.geometry().bottom(), form->Status().height());
    EXPECT_GE(moves.height(), 5 * TStatusPanel::RowHeight) << "the moves list keeps five rows";
    EXPECT_GE(graph.height(), TEvalGraph::GraphHeight * 3 / 4);
    EXPECT_EQ(graph.Series().Plies.size(), 6u);
    const int built = graph.SeriesChanges();

    for (int ply : {2, -1, 5, 0}) {
        QTest::mouseClick(&graph, Qt::LeftButton, {}, PointOfPly(graph, ply));
        EXPECT_EQ(form->Model().Record().CurrentPly, ply);
        EXPECT_TRUE(ShowsReplayedPosition()) << "after a click on ply " << ply;
    }
    form->HistoryCommands().Undo();
    form->HistoryCommands().Redo();
    EXPECT_EQ(graph.SeriesChanges(), built) << "walking the record moves only the mark";
    EXPECT_EQ(graph.MarkedPly(), form->Model().Record().CurrentPly);
    // The moves list agrees: the ply to be played next is its selected cell.
    const QModelIndexList selected = form->Status().DrawGrid->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    const TMoveListCell* cell =
        form->Status().DrawGrid->Cell(selected.front().row(), selected.front().column());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Ply, form->Model().Record().CurrentPly + 1);

    // A new game gives the moves list its room back.
    form->TwoPlayer1Click();
    form->FileCommands().New();
    EXPECT_FALSE(graph.isVisible());
    EXPECT_EQ(form->Status().MovesPanel->geometry(), movesWithoutGraph);
}

TEST_F(EvalGraphWindowTest, AGameWithoutEvaluationsShowsNoGraph) {
    OpenWith({});
    form->show();
    form->FileCommands().LoadGame(WriteFile("plain.pgn", ShortGame));
    EXPECT_FALSE(form->Status().EvalGraph->isVisible());
}

} // namespace
} // namespace velmor
