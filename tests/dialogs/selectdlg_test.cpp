// The select dialog over a PGN library, driven as the user drives it: header clicks sort,
// the filter box narrows, Enter and a double click choose; a library of 100,000 games opens
// and scrolls.
#include "dialogs/selectdlg.h"

#include "game/gamelibrary.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace velmor {
namespace {

// Each test writes its games to a real file, opens that through library and hands the table to
// dialog. As dialog is declared after library, it is destroyed first.
class SelectDialog : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at once apart. Tests within one process share
        // the path, so TearDown has to empty it.
        folder =
            std::filesystem::temp_directory_path() / ("velmor-select-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Opens the text as a library and shows its rows in the dialog.
    void Show(const std::string& text) {
        const std::string file = (folder / "games.pgn").string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Open reads it.
        std::ofstream(file, std::ios::binary) << text;
        // A failed ASSERT here leaves only Show; the calling test goes on.
        ASSERT_EQ(library.Open(file), loLoaded);
        dialog.SetTable(library.Table());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QString Cell(int row, int column) const {
        // Reads through the view's own model, so row counts in the order now shown, after sorting
        // and filtering, not in file order.
        return dialog.ListBox1->model()->index(row, column).data().toString();
    }
    QStringList Column(int column) const {
        QStringList cells;
        for (int row = 0; row < dialog.ListBox1->model()->rowCount(); ++row)
            cells << Cell(row, column);
        return cells;
    }
    void ClickHeader(int column) {
        QHeaderView* header = dialog.ListBox1->horizontalHeader();
        // The middle of the section, away from its edges, where a press would start resizing the
        // column instead of sorting.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    std::filesystem::path folder;
    TGameLibrary library;
    TSelectDlg dialog;
};

// The games differ in what they lack: the second has no Date or ECO, the third no Black or ECO.
// The first and third share an event, and "abel" is in lower case to test sorting.
const char* const FourGames = R"([Event "Spring Open"]
[Date "2021.04.02"]
[White "Nash"]
[Black "Abel"]
[Result "0-1"]
[ECO "B12"]

1. e4 c6 2. d4 d5 3. e5 Bf5 0-1

[Event "Club"]
[White "Baker"]
[Black "Nash"]
[Result "1-0"]

1. d4 d5 2. c4 1-0

[Event "Spring Open"]
[Date "2019.??.??"]
[White "abel"]
[Result "*"]

1. Nf3 (1. e4 e5 2. Nf3) d5 2. g3 Nf6 3. Bg2 e6 4. O-O *

[Event "Autumn"]
[Date "2020.10.10"]
[White "Cruz"]
[Black "Baker"]
[Result "1/2-1/2"]
[ECO "A00"]

1. a3 1/2-1/2
)";

TEST_F(SelectDialog, HeaderClicksSortAndTheChosenGameIsTheOneShown) {
    Show(FourGames);
    EXPECT_EQ(Column(lcNumber), QStringList({"1", "2", "3", "4"}));
    // A variation's moves are not counted; a missing tag is an empty cell.
    EXPECT_EQ(Column(lcMoves), QStringList({"3", "2", "4", "1"}));
    EXPECT_EQ(Column(lcBlack), QStringList({"Abel", "Nash", "", "Baker"}));

    ClickHeader(lcWhite);
    // Case is ignored: by character code "abel" would come after "Nash". A second click on the
    // same header reverses the order.
    EXPECT_EQ(Column(lcWhite), QStringList({"abel", "Baker", "Cruz", "Nash"}));
    ClickHeader(lcWhite);
    EXPECT_EQ(Column(lcWhite), QStringList({"Nash", "Cruz", "Baker", "abel"}));
    ClickHeader(lcMoves);
    // One, two, three and four moves, so the numbers run 4, 2, 1, 3.
    EXPECT_EQ(Column(lcNumber), QStringList({"4", "2", "1", "3"}));
    // Games of one event keep the file's order.
    ClickHeader(lcEvent);
    // Autumn, Club, then the two Spring Open games, 1 before 3.
    EXPECT_EQ(Column(lcNumber), QStringList({"4", "2", "1", "3"}));

    // The game is the one in the row chosen, not the one at that place in the file.
    dialog.ListBox1->setFocus();
    dialog.ListBox1->setCurrentIndex(dialog.ListBox1->model()->index(1, 0));
    QTest::keyClick(dialog.ListBox1, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Selected() counts from zero in file order while lcNumber counts from one, so game 2 is 1
    // here.
    EXPECT_EQ(dialog.Selected(), 1);
}

TEST_F(SelectDialog, TheFilterNarrowsTheRowsAndADoubleClickChooses) {
    Show(FourGames);
    // The filter ignores case and looks in both player columns: Nash is White in game 1 and Black
    // in game 2. keyClicks adds to the text already there, hence the clear() before each new
    // filter.
    QTest::keyClicks(dialog.FilterEdit, "NASH");
    EXPECT_EQ(Column(lcNumber), QStringList({"1", "2"}));
    dialog.FilterEdit->clear();
    QTest::keyClicks(dialog.FilterEdit, "spring");
    EXPECT_EQ(Column(lcNumber), QStringList({"1", "3"}));
    dialog.FilterEdit->clear();
    QTest::keyClicks(dialog.FilterEdit, "2020");
    EXPECT_EQ(Column(lcNumber), QStringList({"4"}));
    dialog.FilterEdit->clear();
    QTest::keyClicks(dialog.FilterEdit, "a00");
    EXPECT_EQ(Column(lcNumber), QStringList({"4"}));
    dialog.FilterEdit->clear();
    // Only game 2 contains this text; "0-1" and "1/2-1/2" do not.
    QTest::keyClicks(dialog.FilterEdit, "1-0");
    EXPECT_EQ(Column(lcNumber), QStringList({"2"}));
    // No row was clicked: narrowing the list is enough to leave its remaining row selected.
    EXPECT_EQ(dialog.Selected(), 1);
    // The box now holds "1-0x", which matches nothing, and with no rows Selected() is -1.
    QTest::keyClicks(dialog.FilterEdit, "x");
    EXPECT_EQ(dialog.ListBox1->model()->rowCount(), 0);
    EXPECT_EQ(dialog.Selected(), -1);

    dialog.FilterEdit->clear();
    QTest::keyClicks(dialog.FilterEdit, "baker");
    // Baker plays in games 2 and 4, so row 1 is game 4, which Selected() reports as 3.
    const QModelIndex second = dialog.ListBox1->model()->index(1, lcWhite);
    const QRect cell = dialog.ListBox1->visualRect(second);
    QTest::mouseClick(dialog.ListBox1->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(dialog.ListBox1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Selected(), 3);
}

TEST_F(SelectDialog, AHundredThousandGamesOpenAndScrollToTheLast) {
    constexpr int games = 100000;
    std::string text;
    // A game takes at most 85 characters here, so the text never has to be reallocated while it
    // grows.
    text.reserve(games * 120);
    for (int i = 1; i <= games; ++i) {
        text += "[Event \"Event " + std::to_string(i % 97) + "\"]\n[White \"W" + std::to_string(i) +
                "\"]\n[Black \"B" + std::to_string(i % 1000) + "\"]\n[Result \"*\"]\n\n";
        text += i % 2 ? "1. e4 e5 2. Nf3 *\n\n" : "1. d4 *\n\n";
    }
    Show(text);
    EXPECT_EQ(dialog.ListBox1->model()->rowCount(), games);
    EXPECT_EQ(Cell(0, lcWhite), "W1");
    dialog.ListBox1->scrollToBottom();
    QApplication::processEvents();
    // A point half a row above the bottom edge, which falls in the last row only if the view
    // really scrolled to its end.
    const QModelIndex last = dialog.ListBox1->indexAt(
        QPoint(4, dialog.ListBox1->viewport()->height() - dialog.ListBox1->rowHeight(0) / 2));
    EXPECT_EQ(last.row(), games - 1);
    EXPECT_EQ(Cell(games - 1, lcWhite), "W100000");
    // Even-numbered games hold just "1. d4", and a move by White alone counts as one.
    EXPECT_EQ(Cell(games - 1, lcMoves), "1");
    // Names stop at W100000, so no longer name contains this text and one row remains.
    QTest::keyClicks(dialog.FilterEdit, "W99999");
    EXPECT_EQ(Column(lcNumber), QStringList({"99999"}));
}

} // namespace
} // namespace velmor
