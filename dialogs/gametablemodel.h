// The games of a library as a table model. The rows are the library's rows in the order of
// the filter and sort; cells are made only when the view asks for them, so a library of a
// hundred thousand games opens at once.
#pragma once

#include "game/libraryrows.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace velmor {

class TGameTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TGameTableModel(QObject* parent = nullptr);

    // A position search's table has the ply column.
    void SetTable(TLibraryTable table);
    // Keeps the rows the filter matches, in the order last sorted.
    void SetFilter(const QString& filter);
    // The row shown at `row`; false when there is none.
    bool RowAt(int row, TLibraryRow& at) const;
    // Where the game (0-based, as the library loads it) is shown, -1 when filtered out.
    int RowOfGame(size_t game) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void Reorder();
    // The column captions: a message of texts between "|".
    void SetHeaders(int message);

    TLibraryTable table;
    std::vector<size_t> shown;
    std::string filter;
    int sortColumn = lcNumber;
    bool ascending = true;
    QStringList headers;
};

} // namespace velmor
