// One focused object for a screen reader: while the board's move cursor has the focus, no
// cell of the moves list claims it too; once the list has the focus, its cell does.
#include "board/chessboard.h"
#include "tests/window/fixture.h"
#include "window/movelistgrid.h"

#include <QAccessible>
#include <QTest>

namespace velmor {
namespace {

class FocusTest : public ControlTest {
protected:
    // The cells under `root` that say they hold the focus, by name.
    static QStringList Focused(QAccessibleInterface* root) {
        QStringList found;
        if (root == nullptr) return found;
        if (root->role() == QAccessible::Cell && root->state().focused)
            found << root->text(QAccessible::Name);
        for (int i = 0; i < root->childCount(); ++i) found << Focused(root->child(i));
        return found;
    }
};

TEST_F(FocusTest, OnlyTheCursorCellHasTheFocusWhileTheBoardHasIt) {
    SettingsRecord.MoveCursor = true;
    Open();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->TwoPlayer1Click();
    for (const char* move : {"e4", "e5"}) ASSERT_TRUE(form->EnterMove(move));
    // The blank key on the board shows the cursor, on e1 for the side to move.
    auto& board = dynamic_cast<TChessBoard&>(form->BoardView());
    QTest::keyClick(&board, Qt::Key_Space);
    ASSERT_TRUE(board.MoveCursorVisible());
    ASSERT_TRUE(board.hasFocus());
    const QString cursorCell =
        QAccessible::queryAccessibleInterface(board.SquareShapeAt(board.MoveCursorSquare()))
            ->text(QAccessible::Name);
    EXPECT_EQ(Focused(QAccessible::queryAccessibleInterface(form.get())), QStringList{cursorCell});

    // The moves list takes the focus: its cell of the next ply is the one focused now.
    TMoveListGrid& grid = *form->Status().DrawGrid;
    grid.setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Focused(QAccessible::queryAccessibleInterface(&grid)).size(), 1);
    EXPECT_TRUE(Focused(QAccessible::queryAccessibleInterface(&board)).isEmpty());
    EXPECT_EQ(grid.currentIndex(), grid.QTableView::model()->index(1, 1));
}

} // namespace
} // namespace velmor
