// The openings dialog driven as the user drives it: header clicks, typing in the list,
// double-click and the buttons, the section-track rules, and its names for the language file.
#include "dialogs/openingsdlg.h"

#include "settings/widgets/languageobjects.h"
#include "tests/settings/settingsfixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Each test opens a fresh dialog over a four-line list written to the fixture's folder, or over no
// list, and sends it clicks and keys through QTest. Results are read from the grid's model, the
// header and the dialog's own accessors, so sorting, searching and column widths are checked
// without looking at painted output. The list must be written before the dialog is built, and the
// dialog shown before it gets any input.
constexpr int RowHeight = 19;

class OpeningsDialog : public testing::SettingsTest {
protected:
    // The dialog over a small list, or over none.
    std::unique_ptr<TOpeningsDlg> Open(bool withList = true) {
        // The lines are deliberately out of code order, so a grid that starts with A10 proves that
        // the dialog sorted them.
        if (withList)
            Folder.Write("eco.dat", "e2e4 e7e5 g1f3 b8c6 f1b5,C60,Ruy Lopez\n"
                                    "d2d4 d7d5 c2c4,D06,Queen's gambit\n"
                                    "e2e4 c7c5,B20,Sicilian defence\n"
                                    "c2c4,A10,English\n");
        auto dialog = std::make_unique<TOpeningsDlg>(RowHeight);
        dialog->show();
        return dialog;
    }

    // Reads cells in the model's row order, which is how a sort becomes visible to the tests.
    static QStringList Column(const TOpeningsDlg& dialog, int column) {
        QStringList cells;
        const QAbstractItemModel* model = dialog.DrawGrid->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cells << model->index(row, column).data().toString();
        return cells;
    }

    static void ClickSection(TOpeningsDlg& dialog, int section) {
        QHeaderView* header = dialog.ColumnHeader;
        // Five pixels in from the left edge keeps the press off the border, where a header may
        // start a resize instead of a click.
        const QPoint point(header->sectionViewportPosition(section) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, point);
    }

    static std::string CurrentName(const TOpeningsDlg& dialog) {
        // value() yields an empty string when the row is out of range, so having no current row
        // does not crash the test.
        return Column(dialog, 1).value(dialog.CurrentRow()).toStdString();
    }
};

TEST_F(OpeningsDialog, FormAsTheLanguageFileNamesIt) {
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "Encyclopaedia of Chess Openings");
    EXPECT_EQ(dialog->Heading->text(), "Select the opening you wish to play:");
    QHeaderView* header = dialog->ColumnHeader;
    ASSERT_EQ(header->count(), 3);
    const char* labels[] = {"Code", "Name", "Moves"};
    const int sections[] = {38, 200, 239};
    // The first two columns match their sections, while the last is 16 narrower than its section:
    // 239 - 16 = 223.
    const int columns[] = {38, 200, 223};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(header->model()->headerData(i, Qt::Horizontal).toString(), labels[i]);
        EXPECT_EQ(header->sectionSize(i), sections[i]);
        EXPECT_EQ(dialog->DrawGrid->columnWidth(i), columns[i]);
    }
    EXPECT_EQ(dialog->DrawGrid->model()->rowCount(), 4);
    EXPECT_EQ(dialog->DrawGrid->rowHeight(0), RowHeight);
    EXPECT_EQ(Column(*dialog, 0), (QStringList{"A10", "B20", "C60", "D06"}));
    // Showing gives the list the focus, so typing goes to the search at once.
    EXPECT_EQ(dialog->focusWidget(), dialog->DrawGrid);

    // The bare dialog name sets the title, a dotted name sets a child, and the header takes all
    // its labels from one entry split at the bars. The texts are applied to the dialog already
    // open.
    UseLanguage("[Objects]\nOpeningsDlg=Eröffnungen\nOpeningsDlg.ColumnHeader=Schlüssel|Name|Züge\n"
                "OpeningsDlg.Heading=Wählen Sie:\nOpeningsDlg.OKBtn=Gut\n");
    ApplyLanguageObjects({dialog.get()});
    EXPECT_EQ(dialog->windowTitle(), "Eröffnungen");
    EXPECT_EQ(header->model()->headerData(0, Qt::Horizontal).toString(), "Schlüssel");
    EXPECT_EQ(header->model()->headerData(2, Qt::Horizontal).toString(), "Züge");
    EXPECT_EQ(dialog->Heading->text(), "Wählen Sie:");
    EXPECT_EQ(dialog->OKBtn->text(), "Gut");
}

TEST_F(OpeningsDialog, HeaderClicksSortAndReverse) {
    auto dialog = Open();
    ClickSection(*dialog, 1);
    EXPECT_EQ(Column(*dialog, 1),
              (QStringList{"English", "Queen's gambit", "Ruy Lopez", "Sicilian defence"}));
    ClickSection(*dialog, 1);
    EXPECT_EQ(Column(*dialog, 1),
              (QStringList{"Sicilian defence", "Ruy Lopez", "Queen's gambit", "English"}));
    // A different column starts ascending again, although Name was just left descending. Moves
    // compare as text, so "e2e4 c7c5" comes before "e2e4 e7e5".
    ClickSection(*dialog, 2);
    EXPECT_EQ(Column(*dialog, 2),
              (QStringList{"c2c4", "d2d4 d7d5 c2c4", "e2e4 c7c5", "e2e4 e7e5 g1f3 b8c6 f1b5"}));
}

