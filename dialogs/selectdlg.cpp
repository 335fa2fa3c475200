// The Select Game dialog.
#include "dialogs/selectdlg.h"

#include "dialogs/dialogbuttons.h"
#include "dialogs/dialoglanguage.h"
#include "dialogs/gametablemodel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

namespace velmor {

// Lets the user pick one row from a single table view that switches between two models: a plain
// string list filled by SetItems and a sortable, filterable game table filled by SetTable. Both
// calls swap the model, set the tabular flag and select the first row. Selected, SelectedPly and
// Select read that flag to translate between view rows and game numbers, so the flag and the
// view's model must change together. The constructor leaves the view in list mode.
TSelectDlg::TSelectDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SelectDlg"));
    setWindowTitle(QStringLiteral("Select Game"));
    setProperty("HelpContext", 5000);
    Heading = new QLabel(
        QStringLiteral("This file is a library of games. Select the game you wish to open:"), this);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setWordWrap(true);
    FilterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    FilterLabel->setObjectName(QStringLiteral("FilterLabel"));
    FilterEdit = new QLineEdit(this);
    FilterEdit->setObjectName(QStringLiteral("FilterEdit"));
    FilterEdit->setClearButtonEnabled(true);
    FilterLabel->setBuddy(FilterEdit);
    SelectList = new QStringListModel(this);
    GameTable = new TGameTableModel(this);
    ListBox1 = new QTableView(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setModel(SelectList);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab then moves on to the next widget instead of walking through the cells.
    ListBox1->setTabKeyNavigation(false);
    ListBox1->setWordWrap(false);
    ListBox1->verticalHeader()->hide();
    // Rows of one fixed height let the view lay out any number of games without measuring
    // each.
    ListBox1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListBox1->verticalHeader()->setDefaultSectionSize(ListBox1->fontMetrics().height() + 6);
    ListBox1->horizontalHeader()->setStretchLastSection(true);
    KeepBox = new QCheckBox(QStringLiteral("Keep library in memory"), this);
    KeepBox->setObjectName(QStringLiteral("KeepBox"));
    const TDialogButtons row = MakeDialogButtons(*this);
    OKBtn = row.OK;
    CancelBtn = row.Cancel;
    HelpBtn = row.Help;
    // The check box at the left of the buttons' row.
    row.Row->insertWidget(0, KeepBox);
    connect(ListBox1, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) accept();
    });
    // Filtering changes which rows exist, so the selection restarts at the top. When nothing
    // matches, SelectRow finds no row 0 and does nothing.
    connect(FilterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        GameTable->SetFilter(text);
        SelectRow(0);
    });

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(FilterLabel);
    filterRow->addWidget(FilterEdit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addLayout(filterRow);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(row.Row);
    resize(720, 420);
    // Only the game table can be filtered, so the filter row stays hidden until SetTable shows it.
    FilterLabel->hide();
    FilterEdit->hide();
    ApplyDialogLanguage(this);
}

void TSelectDlg::SetItems(const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) texts.push_back(QString::fromStdString(item));
    SelectList->setStringList(texts);
    tabular = false;
    // Setting a model gives the view a new selection model, so no earlier selection carries over;
    // the SelectRow call at the end makes the new one.
    ListBox1->setModel(SelectList);
    ListBox1->setSortingEnabled(false);
    ListBox1->horizontalHeader()->hide();
    FilterLabel->hide();
    FilterEdit->hide();
    SelectRow(0);
}

void TSelectDlg::SetTable(TLibraryTable table) {
    GameTable->SetTable(std::move(table));
    tabular = true;
    ListBox1->setModel(GameTable);
    ListBox1->horizontalHeader()->show();
    // The order the file holds them in until the user clicks a column's header.
    ListBox1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // Enabling sorting sorts at once by the header's current indicator. The indicator must
    // therefore be cleared to -1 first, or a column clicked for an earlier table would reorder
    // this one.
    ListBox1->setSortingEnabled(true);
    ListBox1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    const int unit = ListBox1->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Widths in digits, indexed by model column, so the array needs an entry for each column the
    // model has. With a digit 8 pixels wide, the first column gets 7 * 8 + 12 = 68 pixels.
    const int widths[] = {7, 18, 18, 7, 11, 22, 5, 6, 5};
    for (int column = 0; column < GameTable->columnCount(); ++column)
        ListBox1->setColumnWidth(column, widths[column] * unit + 12);
    FilterLabel->show();
    FilterEdit->show();
    SelectRow(0);
}

// In list mode the view row is the game index. In table mode sorting and filtering move rows
// about, so the row is looked up and its own game number returned: the top row may well hold game
// 41.
int TSelectDlg::Selected() const {
    const QModelIndex current = ListBox1->currentIndex();
    if (!current.isValid()) return -1;
    if (!tabular) return current.row();
    TLibraryRow row;
    return GameTable->RowAt(current.row(), row) ? static_cast<int>(row.Game) : -1;
}

int TSelectDlg::SelectedPly() const {
    const QModelIndex current = ListBox1->currentIndex();
    TLibraryRow row;
    return tabular && current.isValid() && GameTable->RowAt(current.row(), row) ? row.Ply : -1;
}

// The reverse of Selected: a game number becomes the view row it now occupies. A row outside the
// model leaves the selection as it was.
void TSelectDlg::Select(int index) {
    if (index < 0) return;
    SelectRow(tabular ? GameTable->RowOfGame(static_cast<size_t>(index)) : index);
}

// Checks against the model now in the view, so callers may pass row 0 for an empty list or a row
// that was not found.
void TSelectDlg::SelectRow(int row) {
    QAbstractItemModel* model = ListBox1->model();
    if (row < 0 || row >= model->rowCount()) return;
    ListBox1->setCurrentIndex(model->index(row, 0));
    ListBox1->scrollTo(ListBox1->currentIndex());
}

// Focus goes to the list at each showing, so the arrow keys move through the games straight away.
void TSelectDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ListBox1->setFocus();
}

} // namespace velmor
