// The moves list over a game with variations, in the window: real clicks into a variation
// show its position, the keys walk the line shown, a new move starts a line that the list
// shows at once, Promote and Delete Variation, and what a screen reader hears of a cell.
#include "replayfixture.h"

#include "window/movelistgrid.h"

#include <QAction>

namespace velmor {
namespace {

const char* const AnnotatedGame =
    "[Event \"Lines\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n\n"
    "1. e4 e5 2. Nf3 $1 {good move} (2. f4!? exf4 (2... d5 3. exd5) 3. Nf3) 2... Nc6 "
    "3. Bb5 a6 *\n";

class VariationsTest : public ReplayTest {
protected:
    void Load() {
        OpenWith({});
        form->show();
        form->FileCommands().LoadGame(WriteFile("lines.pgn", AnnotatedGame));
        ASSERT_EQ(form->Model().Record().CurrentPly, 5);
    }
    // The grid cell that reads `text`.
    std::pair<int, int> CellOf(const QString& text) const {
        const TMoveListGrid& grid = *form->Status().DrawGrid;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int column : {1, 2})
                if (grid.CellText(row, column) == text) return {row, column};
        std::string all;
        for (int row = 0; row < grid.RowCount(); ++row)
            all += "\n" + grid.CellText(row, 0).toStdString() + "|" +
                   grid.CellText(row, 1).toStdString() + "|" + grid.CellText(row, 2).toStdString();
        ADD_FAILURE() << "no cell reads " << text.toStdString() << all;
        return {0, 1};
    }
    void Click(const char* text) {
        const auto [row, column] = CellOf(QString::fromUtf8(text));
        form->Status().DrawGrid->scrollTo(
            form->Status().DrawGrid->QTableView::model()->index(row, column));
        ClickGrid(row, column);
    }
    // The text of the selected cell: the move to be played next.
    QString Selected() const {
        const QModelIndexList selected =
            form->Status().DrawGrid->selectionModel()->selectedIndexes();
        return selected.size() == 1 ? selected.front().data().toString() : QString();
    }
    bool Enabled(const char* name) const { return form->Action(name)->isEnabled(); }
};

TEST_F(VariationsTest, AClickIntoAVariationShowsItsPositionAndTheKeysWalkIt) {
    Load();
    replayed = Replay("", {"e4", "e5", "f4", "exf4"});
    EXPECT_FALSE(Enabled("PromoteVariation1"));
    EXPECT_FALSE(Enabled("DeleteVariation1"));
    // Like a main-line move, a click shows the position before the move clicked.
    Click("exf4");
    EXPECT_EQ(form->Model().Record().CurrentPly, 2);
    EXPECT_TRUE(ShowsReplayedPosition());
    EXPECT_EQ(Selected(), "exf4");
    EXPECT_TRUE(Enabled("PromoteVariation1"));
    EXPECT_TRUE(Enabled("DeleteVariation1"));
    // A nested variation, then the keys along it.
    replayed = Replay("", {"e4", "e5", "f4", "d5", "exd5"});
    Click("(d5");
    EXPECT_EQ(form->Model().Record().CurrentPly, 2);
    EXPECT_EQ(Selected(), "(d5");
    QTest::keyClick(form.get(), Qt::Key_Right);
    EXPECT_TRUE(ShowsReplayedPosition());
    EXPECT_EQ(Selected(), "exd5)");
    QTest::keyClick(form.get(), Qt::Key_End);
    EXPECT_EQ(form->Model().Record().CurrentPly, 4);
    EXPECT_TRUE(ShowsReplayedPosition());
    QTest::keyClick(form.get(), Qt::Key_Home);
    EXPECT_EQ(form->Model().Record().CurrentPly, -1);
    EXPECT_TRUE(ShowsReplayedPosition());
    QTest::keyClick(form.get(), Qt::Key_Right);
    QTest::keyClick(form.get(), Qt::Key_Right);
    QTest::keyClick(form.get(), Qt::Key_Right);
    EXPECT_TRUE(ShowsReplayedPosition()) << "redo follows the line shown, not the main line";
    // The main line's last cell goes back to the end of the main line.
    const TMoveListGrid& grid = *form->Status().DrawGrid;
    ClickGrid(grid.RowCount() - 1, 1);
    EXPECT_EQ(form->Model().Record().CurrentPly, 5);
    EXPECT_EQ(form->Model().PositionFEN(),
              Replay("", {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}).back());
    EXPECT_FALSE(Enabled("PromoteVariation1"));
    EXPECT_EQ(FirstError(), "");
}

TEST_F(VariationsTest, ANewMoveInAVariationIsListedAtOnceAndSaved) {
    Load();
    Click("Nf3)");
    form->TwoPlayer1Click();
    ASSERT_TRUE(form->EnterMove("Bc4"));
    // A variation of the variation, shown and current.
    const auto [row, column] = CellOf("(Bc4))");
    const TMoveListCell* cell = form->Status().DrawGrid->Cell(row, column);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Current);
    EXPECT_EQ(cell->Depth, 2);
    EXPECT_EQ(form->Model().PositionFEN(), Replay("", {"e4", "e5", "f4", "exf4", "Bc4"}).back());
}