TEST_F(OpeningsDialog, TypingSelectsAndBackspaceWidens) {
    auto dialog = Open();
    // The search works on the sorted column, so Name has to be sorted before a name is typed.
    ClickSection(*dialog, 1);
    // Starting on English means the search itself has to move the row; the mixed case shows that
    // matching ignores case.
    dialog->DrawGrid->setCurrentIndex(dialog->DrawGrid->model()->index(0, 0));
    QTest::keyClicks(dialog->DrawGrid, "rUy");
    EXPECT_EQ(CurrentName(*dialog), "Ruy Lopez");
    // No name starts "ruyx": the row stays; after Backspace twice "ru" finds it again.
    QTest::keyClicks(dialog->DrawGrid, "x");
    EXPECT_EQ(CurrentName(*dialog), "Ruy Lopez");
    // Moving the row by hand does not reset the search. The text is still "rUyx", with the
    // unmatched x kept, so two Backspaces leave "rU" in the case it was typed.
    dialog->DrawGrid->setCurrentIndex(dialog->DrawGrid->model()->index(0, 0));
    QTest::keyClick(dialog->DrawGrid, Qt::Key_Backspace);
    QTest::keyClick(dialog->DrawGrid, Qt::Key_Backspace);
    EXPECT_EQ(dialog->Index.SearchText(), "rU");
    EXPECT_EQ(CurrentName(*dialog), "Ruy Lopez");
    // A header click starts a new search; a digit cannot start one, and the grid's own
    // search does not take it either.
    ClickSection(*dialog, 1);
    // That was the second click on Name, so the order is now descending: row 3 is English and
    // Sicilian defence is row 0.
    dialog->DrawGrid->setCurrentIndex(dialog->DrawGrid->model()->index(3, 0));
    QTest::keyClicks(dialog->DrawGrid, "2s");
    EXPECT_EQ(dialog->Index.SearchText(), "s");
    EXPECT_EQ(dialog->CurrentRow(), 0);
    EXPECT_EQ(CurrentName(*dialog), "Sicilian defence");
}

TEST_F(OpeningsDialog, OkAndDoubleClickRememberTheMovesCancelDoesNot) {
    auto dialog = Open();
    QSignalSpy help(dialog.get(), &TOpeningsDlg::HelpRequested);
    QTest::mouseClick(dialog->HelpBtn, Qt::LeftButton);
    ASSERT_EQ(help.count(), 1);
    // The signal carries a positive number as its first argument, and asking for help leaves the
    // dialog open.
    EXPECT_GT(help.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(dialog->isVisible());

    // The list is in code order here, so row 2 is C60, the Ruy Lopez.
    dialog->DrawGrid->setCurrentIndex(dialog->DrawGrid->model()->index(2, 0));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->ChosenMoves(), "e2e4 e7e5 g1f3 b8c6 f1b5");

    dialog->show();
    dialog->DrawGrid->setCurrentIndex(dialog->DrawGrid->model()->index(0, 0));
    QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // Row 0 was current when Cancel was pressed, yet the moves accepted earlier remain.
    EXPECT_EQ(dialog->ChosenMoves(), "e2e4 e7e5 g1f3 b8c6 f1b5");

    dialog->show();
    QTableView* grid = dialog->DrawGrid;
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    // An item view reports a double click only on the cell it last saw pressed, so a plain click
    // on the same cell comes first.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->ChosenMoves(), "e2e4 c7c5");
}

TEST_F(OpeningsDialog, MissingListIsAnEmptyDialog) {
    auto dialog = Open(false);
    EXPECT_EQ(dialog->DrawGrid->model()->rowCount(), 0);
    // Sorting, searching and Backspace must all cope with zero rows, and OK still accepts.
    ClickSection(*dialog, 1);
    QTest::keyClicks(dialog->DrawGrid, "ruy");
    QTest::keyClick(dialog->DrawGrid, Qt::Key_Backspace);
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->ChosenMoves(), "");
}

TEST_F(OpeningsDialog, DraggedSectionsKeepToTheGrid) {
    // The dragged section gets its width first and the later ones share what is left. Widening
    // Name to 450 would need 38 + 450 + 16 = 504, so it is cut to 477 - 38 - 16 = 423. Dragging
    // Code to 470 stops at 461, which squeezes Name to 0.
    struct Case {
        int section, width;
        std::array<int, 3> sections;
    };
    // The grid is 477 wide; 16 of it stays with the moves section.
    const Case cases[] = {
        {1, 400, {38, 400, 39}},
        {1, 450, {38, 423, 16}},
        {0, 100, {100, 200, 177}},
        {0, 470, {461, 0, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.section << " " << c.width);
        // A new dialog for each case restores the starting widths of 38, 200 and 239.
        auto dialog = Open();
        // resizeSection emits the same sectionResized signal as a drag with the mouse.
        dialog->ColumnHeader->resizeSection(c.section, c.width);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(dialog->ColumnHeader->sectionSize(i), c.sections[i]);
            EXPECT_EQ(dialog->DrawGrid->columnWidth(i), i < 2 ? c.sections[i] : c.sections[i] - 16);
        }
    }
    // A grid narrower than 16 gives all its width to the last section, and no width goes negative.
    EXPECT_EQ(TrackedSectionWidths({38, 200, 239}, 10), (std::array<int, 3>{0, 0, 10}));
}

} // namespace
} // namespace velmor
