// TAnalysisLines: the engine's best lines while it analyses, one row each with its value,
// depth and moves; each row has a name of its own for screen readers, and a click on a row
// names the line to play.
#pragma once

#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace velmor {

// One row: what it shows and what a screen reader says for it.
struct TLineRow {
    std::string Text;
    std::string Spoken;
    friend bool operator==(const TLineRow&, const TLineRow&) = default;
};

class TAnalysisLines : public QListWidget {
    Q_OBJECT

public:
    explicit TAnalysisLines(QWidget* parent = nullptr);

    // The rows as they stand; rows that did not change are left alone, so a reader and the
    // selection keep their place while the engine deepens its lines.
    void SetRows(const std::vector<TLineRow>& rows);
    int RowCount() const { return count(); }

    // A left click on a row: its number from 0.
    std::function<void(int row)> OnLineClick;
};

} // namespace velmor
