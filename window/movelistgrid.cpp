// The moves list model and view.
#include "window/movelistgrid.h"

#include "notation/notationsettings.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace velmor {

namespace {

// Cells are drawn 3 pixels in from the left; a ply too wide for that loses its leading
// blanks and stands right-aligned, or from the left edge when it is wider than the cell.
class TMoveCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style draws background, selection and focus with the text emptied out, and the text is
    // then painted by hand on top, because the style's own drawing would not follow the placement
    // rule for wide plies.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem background(option);
        initStyleOption(&background, index);
        QString text = background.text;
        background.text.clear();
        const QWidget* view = option.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

        const QRect cell = option.rect;
        // Measured with the font initStyleOption took from the model's FontRole, so the bold move
        // is measured as wide as it is drawn.
        const QFontMetrics metrics(background.font);
        int left = cell.left() + 3;
        const bool note = index.data(Qt::UserRole).toBool();
        // In a cell 60 pixels wide, a text over 57 is trimmed. If 50 pixels remain, it starts 50
        // from the right edge; if 65 remain, it starts at the left edge and loses its end. Move
        // numbers and comments keep the 3 pixel indent.
        if (!note && index.column() > 0 && metrics.horizontalAdvance(text) > cell.width() - 3) {
            text = text.trimmed();
            const int width = metrics.horizontalAdvance(text);
            left = width <= cell.width() ? cell.right() + 1 - width : cell.left();
        }
        // QRect::right() is the last pixel inside the rectangle, hence the + 1 to get the full
        // width.
        const QRect area(left, cell.top() + 1, cell.right() + 1 - left, cell.height() - 1);
        if (note) text = metrics.elidedText(text, Qt::ElideRight, area.width());
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(background.font);
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }
};

// Refresh reports only rows that differ here, so a field that affects what data() returns has to
// be compared too, or the view keeps showing the old cell.
bool SameCell(const TMoveListCell& a, const TMoveListCell& b) {
    return a.Id == b.Id && a.Ply == b.Ply && a.Text == b.Text && a.Spoken == b.Spoken &&
           a.Depth == b.Depth && a.Shown == b.Shown && a.Current == b.Current &&
           a.AfterMainLine == b.AfterMainLine && a.StartPosition == b.StartPosition;
}

bool SameRow(const TMoveListRow& a, const TMoveListRow& b) {
    return a.Depth == b.Depth && a.Note == b.Note && a.NoteText == b.NoteText &&
           a.Number == b.Number && SameCell(a.Cells[0], b.Cells[0]) &&
           SameCell(a.Cells[1], b.Cells[1]);
}

// Each level of variation a shade darker than the one it branches from.
QColor VariationShade(int depth) {
    // The last value is the opacity: 28 at depth 1, 56 at depth 2, and 112 from depth 4 on, where
    // deeper levels look alike.
    return QColor(96, 96, 128, std::min(depth, 4) * 28);
}

} // namespace

// The record is held by reference and has to outlive the model. These first rows use standard
// notation; the notation setting and FixedPitch count from the first Refresh.
TMoveListModel::TMoveListModel(const GameRecord& record, QObject* parent)
    : QAbstractTableModel(parent), record(record), rows(MoveListRows(record, nmStandard, false)) {}

int TMoveListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int TMoveListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

const TMoveListCell* TMoveListModel::Cell(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column > 2) return nullptr;
    // A comment row spans the grid, so a click anywhere on it names its first column.
    if (rows[row].Note) return rows[row].Cells[0].StartPosition ? &rows[row].Cells[0] : nullptr;
    if (column == 0) return nullptr;
    // Column 0 holds the number, so columns 1 and 2 map to Cells[0] and Cells[1].
    return &rows[row].Cells[column - 1];
}

QVariant TMoveListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const TMoveListRow& row = rows[index.row()];
    // Null in the number column and on most comment rows, so each case below deals with those
    // before it follows the pointer.
    const TMoveListCell* cell = Cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (row.Note) return index.column() == 0 ? QString::fromStdString(row.NoteText) : QString();
        if (index.column() == 0) return QString::fromStdString(row.Number);
        return QString::fromStdString(cell->Text);
    case Qt::AccessibleTextRole:
        if (row.Note) return QString::fromStdString(MessageTextFormatted(1153, row.NoteText));
        // A cell without spoken text falls back to the text drawn.
        if (index.column() == 0 || cell->Spoken.empty()) return data(index, Qt::DisplayRole);
        if (cell->Depth > 0)
            return QString::fromStdString(MessageTextFormatted(1152, cell->Depth, cell->Spoken));
        return QString::fromStdString(cell->Spoken);
    case Qt::FontRole:
        // Only italic and bold are set on this font; the delegate fills in family and size from
        // the view's font.
        if (row.Note || (cell && cell->Current)) {
            QFont font;
            font.setItalic(row.Note);
            font.setBold(!row.Note);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        if (row.Depth > 0) return VariationShade(row.Depth);
        return {};
    case Qt::TextAlignmentRole: return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    // Tells the delegate to shorten a comment with an ellipsis instead of right-aligning it.
    case Qt::UserRole: return row.Note;
    default: return {};
    }
}

