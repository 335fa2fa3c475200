// TOptionsRadioGroup: a captioned group of radio items chosen by index, laid out in columns.
// The items are direct children of the group, so a language file can caption them in order.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace velmor {

class TOptionsRadioGroup : public QGroupBox {
    Q_OBJECT

public:
    TOptionsRadioGroup(const char* name, const QString& caption, const QStringList& items,
                       QWidget* parent, int columns = 1);

    // The index of the checked item, -1 when none is.
    int ItemIndex() const;
    // Checks that item; an index outside the items checks none.
    void SetItemIndex(int index);
    int Count() const;
    void AddItem(const QString& caption);
    void SetColumns(int columns);
    QRadioButton* Item(int index) const;

signals:
    // An item was checked, by the user or by SetItemIndex.
    void Click(int index);

private:
    void Arrange();

    QButtonGroup* Buttons;
    QGridLayout* Grid;
    QList<QRadioButton*> Items;
    int Columns;
};

} // namespace velmor
