// TOpeningsDlg: a header control over an owner-filled grid, both driven by the openings
// index; sorting by header clicks, the section-track rules and the type-ahead search.
#include "dialogs/openingsdlg.h"

#include "dialogs/dialoglanguage.h"
#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace velmor {

namespace {

// The grid leaves this much of the moves section to its vertical scroll bar.
constexpr int ScrollBarRoom = 16;
// These add up to 477 pixels, the inside width the constructor gives the grid. The third value is
// what TrackedSectionWidths() would leave the moves section: 477 - 38 - 200 = 239.
constexpr std::array<int, 3> InitialSections = {38, 200, 239};
constexpr int VisibleRows = 16;
// The dialog shares the help page of the command that opens it.
constexpr int HelpContext = 1225;

} // namespace

// The grid's cells, read from the openings index at paint time.
class TOpeningsGridModel : public QAbstractTableModel {
public:
    // The index is held by reference, not copied, so a sort changes what data() returns at once.
    // The view only learns of it through Refresh().
    TOpeningsGridModel(const OpeningsIndex& index, QObject* parent)
        : QAbstractTableModel(parent), openings(index) {}

    // A valid parent is a cell, and cells of a flat table have no children, hence 0 here and in
    // columnCount().
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : openings.Count();
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : OpeningsIndex::ColumnCount;
    }
    QVariant data(const QModelIndex& cell, int role) const override {
        if (role != Qt::DisplayRole || !cell.isValid()) return {};
        return QString::fromStdString(openings.CellText(cell.row(), cell.column()));
    }
    // Every cell may show another line now.
    void Refresh() {
        // With an empty list the last row would be -1, which makes no valid cell. The signal
        // announces changed contents only, not a changed number of rows, so the current cell keeps
        // its row number while another line may appear in it.
        if (openings.Count() > 0)
            emit dataChanged(createIndex(0, 0),
                             createIndex(openings.Count() - 1, OpeningsIndex::ColumnCount - 1));
    }

private:
    const OpeningsIndex& openings;
};

// Room is reserved first, then handed out from left to right. With a grid of 477 and sections {38,
// 500, 239}, room is 461, the name section is cut to 461 - 38 = 423 and the moves section gets 16.
// The lower limit of 0 on room, and clamping the code section before the name section, keep each
// upper bound from falling below 0, which std::clamp does not allow.
std::array<int, 3> TrackedSectionWidths(std::array<int, 3> widths, int gridWidth) {
    const int room = std::max(gridWidth - ScrollBarRoom, 0);
    widths[0] = std::clamp(widths[0], 0, room);
    widths[1] = std::clamp(widths[1], 0, room - widths[0]);
    widths[2] = std::max(gridWidth - widths[0] - widths[1], 0);
    return widths;
}

