// TSelectDlg: the pick of one game out of a file of many. The list is a model/view list, so a
// library of thousands of games opens at once.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListView;
class QPushButton;
class QStringListModel;

namespace velmor {

class TSelectDlg : public QDialog {
    Q_OBJECT

public:
    explicit TSelectDlg(QWidget* parent = nullptr);

    // Fills the list with the items and selects the first.
    void SetItems(const std::vector<std::string>& items);
    // The selected item (0-based), -1 when none.
    int Selected() const;
    void Select(int index);

    int HelpContext = 5000;
    QLabel* Heading = nullptr;
    QListView* ListBox1 = nullptr;
    QCheckBox* KeepBox = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStringListModel* SelectList = nullptr;
};

} // namespace velmor
