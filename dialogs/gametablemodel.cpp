// The game table: filter and sort work on indexes into the rows; the texts are made per
// cell when drawn.
#include "dialogs/gametablemodel.h"

#include "settings/messages.h"

namespace velmor {

// Shows library rows through shown, a list of indexes into table. SetTable, SetFilter and sort
// each change one input and let Reorder rebuild shown from the table, the filter and the sort
// column. They do so inside a model reset, because a view's old indexes no longer fit the new
// rows. The filter and the sort order carry over to a new table.
TGameTableModel::TGameTableModel(QObject* parent) : QAbstractTableModel(parent) {
    SetHeaders(1140);
}

// Empty captions are added until index lcPly exists, so a message with fewer parts still leaves a
// header for the ply column.
void TGameTableModel::SetHeaders(int message) {
    headers = QString::fromStdString(MessageTextFormatted(message)).split(QLatin1Char('|'));
    while (headers.size() <= lcPly) headers.push_back(QString());
}

void TGameTableModel::SetTable(TLibraryTable newTable) {
    beginResetModel();
    table = std::move(newTable);
    // A position file's columns hold what its lines say.
    SetHeaders(table.HoldsPositions() ? 1173 : 1140);
    shown.clear();
    Reorder();
    endResetModel();
}

void TGameTableModel::SetFilter(const QString& text) {
    beginResetModel();
    filter = text.toStdString();
    Reorder();
    endResetModel();
}

void TGameTableModel::Reorder() {
    shown = table.Filter(filter);
    // Ascending numbers are the order the filtered rows are taken to have already, so that case
    // skips the sort.
    if (sortColumn != lcNumber || !ascending) table.Sort(shown, sortColumn, ascending);
}

bool TGameTableModel::RowAt(int row, TLibraryRow& at) const {
    if (row < 0 || static_cast<size_t>(row) >= shown.size()) return false;
    at = table.Row(shown[static_cast<size_t>(row)]);
    return true;
}

// Compares the game's own number, not the index in shown, and walks the shown rows one by one, so
// the time grows with their count.
int TGameTableModel::RowOfGame(size_t game) const {
    for (size_t i = 0; i < shown.size(); ++i)
        if (table.Row(shown[i]).Game == game) return static_cast<int>(i);
    return -1;
}

int TGameTableModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(shown.size());
}

int TGameTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return table.HasPly() ? lcPly + 1 : LibraryColumns;
}

QVariant TGameTableModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || static_cast<size_t>(index.row()) >= shown.size()) return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(
            table.Cell(shown[static_cast<size_t>(index.row())], index.column()));
    if (role == Qt::TextAlignmentRole) {
        const int column = index.column();
        if (column == lcNumber || column == lcMoves || column == lcPly)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant TGameTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    if (section < 0 || section >= headers.size()) return {};
    return headers[section];
}

void TGameTableModel::sort(int column, Qt::SortOrder order) {
    // Column -1, Qt's way of saying no sort column, leaves the present order alone.
    if (column < 0 || column >= columnCount()) return;
    beginResetModel();
    sortColumn = column;
    ascending = order == Qt::AscendingOrder;
    // Every sort starts from the games' order, so that ties always stand as in the file.
    Reorder();
    endResetModel();
}

} // namespace velmor
