// The evaluation graph: its drawing, shared with the printed score sheet, and the control.
#include "widgets/evalgraph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace velmor {

namespace {

// Draws a game's evaluations as a filled graph and turns a click on it back into a ply. Drawing
// and hit testing share the same inner rectangle and interval count, so a click finds the point
// that was painted there. The widget only stores the series and the marked ply and asks for a
// repaint; the drawing function does the rest from its arguments.
const QColor Background(255, 255, 255);
const QColor WhiteArea(200, 200, 200);
const QColor BlackArea(64, 64, 64);
const QColor ZeroLine(128, 128, 128);
const QColor Curve(0, 0, 0);
const QColor Mark(220, 0, 0);

// The number of intervals between the points: one per ply, at least one.
int Intervals(const TEvaluationSeries& series) {
    // The minimum of one keeps the divisions by this count valid for an empty series.
    return std::max(static_cast<int>(series.Plies.size()), 1);
}

double PointX(const QRect& inner, const TEvaluationSeries& series, int point) {
    return inner.left() + static_cast<double>(point) * inner.width() / Intervals(series);
}

double ZeroY(const QRect& inner) {
    return inner.top() + inner.height() / 2.0;
}

double ValueY(const QRect& inner, double clipped) {
    // Screen y grows downwards, so a positive value is subtracted. A value at the ceiling reaches
    // the top edge, and half the ceiling lies a quarter of the height below it.
    return ZeroY(inner) - clipped / EvaluationCeiling * (inner.height() / 2.0);
}

// The inside of the frame.
QRect Inner(const QRect& rect, int penWidth) {
    // A rectangle 100 pixels wide from x = 0 with pen 1 leaves 97, from x = 1 to 97.
    return rect.adjusted(penWidth, penWidth, -penWidth - 1, -penWidth - 1);
}

} // namespace

void DrawEvaluationGraph(QPainter& painter, const QRect& rect, const TEvaluationSeries& series,
                         std::optional<int> markedPly, int penWidth) {
    // The painter belongs to the caller, so its pen, brush and clip are put back at the end.
    painter.save();
    // 1. The frame and its ground.
    painter.fillRect(rect, Background);
    painter.setPen(QPen(ZeroLine, penWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    const QRect inner = Inner(rect, penWidth);
    painter.setClipRect(inner);
    // 2. The evaluations as points; the start position stands at zero until the first one.
    QPolygonF line;
    for (size_t i = 0; i < series.Plies.size(); ++i) {
        if (!series.Plies[i]) continue;
        const int point = static_cast<int>(i) + 1;
        const double y = ValueY(inner, TEvaluationSeries::Clipped(*series.Plies[i]));
        // The line leaves zero one point before the first evaluation: if index 4 is the first one
        // filled, it starts at point 4 and reaches the value at point 5.
        if (line.isEmpty()) line << QPointF(PointX(inner, series, point - 1), ZeroY(inner));
        line << QPointF(PointX(inner, series, point), y);
    }
    // 3. The area between zero and the line: light where White is ahead, dark for Black.
    if (!line.isEmpty()) {
        QPolygonF area = line;
        // Dropping to zero at both ends closes the polygon, so the fill lies between the curve and
        // the zero line.
        area << QPointF(line.back().x(), ZeroY(inner)) << QPointF(line.front().x(), ZeroY(inner));
        QPainterPath path;
        path.addPolygon(area);
        // Both halves are cut at this one rounded row, so they meet without a gap or an overlap.
        const int zero = static_cast<int>(std::lround(ZeroY(inner)));
        // The curve may cross zero, so the one area is intersected with the upper half here and
        // the lower half below to give each its own colour.
        painter.fillPath(path.intersected([&] {
            QPainterPath upper;
            upper.addRect(QRectF(inner.left(), inner.top(), inner.width() + 1, zero - inner.top()));
            return upper;
        }()),
                         WhiteArea);
        painter.fillPath(path.intersected([&] {
            QPainterPath lower;
            lower.addRect(QRectF(inner.left(), zero, inner.width() + 1, inner.bottom() - zero + 1));
            return lower;
        }()),
                         BlackArea);
    }
    // 4. The line through zero, then the evaluations' line over it.
    painter.setPen(QPen(ZeroLine, penWidth));
    painter.drawLine(QPointF(inner.left(), ZeroY(inner)), QPointF(inner.right() + 1, ZeroY(inner)));
    if (line.size() > 1) {
        painter.setPen(QPen(Curve, penWidth));
        painter.drawPolyline(line);
    }
    // 5. The ply shown.
    if (markedPly) {
        // With FirstPly 11, ply 13 is point 3 and ply 10 is the start position, point 0. Plies
        // outside the series are marked at the nearest edge.
        const int point = std::clamp(*markedPly - series.FirstPly + 1, 0, Intervals(series));
        const double x = PointX(inner, series, point);
        painter.setPen(QPen(Mark, penWidth));
        painter.drawLine(QPointF(x, inner.top()), QPointF(x, inner.bottom() + 1));
    }
    painter.restore();
}

int EvaluationGraphPly(const QRect& rect, const TEvaluationSeries& series, int x) {
    // The pen width of 1 must match the one paintEvent draws with by default, or clicks would be
    // measured from another left edge.
    const QRect inner = Inner(rect, 1);
    const double step = static_cast<double>(inner.width()) / Intervals(series);
    // Rounding picks the nearest point: with steps of 10 pixels, 26 pixels from the left is point
    // 3, which is FirstPly + 2.
    const int point = static_cast<int>(std::lround((x - inner.left()) / step));
    // The limit is the ply count, not the interval count, so an empty series yields only the start
    // position.
    return series.FirstPly - 1 + std::clamp(point, 0, static_cast<int>(series.Plies.size()));
}

TEvalGraph::TEvalGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EvalGraph"));
    setCursor(Qt::PointingHandCursor);
    // Qt then skips clearing the background, so painting must cover the whole widget; the graph's
    // ground fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TEvalGraph::SetSeries(TEvaluationSeries value, int ply) {
    series = std::move(value);
    currentPly = ply;
    // This asks the member, since the parameter has been moved from.
    hasEvaluations = series.Any();
    ++seriesChanges;
    update();
}

void TEvalGraph::SetMarkedPly(int ply) {
    if (ply == currentPly) return;
    currentPly = ply;
    update();
}

void TEvalGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawEvaluationGraph(painter, rect(), series, currentPly);
}

void TEvalGraph::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        OnPlyClick)
        OnPlyClick(EvaluationGraphPly(rect(), series, static_cast<int>(event->position().x())));
    QWidget::mouseReleaseEvent(event);
}

} // namespace velmor
