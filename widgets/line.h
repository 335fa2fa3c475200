// TLine: a control that draws one straight line between two of its client points, with an
// optional arrowhead at the stop end; the board marks the last move with it.
#pragma once

#include "widgets/controlevents.h"

#include <QBrush>
#include <QPen>
#include <QWidget>

namespace velmor {

class TLine : public QWidget, public TControlEvents {
    Q_OBJECT

public:
    explicit TLine(QWidget* parent = nullptr);

    // Arrowhead size in pixels; 0 or less draws none.
    int ArrowHead() const { return arrowHead; }
    void SetArrowHead(int size);
    // The line owns its pen and brush; setting them copies the given ones in.
    const QBrush& Brush() const { return brush; }
    void SetBrush(const QBrush& value);
    const QPen& Pen() const { return pen; }
    void SetPen(const QPen& value);
    int StartX() const { return startX; }
    void SetStartX(int value);
    int StartY() const { return startY; }
    void SetStartY(int value);
    int StopX() const { return stopX; }
    void SetStopX(int value);
    int StopY() const { return stopY; }
    void SetStopY(int value);

    int Tag = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void StoreAndRepaint(int& field, int value);

    int arrowHead = 8;
    QBrush brush{Qt::white};
    QPen pen{Qt::black, 1};
    int startX = 5;
    int startY = 5;
    int stopX = 45;
    int stopY = 45;
};

} // namespace velmor
