// Cursor pictures: an arrow pointer carrying a small pawn of the colour it picks up, or a
// small square for the drag cursor.
#include "tools/pictures/cursorpictures.h"

#include <QPainter>
#include <QPainterPath>

namespace velmor {

namespace {

constexpr int Side = 32;

// The classic pointer with its tip at (1, 1).
void DrawArrow(QPainter& painter) {
    QPainterPath arrow;
    arrow.moveTo(1, 1);
    arrow.lineTo(1, 17);
    arrow.lineTo(5, 13);
    arrow.lineTo(8, 20);
    arrow.lineTo(11, 19);
    arrow.lineTo(8, 12);
    arrow.lineTo(13, 12);
    arrow.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
}

// A piece picture on blue turned into one with the blue see-through.
QImage Keyed(const QImage& piece) {
    QImage image = piece.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0x0000FF) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

QImage PieceCursor(const PieceGlyphs& glyphs, int colour) {
    QImage image(Side, Side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawArrow(painter);
    painter.drawImage(13, 13, Keyed(DrawPiece(glyphs, 0, colour, 19, PieceLook::Flat, 0)));
    return image;
}

QImage DragCursor() {
    QImage image(Side, Side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawArrow(painter);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(12, 18, 11, 9);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawLine(14, 21, 21, 21);
    painter.drawLine(14, 24, 21, 24);
    return image;
}

} // namespace

std::vector<CursorPicture> DrawCursors(const PieceGlyphs& glyphs) {
    return {{"cursor888.png", PieceCursor(glyphs, 0), QPoint(1, 1)},
            {"cursor889.png", PieceCursor(glyphs, 1), QPoint(1, 1)},
            {"drag.png", DragCursor(), QPoint(1, 1)}};
}

} // namespace velmor
