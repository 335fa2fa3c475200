// The moves list: a three-column grid (move number, White's ply, Black's ply) over the game
// record, with the cell of the ply to be played next selected.
#pragma once

#include "notation/gamerecord.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

namespace velmor {

class TMoveListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TMoveListModel(const GameRecord& record, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void SetRowCount(int rows);
    // The cells' texts changed (a move was made, taken back or the game ended).
    void Refresh();
    bool FixedPitch = false;

private:
    const GameRecord& record;
    int rows = 1;
};

class TMoveListGrid : public QTableView {
    Q_OBJECT

public:
    TMoveListGrid(const GameRecord& record, QWidget* parent);

    int RowCount() const { return model->rowCount(); }
    void SetRowCount(int rows);
    // Selects the cell of the ply after CurrentPly, growing the grid to reach it.
    void FocusGrid();
    void Refresh() { model->Refresh(); }
    // The text of a cell as drawn.
    QString CellText(int row, int column) const;
    void SetFixedPitch(bool fixed);
    // The mouse was released over the cell (row, column); -1 off the cells.
    std::function<void(int row, int column)> OnMouseUp;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Only a grid that holds the keyboard focus tells a screen reader its cell is focused;
    // otherwise every move would pull the reader away from the board.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const GameRecord& record;
    TMoveListModel* model;
};

} // namespace velmor
