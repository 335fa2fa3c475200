// The plain controls of the board panel.
#include "board/boardshapes.h"

#include <QMouseEvent>

namespace velmor {

// Paints the board's squares, move cursor, labels and bevels and hands mouse events to the
// handlers the board assigns. Setters store a value and ask for a repaint; paintEvent then draws
// from the stored colours, width and mode. The pen mode picks how the paint combines with the
// pixels already there, which is how highlights work without changing a square's colours.
QPainter::CompositionMode CompositionForPenMode(TPenMode mode) {
    switch (mode) {
    case TPenMode::pmMask: return QPainter::RasterOp_SourceAndDestination;
    case TPenMode::pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case TPenMode::pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case TPenMode::pmCopy: break;
    }
    return QPainter::CompositionMode_Source;
}

TSquareShape::TSquareShape(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TSquareShape::SetBrushColor(const QColor& color) {
    if (color == brushColor) return;
    brushColor = color;
    update();
}

void TSquareShape::SetPen(const QColor& color, int width) {
    if (color == penColor && width == penWidth) return;
    penColor = color;
    penWidth = width;
    update();
}

void TSquareShape::SetPenMode(TPenMode mode) {
    // An unchanged mode costs no repaint.
    if (mode == penMode) return;
    penMode = mode;
    update();
}

void TSquareShape::SetOutline(bool value) {
    outline = value;
    update();
}

void TSquareShape::SetOpaque(bool value) {
    // Only plain colour may skip the erase, as the other modes combine with what lies beneath. The
    // mode is read at the moment of this call.
    setAttribute(Qt::WA_OpaquePaintEvent, value && penMode == TPenMode::pmCopy);
}

void TSquareShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(CompositionForPenMode(penMode));
    if (outline) {
        QPen pen(penColor, std::max(penWidth, 1), Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Keeps the whole stroke inside the widget: at 60 pixels wide with pen 3 the inset is 1,
        // the line runs from 1 to 58 and the stroke covers 0 to 59.
        int inset = std::max(penWidth, 1) / 2;
        painter.drawRoundedRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1), width() / 8,
                                height() / 8);
        return;
    }
    // The frame band and the inside are painted apart, so a masking mode combines each pixel
    // with the screen once.
    int w = std::clamp(penWidth, 0, std::min(width(), height()) / 2);
    // With 60 pixels and a frame of 3, the inside is 54 wide. The clamp stops a wide pen at half
    // the shorter side, so the bands cannot overlap.
    QRect inside = rect().adjusted(w, w, -w, -w);
    painter.fillRect(inside, brushColor);
    if (w > 0) {
        painter.fillRect(QRect(0, 0, width(), w), penColor);
        painter.fillRect(QRect(0, height() - w, width(), w), penColor);
        // The side bands leave out the top and bottom ones; a corner painted twice would be
        // combined twice in a masking mode.
        painter.fillRect(QRect(0, w, w, height() - 2 * w), penColor);
        painter.fillRect(QRect(width() - w, w, w, height() - 2 * w), penColor);
    }
}

void TSquareShape::mousePressEvent(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    if (OnMouseDown) OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TSquareShape::mouseReleaseEvent(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    if (OnMouseUp) OnMouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
}

void TSquareShape::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends a double click in place of the second press, so it is passed on as a press too and
    // quick clicking loses none.
    mousePressEvent(event);
    if (OnDblClick && event->button() == Qt::LeftButton) OnDblClick(this);
}

TBoardLabel::TBoardLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TBoardLabel::mousePressEvent(QMouseEvent* event) {
    // Accepting the event stops Qt from handing the click on to the panel behind the label.
    event->accept();
}

void TBoardLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (OnDblClick && event->button() == Qt::LeftButton) OnDblClick(this);
}

TBoardBevel::TBoardBevel(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to whatever lies under the bevel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBoardBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect().adjusted(0, 0, -1, -1);
    // Dark above and left, light below and right, makes the frame look sunken. The light lines
    // come last and win the shared corners.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace velmor
