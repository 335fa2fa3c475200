// The Board page's samples: plain or tinting square shapes and the marker arrow.
#include "dialogs/optionssamples.h"

#include <QPainter>
#include <QPainterPath>

namespace velmor {

// Paints small fixed-size previews of a framed square and an arrow. The setters only store a value
// and call update(), so several changes in a row can share one later repaint. The square is
// composed in an image and then copied to the widget, while the arrow is drawn on the widget
// directly.
TShapeSample::TShapeSample(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setFixedSize(40, 40);
}

void TShapeSample::SetBrush(const QColor& color) {
    BrushColor = color;
    update();
}

void TShapeSample::SetPen(const QColor& color) {
    PenColor = color;
    update();
}

void TShapeSample::SetPenWidth(int width) {
    Width = width;
    update();
}

void TShapeSample::SetTexture(const QImage& texture, const QWidget* under) {
    Texture = texture;
    // Only the pointer is kept, so the widget must stay alive, and in the same window, while a
    // texture is set.
    Under = under;
    update();
}

void TShapeSample::paintEvent(QPaintEvent*) {
    // Drawn into an image first: raster operations need one, and the frame and the fill use
    // the same mode, as on the board.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (Tinted()) {
        // The sample's offset from that widget selects the starting texture pixel: at (120, 90)
        // against (100, 50) it is (20, 40), so the pattern runs on unbroken.
        const QPoint origin = Under != nullptr
                                  ? mapTo(window(), QPoint()) - Under->mapTo(window(), QPoint())
                                  : QPoint();
        painter.drawTiledPixmap(image.rect(), QPixmap::fromImage(Texture), origin);
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    }
    const int inset = Width / 2;
    // Width 0 needs an explicit NoPen, because Qt draws a zero-width pen as a one-pixel line.
    painter.setPen(Width > 0 ? QPen(PenColor, Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)
                             : QPen(Qt::NoPen));
    painter.setBrush(BrushColor);
    painter.drawRect(image.rect().adjusted(inset, inset, -inset - (Width % 2 == 0 ? 1 : 0),
                                           -inset - (Width % 2 == 0 ? 1 : 0)));
    painter.end();
    QPainter(this).drawImage(0, 0, image);
}

TArrowSample::TArrowSample(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setFixedSize(40, 40);
}

void TArrowSample::SetPen(const QColor& color) {
    PenColor = color;
    update();
}

void TArrowSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(PenColor, 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF from(6, height() - 6), to(width() - 8, 8);
    painter.drawLine(from, to);
    QPainterPath head;
    // The tip lies 2 pixels beyond the line's end on both axes, which hides the round cap under
    // the head.
    head.moveTo(to + QPointF(2, -2));
    head.lineTo(to + QPointF(-10, 0));
    head.lineTo(to + QPointF(0, 10));
    head.closeSubpath();
    painter.fillPath(head, PenColor);
}

} // namespace velmor
