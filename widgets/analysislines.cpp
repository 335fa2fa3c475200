// The analysis lines control.
#include "widgets/analysislines.h"

namespace velmor {

// Keeps one list item per engine line, updating items in place, and hands a clicked item's row
// number to OnLineClick when that is set.
TAnalysisLines::TAnalysisLines(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("AnalysisLines"));
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (OnLineClick) OnLineClick(row(item));
    });
}

// Surplus items go from the end, so item i still stands for rows[i]: from five rows to three,
// items 4 and 3 are deleted.
void TAnalysisLines::SetRows(const std::vector<TLineRow>& rows) {
    while (count() > static_cast<int>(rows.size())) delete takeItem(count() - 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString text = QString::fromStdString(rows[i].Text);
        const QString spoken = QString::fromStdString(rows[i].Spoken);
        QListWidgetItem* shown = item(static_cast<int>(i));
        if (!shown) {
            // Building the item with the list as parent appends it, and since rows 0 to i-1
            // already exist it lands at row i.
            shown = new QListWidgetItem(this);
        } else if (shown->text() == text && shown->data(Qt::AccessibleTextRole) == spoken) {
            continue;
        }
        shown->setText(text);
        shown->setToolTip(text);
        shown->setData(Qt::AccessibleTextRole, spoken);
    }
}

} // namespace velmor
