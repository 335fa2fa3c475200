// The Select Game dialog.
#include "dialogs/selectdlg.h"

#include "dialogs/dialogbuttons.h"
#include "dialogs/dialoglanguage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QVBoxLayout>

namespace velmor {

TSelectDlg::TSelectDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SelectDlg"));
    setWindowTitle(QStringLiteral("Select Game"));
    setProperty("HelpContext", 5000);
    Heading = new QLabel(
        QStringLiteral("This file is a library of games. Select the game you wish to open:"), this);
    Heading->setObjectName(QStringLiteral("Heading"));
    Heading->setWordWrap(true);
    SelectList = new QStringListModel(this);
    ListBox1 = new QListView(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setModel(SelectList);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one height let the view lay out thousands of items without measuring each.
    ListBox1->setUniformItemSizes(true);
    KeepBox = new QCheckBox(QStringLiteral("Keep library in memory"), this);
    KeepBox->setObjectName(QStringLiteral("KeepBox"));
    const TDialogButtons row = MakeDialogButtons(*this);
    OKBtn = row.OK;
    CancelBtn = row.Cancel;
    HelpBtn = row.Help;
    // The check box at the left of the buttons' row.
    row.Row->insertWidget(0, KeepBox);
    connect(ListBox1, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Heading);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(row.Row);
    resize(560, 360);
    ApplyDialogLanguage(this);
}

void TSelectDlg::SetItems(const std::vector<std::string>& items) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) texts.push_back(QString::fromStdString(item));
    SelectList->setStringList(texts);
    Select(0);
}

int TSelectDlg::Selected() const {
    const QModelIndex current = ListBox1->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TSelectDlg::Select(int index) {
    if (index < 0 || index >= SelectList->rowCount()) return;
    ListBox1->setCurrentIndex(SelectList->index(index));
}

void TSelectDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ListBox1->setFocus();
}

} // namespace velmor
