// TLine: property changes and painting.
#include "widgets/line.h"

#include "widgets/arrowhead.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmor {

// Paints a line with an arrowhead and passes mouse events on to the assigned handlers. Setters
// store a value and request a repaint, and paintEvent reads all the fields afresh. Mouse tracking
// is on so that moves are reported with no button held.
TLine::TLine(QWidget* parent) : QWidget(parent) {
    resize(50, 50);
    setMouseTracking(true);
}

void TLine::SetArrowHead(int size) {
    StoreAndRepaint(arrowHead, size);
}

void TLine::SetBrush(const QBrush& value) {
    // Unlike the number setters, this repaints even when the value is unchanged.
    brush = value;
    update();
}

void TLine::SetPen(const QPen& value) {
    pen = value;
    update();
}

void TLine::SetStartX(int value) {
    StoreAndRepaint(startX, value);
}
void TLine::SetStartY(int value) {
    StoreAndRepaint(startY, value);
}
void TLine::SetStopX(int value) {
    StoreAndRepaint(stopX, value);
}
void TLine::SetStopY(int value) {
    StoreAndRepaint(stopY, value);
}

void TLine::StoreAndRepaint(int& field, int value) {
    if (value == field) return;
    field = value;
    // update() only schedules painting, so setting all four coordinates in a row normally costs
    // one repaint.
    update();
}

void TLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Smoothed, through pixel centres, so a thin line covers whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, true);
    // With antialiasing, whole coordinates fall on pixel edges, and a one-pixel line would smear
    // over two rows at half strength.
    painter.translate(0.5, 0.5);
    painter.setPen(pen);
    painter.setBrush(brush);
    // 1. The line itself.
    QPoint start(startX, startY), stop(stopX, stopY);
    painter.drawLine(start, stop);
    // 2. The head over its end.
    if (auto head = ArrowHeadPoints(start, stop, arrowHead))
        painter.drawPolygon(head->data(), int(head->size()));
}

void TLine::mousePressEvent(QMouseEvent* event) {
    // The base class is not called, so the event stays accepted and does not travel on to the
    // parent.
    FireMouseDown(this, event);
}

void TLine::mouseReleaseEvent(QMouseEvent* event) {
    FireMouseUp(this, event);
}

void TLine::mouseMoveEvent(QMouseEvent* event) {
    FireMouseMove(this, event);
}

} // namespace velmor
