// TOptionsRadioGroup: radio items by index, in columns filled top to bottom.
#include "dialogs/optionsradiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace velmor {

// Keeps radio buttons in a list whose positions double as ids in an exclusive button group, so
// ItemIndex, SetItemIndex and Click share one numbering. Adding an item or changing the columns
// lays out the whole grid again. A new group starts with nothing checked.
TOptionsRadioGroup::TOptionsRadioGroup(const char* name, const QString& caption,
                                       const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(caption, parent), Buttons(new QButtonGroup(this)), Grid(new QGridLayout(this)),
      Columns(std::max(columns, 1)) {
    setObjectName(QString::fromLatin1(name));
    Grid->setVerticalSpacing(2);
    connect(Buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit Click(id);
    });
    for (const QString& item : items) AddItem(item);
}

int TOptionsRadioGroup::ItemIndex() const {
    return Buttons->checkedId();
}

void TOptionsRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < Items.size()) {
        Items[index]->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked item go.
    Buttons->setExclusive(false);
    // These toggles arrive with checked false, so clearing the selection emits no Click.
    for (QRadioButton* item : Items) item->setChecked(false);
    Buttons->setExclusive(true);
}

int TOptionsRadioGroup::Count() const {
    return static_cast<int>(Items.size());
}

void TOptionsRadioGroup::AddItem(const QString& caption) {
    auto* item = new QRadioButton(caption, this);
    Buttons->addButton(item, static_cast<int>(Items.size()));
    Items.append(item);
    Arrange();
}

void TOptionsRadioGroup::SetColumns(int columns) {
    Columns = std::max(columns, 1);
    Arrange();
}

QRadioButton* TOptionsRadioGroup::Item(int index) const {
    return index >= 0 && index < Items.size() ? Items[index] : nullptr;
}

void TOptionsRadioGroup::Arrange() {
    // Growth can move earlier items: in two columns, item 1 goes from row 0, column 1 to row 1,
    // column 0 when a third item arrives.
    for (QRadioButton* item : Items) Grid->removeWidget(item);
    const int count = static_cast<int>(Items.size());
    // Rounds up: 5 items in 2 columns give 3 rows. With no items rows is 0, but the loop that
    // divides by it never runs.
    const int rows = (count + Columns - 1) / Columns;
    for (int i = 0; i < count; ++i) Grid->addWidget(Items[i], i % rows, i / rows);
}

} // namespace velmor