TOpeningsDlg::TOpeningsDlg(int rowHeight, QWidget* parent)
    : QDialog(parent), Index(LoadOpeningLines()) {
    setObjectName(QStringLiteral("OpeningsDlg"));
    setWindowTitle(QStringLiteral("Encyclopaedia of Chess Openings"));
    setProperty("HelpContext", HelpContext);

    Heading = new QLabel(QStringLiteral("Select the opening you wish to play:"), this);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setTextFormat(Qt::PlainText);

    ColumnHeader = new QHeaderView(Qt::Horizontal, this);
    ColumnHeader->setObjectName(QStringLiteral("ColumnHeader"));
    // This model has no rows; it exists to give the separate header its three labelled sections.
    auto* sections = new QStandardItemModel(0, OpeningsIndex::ColumnCount, ColumnHeader);
    sections->setHorizontalHeaderLabels(
        {QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Moves")});
    // The sections exist only once the model is set, so the resize mode of section 2 and the
    // widths below must come after it.
    ColumnHeader->setModel(sections);
    ColumnHeader->setSectionsClickable(true);
    ColumnHeader->setHighlightSections(false);
    ColumnHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ColumnHeader->setStretchLastSection(false);
    // TrackedSectionWidths() can return 0, and a larger minimum would stop the header from taking
    // that width.
    ColumnHeader->setMinimumSectionSize(0);
    ColumnHeader->setSectionResizeMode(QHeaderView::Interactive);
    // The moves section only ever takes what the other two leave.
    ColumnHeader->setSectionResizeMode(2, QHeaderView::Fixed);
    for (int section = 0; section < OpeningsIndex::ColumnCount; ++section)
        ColumnHeader->resizeSection(section, InitialSections[section]);

    DrawGrid = new QTableView(this);
    DrawGrid->setObjectName(QStringLiteral("DrawGrid"));
    model = new TOpeningsGridModel(Index, DrawGrid);
    DrawGrid->setModel(model);
    DrawGrid->horizontalHeader()->hide();
    DrawGrid->horizontalHeader()->setMinimumSectionSize(0);
    DrawGrid->verticalHeader()->hide();
    DrawGrid->verticalHeader()->setMinimumSectionSize(1);
    DrawGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A row height of 0 or less is raised to 1, here and in the grid's fixed height below, so both
    // agree.
    DrawGrid->verticalHeader()->setDefaultSectionSize(std::max(rowHeight, 1));
    DrawGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid->setWordWrap(false);
    DrawGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The grid has the focus while the user types, so its key presses are caught in eventFilter()
    // before it handles them.
    DrawGrid->installEventFilter(this);
    const int frame = DrawGrid->frameWidth();
    const int gridWidth = InitialSections[0] + InitialSections[1] + InitialSections[2];
    // The frame is added on both sides so that GridWidth(), which takes it off again, returns
    // exactly the sum of the sections.
    DrawGrid->setFixedSize(gridWidth + 2 * frame, VisibleRows * std::max(rowHeight, 1) + 2 * frame);
    ColumnHeader->setFixedSize(gridWidth, ColumnHeader->sizeHint().height());
    // The first line starts as the current one, so OK has a row to take even if nothing was
    // clicked. An empty list has no current row.
    if (Index.Count() > 0) DrawGrid->setCurrentIndex(model->index(0, 0));

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(QStringLiteral("&Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Heading);
    auto* list = new QVBoxLayout;
    list->setSpacing(0);
    auto* headerRow = new QHBoxLayout;
    // Side margins as wide as the grid's frame line up the header sections with the columns inside
    // that frame.
    headerRow->setContentsMargins(frame, 0, frame, 0);
    headerRow->addWidget(ColumnHeader);
    list->addLayout(headerRow);
    list->addWidget(DrawGrid);
    layout->addLayout(list);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TOpeningsDlg::HelpBtnClick);
    connect(ColumnHeader, &QHeaderView::sectionClicked, this,
            &TOpeningsDlg::ColumnHeaderSectionClick);
    // Resizing a section from within ColumnHeaderSectionTrack() emits this signal again; the flag
    // stops that recursion. The connection is made after the initial widths are set, so
    // SetGridColumns() is called directly below.
    connect(ColumnHeader, &QHeaderView::sectionResized, this, [this] {
        if (!tracking) ColumnHeaderSectionTrack();
    });
    connect(DrawGrid, &QTableView::doubleClicked, this, &TOpeningsDlg::DrawGridDblClick);
    SetGridColumns();
    ApplyDialogLanguage(this);
}

int TOpeningsDlg::GridWidth() const {
    return DrawGrid->width() - 2 * DrawGrid->frameWidth();
}

// The moves column gives up the scroll bar's room: sections of 38, 200 and 239 make columns of 38,
// 200 and 223. A moves section narrower than that room gives a column of 0.
void TOpeningsDlg::SetGridColumns() {
    DrawGrid->setColumnWidth(0, ColumnHeader->sectionSize(0));
    DrawGrid->setColumnWidth(1, ColumnHeader->sectionSize(1));
    DrawGrid->setColumnWidth(2, std::max(ColumnHeader->sectionSize(2) - ScrollBarRoom, 0));
}

void TOpeningsDlg::ColumnHeaderSectionClick(int section) {
    SortList(section);
    DrawGrid->viewport()->update();
}

// Works on the sizes the header has just taken, writes back only those the rules change, and then
// copies the result to the grid.
void TOpeningsDlg::ColumnHeaderSectionTrack() {
    const std::array<int, 3> widths = TrackedSectionWidths(
        {ColumnHeader->sectionSize(0), ColumnHeader->sectionSize(1), ColumnHeader->sectionSize(2)},
        GridWidth());
    tracking = true;
    for (int section = 0; section < OpeningsIndex::ColumnCount; ++section)
        if (ColumnHeader->sectionSize(section) != widths[section])
            ColumnHeader->resizeSection(section, widths[section]);
    tracking = false;
    SetGridColumns();
}

// The old sort column is read before the index is sorted, to tell a change of column from a
// repeated click. Only a change scrolls, bringing the current row, or row 0 if there is none, into
// view at the sorted column.
void TOpeningsDlg::SortList(int column) {
    const int before = Index.SortColumn();
    Index.SortList(column);
    model->Refresh();
    if (column >= 0 && column != before && Index.Count() > 0)
        DrawGrid->scrollTo(model->index(std::max(CurrentRow(), 0), column));
}

void TOpeningsDlg::DrawGridKeyPress(char32_t key) {
    if (Index.KeyPress(key)) DrawGridSearch();
}

// Without a match the current row stays. With one, the column is kept so that the grid does not
// jump sideways; a missing current cell has column -1, which becomes 0.
void TOpeningsDlg::DrawGridSearch() {
    const std::optional<int> row = Index.SearchRow();
    if (!row) return;
    const int column = std::max(DrawGrid->currentIndex().column(), 0);
    DrawGrid->setCurrentIndex(model->index(*row, column));
    DrawGrid->scrollTo(DrawGrid->currentIndex());
}

void TOpeningsDlg::DrawGridDblClick() {
    accept();
}

void TOpeningsDlg::HelpBtnClick() {
    emit HelpRequested(property("HelpContext").toInt());
}

int TOpeningsDlg::CurrentRow() const {
    const QModelIndex current = DrawGrid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// The result is set first because FormHide() reads it. The choice is stored before
// QDialog::done(), which emits the finished signals, so their receivers already find the new
// ChosenMoves().
void TOpeningsDlg::done(int result) {
    setResult(result);
    FormHide();
    QDialog::done(result);
}

void TOpeningsDlg::FormShow() {
    DrawGrid->setFocus();
}

// A cancelled dialog keeps the moves from an earlier OK.
void TOpeningsDlg::FormHide() {
    if (result() != QDialog::Rejected) chosenMoves = Index.MovesOfRow(CurrentRow());
}

void TOpeningsDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Returning true consumes the key. Backspace is tested first because its text is not printable and
// would otherwise be passed on to the grid below.
bool TOpeningsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched != DrawGrid || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace) {
        DrawGridKeyPress(OpeningsIndex::Backspace);
        return true;
    }
    // Typed characters belong to the search, never to the grid's own.
    const QString text = key->text();
    // Arrow keys, Enter and Escape have no printable text, and Ctrl or Alt combinations are
    // commands, so these all keep their usual effect.
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QDialog::eventFilter(watched, event);
    for (char32_t c : text.toUcs4()) DrawGridKeyPress(c);
    return true;
}

} // namespace velmor
