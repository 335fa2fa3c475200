// The moves list model and view.
#include "control/movelistgrid.h"

#include "game/history.h"
#include "notation/movelist.h"
#include "notation/notationsettings.h"
#include "settings/settingsrecord.h"

#include <QApplication>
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

    // Lets the style draw the cell with its text emptied, which gives background and selection,
    // and then draws the text on top at its own position. Leaving the text in would draw it twice.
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
        const QFontMetrics metrics(option.font);
        int left = cell.left() + 3;
        // Take a cell with left 100 and width 60, so right is 159. A text 58 wide exceeds 57 and
        // is trimmed; if 55 remain, left becomes 160 - 55 = 105 and the text ends at the cell's
        // edge. Column 0 is exempt and keeps its 3 pixels.
        if (index.column() > 0 && metrics.horizontalAdvance(text) > cell.width() - 3) {
            text = text.trimmed();
            const int width = metrics.horizontalAdvance(text);
            left = width <= cell.width() ? cell.right() + 1 - width : cell.left();
        }
        const bool selected = option.state & QStyle::State_Selected;
        // The view uses the same painter for the other cells, so the pen is put back afterwards.
        painter->save();
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(QRect(left, cell.top() + 1, cell.right() + 1 - left, cell.height() - 1),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }
};

} // namespace

// The record is held by reference, not copied, so it must outlive the model.
TMoveListModel::TMoveListModel(const GameRecord& record, QObject* parent)
    : QAbstractTableModel(parent), record(record) {}

// A table has no nested rows, so a valid parent, meaning a cell, has none; columnCount follows the
// same rule.
int TMoveListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows;
}

int TMoveListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

// Texts are made afresh from the record on each request, so nothing here can go stale, but views
// must be told through Refresh. With EndPly at 4, rows 0 to 2 are passed on to MoveListCellText
// and row 3 is empty, as 4 < 6.
QVariant TMoveListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) {
        // Cells past the record stay empty.
        if (record.EndPly < index.row() * 2) return QString();
        return QString::fromStdString(MoveListCellText(record, NotationOf(SettingsRecord.Notation),
                                                       index.row(), index.column(), FixedPitch));
    }
    if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

// Cells that cannot be selected stay enabled, so they are not drawn greyed out.
Qt::ItemFlags TMoveListModel::flags(const QModelIndex& index) const {
    if (GridCellSelectable(record, index.row(), index.column()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled;
}

// Keeps at least one row. The ranges announced to the view are inclusive: growing from 1 to 4
// inserts rows 1 to 3, and shrinking from 4 to 2 removes rows 2 to 3. The count must change
// between the begin and end calls, or the view and model disagree.
void TMoveListModel::SetRowCount(int newRows) {
    newRows = std::max(newRows, 1);
    if (newRows > rows) {
        beginInsertRows(QModelIndex(), rows, newRows - 1);
        rows = newRows;
        endInsertRows();
    } else if (newRows < rows) {
        beginRemoveRows(QModelIndex(), newRows, rows - 1);
        rows = newRows;
        endRemoveRows();
    }
}

// Covers the whole table; as rows never falls below 1, the last index is valid. The row count
// itself is left alone.
void TMoveListModel::Refresh() {
    emit dataChanged(index(0, 0), index(rows - 1, 2));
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

void TMoveListGrid::SetRowCount(int rows) {
    model->SetRowCount(rows);
}

// Grows the grid first, because an index past the last row would be invalid: a cursor in row 5
// needs 6 rows. It never shrinks the grid.
void TMoveListGrid::FocusGrid() {
    const TGridCell cursor = GridCursorCell(record);
    if (model->rowCount() < cursor.Row + 1) model->SetRowCount(cursor.Row + 1);
    model->Refresh();
    const QModelIndex cell = model->index(cursor.Row, cursor.Column);
    // A screen reader takes the current cell for the focused one, so the list has a current
    // cell only while it holds the focus; otherwise the cell is just selected.
    if (hasFocus()) {
        setCurrentIndex(cell);
    } else {
        selectionModel()->clearCurrentIndex();
        selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
    }
    // Selecting a cell without making it current does not scroll, so both branches rely on this
    // call.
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
    // The selection is copied before the current cell is cleared, so that the same cells can be
    // selected again and stay highlighted without focus.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    selectionModel()->clearCurrentIndex();
    // Clearing the current cell leaves the selection as it was.
    for (const QModelIndex& cell : selected)
        selectionModel()->select(cell, QItemSelectionModel::Select);
}

// The base class finishes its own handling before the callback runs. Other buttons are ignored,
// and a release off the cells reports -1 for both row and column.
void TMoveListGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (OnMouseUp && event->button() == Qt::LeftButton)
        OnMouseUp(cell.isValid() ? cell.row() : -1, cell.isValid() ? cell.column() : -1);
}

// A cell outside the grid yields an invalid index and so an empty string.
QString TMoveListGrid::CellText(int row, int column) const {
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

// The flag is read when data builds a text, so the view has to ask for the cells again.
void TMoveListGrid::SetFixedPitch(bool fixed) {
    model->FixedPitch = fixed;
    model->Refresh();
}

// QTableView's version raises the accessibility focus event and then calls the one in
// QAbstractItemView. Without focus that first step is skipped, but the view still keeps track of
// its current cell.
void TMoveListGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

} // namespace velmor