TEST_F(VariationsTest, PromoteAndDeleteChangeTheTreeTheListShows) {
    Load();
    Click("exf4");
    form->HistoryCommands().PromoteVariation();
    // The line clicked into is the main line now; the board stays where it was.
    EXPECT_EQ(form->Status().DrawGrid->CellText(1, 1), "f4!?");
    EXPECT_EQ(form->Model().Record().CurrentPly, 2);
    EXPECT_FALSE(Enabled("PromoteVariation1"));
    // The old main line is a variation, and deleting it goes back to where it branched.
    Click("(Nf3!");
    EXPECT_TRUE(Enabled("DeleteVariation1"));
    form->HistoryCommands().DeleteVariation();
    EXPECT_EQ(form->Model().Record().CurrentPly, 1);
    replayed = Replay("", {"e4", "e5"});
    EXPECT_TRUE(ShowsReplayedPosition());
    for (int row = 0; row < form->Status().DrawGrid->RowCount(); ++row)
        EXPECT_FALSE(form->Status().DrawGrid->CellText(row, 1).contains("Nf3!")) << row;
    EXPECT_FALSE(Enabled("DeleteVariation1"));
}

TEST_F(VariationsTest, AVariationWindowOpensOnThePositionOfTheVariationShown) {
    Load();
    Click("(d5");
    QTest::keyClick(form.get(), Qt::Key_Right);
    const std::string fen = form->Model().PositionFEN();
    ASSERT_EQ(fen, Replay("", {"e4", "e5", "f4", "d5"}).back());
    form->VariationCommand().Open();
    ASSERT_EQ(startedArguments.size(), 2);
    // The second window reads the clipboard and goes to the ply it was given.
    OpenWith({startedArguments[0].toStdString(), startedArguments[1].toStdString()});
    form->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(form->Model().PositionFEN(), fen);
    // It holds the whole game still: the main line is there as a variation.
    EXPECT_GT(CellOf("(Nf3!").first, 0);
    EXPECT_EQ(FirstError(), "");
}

TEST_F(VariationsTest, AScreenReaderHearsTheMoveAndItsVariationDepth) {
    Load();
    form->Status().DrawGrid->setFocus();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->Status().DrawGrid);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    const std::pair<const char*, const char*> cases[] = {
        {"Nf3!", "2. Nf3!"},
        {"exf4", "Variation 1: 2... exf4"},
        {"(d5", "Variation 2: 2... d5"},
        {"a6", "3... a6"},
    };
    for (const auto& [text, heard] : cases) {
        const auto [row, column] = CellOf(QString::fromUtf8(text));
        QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
        ASSERT_NE(cell, nullptr) << text;
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), heard);
    }
    const auto [row, column] = CellOf("Nf3!");
    QAccessibleInterface* note = table->tableInterface()->cellAt(row + 1, 0);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(QAccessible::Name).toStdString(), "Comment: good move");
}

TEST_F(VariationsTest, TheCommentBeforeTheFirstMoveHasTheTopRowAndShowsTheStartPosition) {
    OpenWith({});
    form->show();
    // Longer than the list, which stands at its end after reading.
    form->FileCommands().LoadGame(WriteFile("lead.pgn",
                                            "[Event \"Lead\"]\n\n{Before all} 1. e4 e5 2. Nf3 Nc6 "
                                            "3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 "
                                            "8. c3 O-O 9. h3 Nb8 10. d4 Nbd7 *\n"));
    ASSERT_EQ(form->Model().Record().CurrentPly, 19);
    TMoveListGrid& grid = *form->Status().DrawGrid;
    EXPECT_EQ(grid.CellText(0, 0), "Before all");
    EXPECT_EQ(CellOf("e4").first, 1);
    const auto topRowShown = [&grid] {
        return grid.viewport()->rect().contains(
            grid.visualRect(grid.QTableView::model()->index(0, 0)).topLeft());
    };
    ASSERT_FALSE(topRowShown());
    grid.setFocus();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(table, nullptr);
    QAccessibleInterface* note = table->tableInterface()->cellAt(0, 0);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(QAccessible::Name).toStdString(), "Comment: Before all");
    // A click on it shows the start position, its comment in the box, and the cursor on the
    // first move.
    grid.scrollToTop();
    ClickGrid(0, 1);
    EXPECT_EQ(form->Model().Record().CurrentPly, -1);
    EXPECT_EQ(form->Model().PositionFEN(), Replay("", {}).back());
    EXPECT_EQ(form->Status().CommentMemo->toPlainText(), "Before all");
    EXPECT_EQ(Selected(), "e4");
    // Going back to the start from the end shows the comment with the first move.
    QTest::keyClick(form.get(), Qt::Key_End);
    EXPECT_FALSE(topRowShown());
    QTest::keyClick(form.get(), Qt::Key_Home);
    EXPECT_EQ(form->Model().Record().CurrentPly, -1);
    EXPECT_TRUE(topRowShown());
    EXPECT_EQ(FirstError(), "");
}

} // namespace
} // namespace velmor
