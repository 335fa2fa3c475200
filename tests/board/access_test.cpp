// The board and the status column as a screen reader meets them: the accessible table and its
// cells, the focus that follows the move cursor, the cells' press action, and the
// announcement of every report. The offscreen platform has no accessibility bridge, so Qt
// sends no events here: these tests read the interfaces' state, and the end-to-end test
// access_board.py hears the events through the real bridge.
#include "boardfixture.h"

#include "window/statusaccess.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <set>

namespace velmor::testing {
namespace {

class BoardAccess : public BoardTest {
protected:
    QAccessibleInterface* Table() { return QAccessible::queryAccessibleInterface(Board); }
    QAccessibleInterface* Cell(const char* square) {
        return QAccessible::queryAccessibleInterface(Board->SquareShapeAt(Sq(square)));
    }
    void Press(const char* square) {
        QAccessibleInterface* cell = Cell(square);
        ASSERT_NE(cell->actionInterface(), nullptr);
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
    void Activate() {
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
};

TEST_F(BoardAccess, TheBoardIsATableOfItsSquaresAsTheUserSeesThem) {
    MakeBoard();
    QAccessibleInterface* table = Table();
    ASSERT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(table->childCount(), 64);
    EXPECT_EQ(grid->rowCount(), 8);
    EXPECT_EQ(grid->columnCount(), 8);
    struct Case {
        bool rotated;
        int row, column;
        const char* name;
    };
    const Case cases[] = {
        {false, 0, 0, "a8, Black Rook"}, {false, 7, 7, "h1, White Rook"},
        {false, 6, 4, "e2, White Pawn"}, {false, 4, 4, "e4, empty"},
        {true, 0, 0, "h1, White Rook"},  {true, 1, 3, "e2, White Pawn"},
        {true, 7, 3, "e8, Black King"},  {true, 3, 3, "e4, empty"},
    };
    bool rotated = false;
    auto turnTo = [&](bool wanted) {
        if (rotated != wanted) Board->RotateBoard();
        rotated = wanted;
    };
    for (const Case& c : cases) {
        turnTo(c.rotated);
        SCOPED_TRACE(c.name);
        QAccessibleInterface* cell = grid->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), c.name);
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.column);
        EXPECT_EQ(cell->parent(), table);
        EXPECT_EQ(grid->columnDescription(c.column), QString(QChar(c.name[0])));
        EXPECT_EQ(grid->rowDescription(c.row), QString(QChar(c.name[1])));
    }
    // Every child is a different square and knows its place among them, in both directions.
    for (bool wanted : {true, false}) {
        turnTo(wanted);
        std::set<QString> names;
        for (int i = 0; i < 64; ++i) {
            QAccessibleInterface* child = table->child(i);
            ASSERT_NE(child, nullptr) << i;
            EXPECT_EQ(table->indexOfChild(child), i);
            names.insert(child->text(QAccessible::Name).left(2));
        }
        EXPECT_EQ(names.size(), 64u);
    }
    // The move cursor and the pieces are not cells.
    EXPECT_EQ(table->indexOfChild(QAccessible::queryAccessibleInterface(Board->MoveCursor)), -1);
    EXPECT_EQ(table->indexOfChild(QAccessible::queryAccessibleInterface(Board->PieceAt(Sq("e2")))),
              -1);
}

TEST_F(BoardAccess, TheFocusFollowsTheMoveCursor) {
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    Activate();
    // Only a shown cursor has a cell to focus.
    EXPECT_FALSE(Cell("e2")->state().focused);
    EXPECT_NE(Table()->focusChild(), Cell("e2"));
    QTest::keyClick(Form.get(), Qt::Key_Space);
    ASSERT_TRUE(board.MoveCursorVisible());
    EXPECT_TRUE(board.hasFocus());
    EXPECT_TRUE(Cell("e2")->state().focused);
    EXPECT_EQ(Table()->focusChild(), Cell("e2"));
    QTest::keyClick(Form.get(), Qt::Key_Up);
    EXPECT_TRUE(Cell("e3")->state().focused);
    EXPECT_FALSE(Cell("e2")->state().focused);
    EXPECT_EQ(Table()->focusChild(), Cell("e3"));
    // Round the edge, and onto a square that changes as a piece lands on it.
    for (int i = 0; i < 5; ++i) QTest::keyClick(Form.get(), Qt::Key_Left);
    EXPECT_EQ(Table()->focusChild(), Cell("h3"));
    ASSERT_TRUE(Form->EnterMove("Nh3"));
    EXPECT_EQ(Table()->focusChild()->text(QAccessible::Name), "h3, White Knight");
    // With the keyboard elsewhere no cell claims the focus.
    Form->Status().DrawGrid->setFocus();
    EXPECT_FALSE(Cell("h3")->state().focused);
}

TEST_F(BoardAccess, PressActionPicksAndDropsLikeTheBlankKey) {
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    Activate();
    // The first press shows the cursor there and picks the pawn up: its cell is selected.
    Press("e2");
    EXPECT_EQ(board.ClickedPiece(), board.PieceAt(Sq("e2")));
    EXPECT_TRUE(Cell("e2")->state().selected);
    EXPECT_EQ(Table()->tableInterface()->selectedCellCount(), 1);
    EXPECT_TRUE(Cell("e2")->state().focused);
    // The second drops it where pressed; the cursor stays for the next move.
    Press("e4");
    ASSERT_EQ(Moves(), 1);
    EXPECT_EQ(SpriteAt("e4"), PieceCode(White, Pawn));
    EXPECT_EQ(board.ClickedPiece(), nullptr);
    EXPECT_FALSE(Cell("e2")->state().selected);
    EXPECT_EQ(Table()->tableInterface()->selectedCellCount(), 0);
    EXPECT_TRUE(board.MoveCursorVisible());
    EXPECT_TRUE(Cell("e4")->state().focused);
    // The focus action only moves the cursor.
    QAccessibleInterface* d7 = Cell("d7");
    d7->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(board.MoveCursorSquare(), Sq("d7"));
    EXPECT_EQ(board.ClickedPiece(), nullptr);
}

TEST_F(BoardAccess, PressActionWaitsLikeTheKeys) {
    struct Case {
        const char* why;
        bool moveCursor, busy, frozen;
    };
    const Case cases[] = {
        {"no keyboard cursor", false, false, false},
        {"a command is running", true, true, false},
        {"the game is frozen", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SettingsRecord.MoveCursor = c.moveCursor;
        TChessBoard& board = MakeBoard();
        TwoPlayer();
        if (c.frozen) Form->Freeze1Click();
        ASSERT_EQ(Form->Model().Frozen(), c.frozen);
        Form->BusyCount() = c.busy ? 1 : 0;
        Press("e2");
        EXPECT_EQ(board.ClickedPiece(), nullptr);
        EXPECT_FALSE(board.MoveCursorVisible());
        Form->BusyCount() = 0;
    }
}

TEST_F(BoardAccess, EveryReportIsAnnouncedInItsOwnNotification) {
    MakeBoard();
    auto* announcer = Form->Status().findChild<TStatusAnnouncer*>();
    ASSERT_NE(announcer, nullptr);
    auto said = [announcer] {
        std::vector<QString> names;
        for (QWidget* notification : announcer->Notifications()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notification);
            EXPECT_EQ(iface->role(), QAccessible::Notification);
            EXPECT_TRUE(notification->isVisible());
            names.push_back(iface->text(QAccessible::Name));
        }
        return names;
    };
    const auto before = said().size();
    // The user's move and the engine's reply, each as it is reported.
    Form->StartupAndEnterMove("e4");
    ASSERT_TRUE(IdleUntil([this] { return Moves() == 2; }));
    auto texts = said();
    QStringList heard(texts.begin(), texts.end());
    ASSERT_EQ(texts.size(), before + 2) << heard.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(texts[before].startsWith("1. ") && texts[before].contains("e4"))
        << texts[before].toStdString();
    EXPECT_TRUE(texts[before + 1].startsWith("1... ")) << texts[before + 1].toStdString();
    EXPECT_EQ(texts.back(), Form->Status().MessageMemo->toPlainText().simplified());
    // An empty text says nothing; of many only the latest few stay, each with its own text.
    announcer->Announce(" \n ");
    EXPECT_EQ(said().size(), before + 2);
    for (int i = 0; i < TStatusAnnouncer::Kept + 3; ++i)
        announcer->Announce(QStringLiteral("line %1\r\nof two").arg(i));
    texts = said();
    ASSERT_EQ(texts.size(), size_t(TStatusAnnouncer::Kept));
    EXPECT_EQ(texts.front(), "line 3 of two");
    EXPECT_EQ(texts.back(), QStringLiteral("line %1 of two").arg(TStatusAnnouncer::Kept + 2));
}

} // namespace
} // namespace velmor::testing