Qt::ItemFlags TMoveListModel::flags(const QModelIndex& index) const {
    const TMoveListCell* cell = Cell(index.row(), index.column());
    if (cell && cell->Selectable()) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled;
}

void TMoveListModel::Refresh() {
    // Built beside the old rows, since finding the changed range needs both.
    std::vector<TMoveListRow> fresh =
        MoveListRows(record, NotationOf(SettingsRecord.Notation), FixedPitch);
    const int before = rowCount();
    const int after = static_cast<int>(fresh.size());
    // Only the rows that changed are told, so a view repaints no more than it must.
    int first = 0;
    // Rows are compared by position. If two rows come in at row 4 of a ten-row list, the insertion
    // is reported at the end, as rows 10 and 11, and the shifted rows from 4 to 9 count as
    // changed.
    int last = std::min(before, after) - 1;
    while (first <= last && SameRow(rows[first], fresh[first])) ++first;
    while (last >= first && SameRow(rows[last], fresh[last])) --last;
    if (after > before) {
        // The rows are swapped between the begin and end calls, so that rowCount() changes exactly
        // when the view expects it.
        beginInsertRows(QModelIndex(), before, after - 1);
        rows = std::move(fresh);
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        rows = std::move(fresh);
        endRemoveRows();
    } else {
        rows = std::move(fresh);
    }
    // Sent after the swap, because views read the new data in response. When no shared row
    // changed, first has passed last and nothing is sent.
    if (first <= last) emit dataChanged(index(first, 0), index(last, 2));
}

TMoveListGrid::TMoveListGrid(const GameRecord& record, QWidget* parent)
    : QTableView(parent), record(record), model(new TMoveListModel(record, this)) {
    setObjectName(QStringLiteral("DrawGrid"));
    setModel(model);
    setItemDelegate(new TMoveCellDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setShowGrid(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
}

void TMoveListGrid::SetRowCount(int) {
    // The count passed in is ignored; the number of rows follows from the record.
    Refresh();
}

void TMoveListGrid::Refresh() {
    // The model goes first, as the spans are set from its new rows.
    model->Refresh();
    ApplySpans();
}

void TMoveListGrid::ApplySpans() {
    // Spans belong to row numbers, so an old one would otherwise stay on a row that now holds
    // moves.
    clearSpans();
    const std::vector<TMoveListRow>& rows = model->Rows();
    for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row].Note) setSpan(static_cast<int>(row), 0, 1, 3);
}

void TMoveListGrid::FocusGrid() {
    // The cursor is looked up in the model's rows, so they have to match the record first.
    Refresh();
    const TMoveListCursor cursor = MoveListCursor(record, model->Rows());
    const QModelIndex cell = model->index(cursor.Row, cursor.Column);
    // A screen reader takes the current cell for the focused one, so the list has a current
    // cell only while it holds the focus; otherwise the cell is just selected.
    if (hasFocus()) {
        setCurrentIndex(cell);
    } else {
        selectionModel()->clearCurrentIndex();
        selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    }
    // At the start position the comments before the first move show with it.
    if (record.CurrentPly < record.FirstPly) scrollToTop();
    // Comes after scrollToTop, so the cell ends up visible even if the comments above it fill the
    // view.
    scrollTo(cell);
    viewport()->update();
}

void TMoveListGrid::focusInEvent(QFocusEvent* event) {
    // The selected cell becomes the current one before the view would pick the first.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // NoUpdate moves the current cell without touching the selection.
    if (!selected.isEmpty())
        selectionModel()->setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
    QTableView::focusInEvent(event);
}

void TMoveListGrid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    selectionModel()->clearCurrentIndex();
    // Clearing the current cell leaves the selection as it was.
    for (const QModelIndex& cell : selected)
        selectionModel()->select(cell, QItemSelectionModel::Select);
}

void TMoveListGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The view finishes its own handling before the callback runs. On a comment row indexAt gives
    // column 0, wherever in the span the mouse was.
    QTableView::mouseReleaseEvent(event);
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (OnMouseUp && event->button() == Qt::LeftButton)
        OnMouseUp(cell.isValid() ? cell.row() : -1, cell.isValid() ? cell.column() : -1);
}

QString TMoveListGrid::CellText(int row, int column) const {
    // A position outside the grid gives an invalid index and so an empty string.
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

void TMoveListGrid::SetFixedPitch(bool fixed) {
    // Set before Refresh, which passes it on when it builds the rows.
    model->FixedPitch = fixed;
    Refresh();
}

void TMoveListGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // QTableView's version sends the accessibility focus event and then calls the base one;
    // without focus only the base one runs, so the repainting still happens.
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

} // namespace velmor
