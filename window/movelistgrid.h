// The moves list: a three-column grid (move number, White's ply, Black's ply) over the game
// tree. The main line runs in move pairs; variations stand in shaded rows under the move they
// replace, comments in rows across the grid. The cell of the ply to be played next on the
// line shown is selected, and the move made last is drawn bold.
#pragma once

#include "notation/gamerecord.h"
#include "notation/movelistrows.h"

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

    // The rows again from the record (a move was made, taken back, the tree or the notation
    // changed, or the game ended).
    void Refresh();
    const std::vector<TMoveListRow>& Rows() const { return rows; }
    // The cell a grid cell shows; null for the move numbers and for comment rows other than
    // those before the first move, which stand for the start position.
    const TMoveListCell* Cell(int row, int column) const;
    bool FixedPitch = false;

private:
    const GameRecord& record;
    std::vector<TMoveListRow> rows;
};

class TMoveListGrid : public QTableView {
    Q_OBJECT

public:
    TMoveListGrid(const GameRecord& record, QWidget* parent);

    int RowCount() const { return model->rowCount(); }
    // The rows follow the tree; a new game starts over with one.
    void SetRowCount(int rows);
    // Selects the cell of the ply after CurrentPly on the line shown.
    void FocusGrid();
    void Refresh();
    // The text of a cell as drawn.
    QString CellText(int row, int column) const;
    // The tree node a cell shows, and whether a click may take it.
    const TMoveListCell* Cell(int row, int column) const { return model->Cell(row, column); }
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
    // Comment rows span the grid.
    void ApplySpans();

    const GameRecord& record;
    TMoveListModel* model;
};

} // namespace velmor
