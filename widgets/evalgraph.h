// TEvalGraph: the evaluation of the game drawn over its plies under the moves list, White's
// advantage upwards, Black's downwards, with the ply shown marked; a click names the ply whose
// position to show. The drawing itself is a plain function, so the printed score sheet draws
// the same graph.
#pragma once

#include "game/evaluations.h"

#include <QWidget>
#include <functional>
#include <optional>

class QPainter;

namespace velmor {

// Draws the graph into the rectangle: a frame, the line through zero, the area between it
// and the evaluations (light for White, dark for Black), the evaluations' line and, when
// given, the mark of a ply. Point 0 is the start position, point i the position after the
// series' i-th ply; plies without an evaluation are bridged. penWidth scales the lines for
// a printer's resolution.
void DrawEvaluationGraph(QPainter& painter, const QRect& rect, const TEvaluationSeries& series,
                         std::optional<int> markedPly, int penWidth = 1);
// The ply whose position lies nearest x: FirstPly - 1 for the start position.
int EvaluationGraphPly(const QRect& rect, const TEvaluationSeries& series, int x);

class TEvalGraph : public QWidget {
    Q_OBJECT

public:
    explicit TEvalGraph(QWidget* parent = nullptr);

    // The height it takes under the moves list, and the least it is shown with.
    static constexpr int GraphHeight = 64;
    static constexpr int LeastHeight = 32;

    // The game's series and the ply last made (FirstPly - 1 at the start).
    void SetSeries(TEvaluationSeries series, int currentPly);
    const TEvaluationSeries& Series() const { return series; }
    // How often the series was given, so a walk through the record can be told from a
    // change of the evaluations.
    int SeriesChanges() const { return seriesChanges; }
    // Walking the record moves the mark only.
    void SetMarkedPly(int ply);
    int MarkedPly() const { return currentPly; }
    // Something to draw: the game has evaluations.
    bool HasEvaluations() const { return hasEvaluations; }

    // A left click: the ply whose position to show.
    std::function<void(int ply)> OnPlyClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TEvaluationSeries series;
    int currentPly = -1;
    bool hasEvaluations = false;
    int seriesChanges = 0;
};

} // namespace velmor
