// TSelectDlg: the pick of one game out of a file of many. A PGN library is a sortable table
// with a filter box; other files list their items. Both are model/view, so a library of a
// hundred thousand games opens at once.
#pragma once

#include "game/libraryrows.h"

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class QPushButton;
class QStringListModel;

namespace velmor {

class TGameTableModel;

class TSelectDlg : public QDialog {
    Q_OBJECT

public:
    explicit TSelectDlg(QWidget* parent = nullptr);

    // Fills the list with the items and selects the first.
    void SetItems(const std::vector<std::string>& items);
    // Fills the table with the rows (a position search's with their plies) and selects the
    // first.
    void SetTable(TLibraryTable table);
    // The selected game (0-based, as the library loads it), -1 when none.
    int Selected() const;
    // The ply of the selected row of a position search, -1 when none.
    int SelectedPly() const;
    // Selects the row of the game (0-based, as the library loads it) when it is shown.
    void Select(int index);

    int HelpContext = 5000;
    QLabel* Heading = nullptr;
    QLabel* FilterLabel = nullptr;
    QLineEdit* FilterEdit = nullptr;
    QTableView* ListBox1 = nullptr;
    QCheckBox* KeepBox = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SelectRow(int row);

    QStringListModel* SelectList = nullptr;
    TGameTableModel* GameTable = nullptr;
    bool tabular = false;
};

} // namespace velmor
