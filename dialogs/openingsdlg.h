// TOpeningsDlg: the list of named openings, sortable by code, name or moves, with a
// type-ahead search; closed with OK it holds the moves of the opening chosen.
#pragma once

#include "notation/openings.h"

#include <QDialog>
#include <array>
#include <string>

class QHeaderView;
class QLabel;
class QPushButton;
class QTableView;

namespace velmor {

class TOpeningsGridModel;

// The header sections after one was dragged, for a grid of the given width: the code and
// name sections keep at least 16 pixels for the moves section, which takes exactly the rest.
std::array<int, 3> TrackedSectionWidths(std::array<int, 3> widths, int gridWidth);

class TOpeningsDlg : public QDialog {
    Q_OBJECT

public:
    // The list's rows are rowHeight pixels high (the move list's row height). The openings
    // are read here, once; a missing file gives an empty list.
    explicit TOpeningsDlg(int rowHeight, QWidget* parent = nullptr);

    // The sorted lines read, for classifying games without reading the file again.
    const std::vector<std::string>& Lines() const { return Index.Lines(); }
    // The moves field of the line chosen when the dialog was last closed with OK.
    const std::string& ChosenMoves() const { return chosenMoves; }

    void ColumnHeaderSectionClick(int section);
    void ColumnHeaderSectionTrack();
    void SortList(int column);
    void DrawGridKeyPress(char32_t key);
    void DrawGridSearch();
    void DrawGridDblClick();
    void HelpBtnClick();

    // The row the grid shows as current; -1 when there is none.
    int CurrentRow() const;

    OpeningsIndex Index;
    QLabel* Heading = nullptr;
    QHeaderView* ColumnHeader = nullptr;
    QTableView* DrawGrid = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

signals:
    // Help was asked for: the window shows this topic of its help pages.
    void HelpRequested(int topic);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void FormHide();
    // The width the three sections share: the grid's inside, scroll bar included.
    int GridWidth() const;
    void SetGridColumns();

    TOpeningsGridModel* model = nullptr;
    std::string chosenMoves;
    bool tracking = false;
};

} // namespace velmor
