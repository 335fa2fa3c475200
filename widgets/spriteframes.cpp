// The picture work of the sprite control.
#include "widgets/spriteframes.h"

namespace velmor {

// Holds the stateless picture steps of a sprite: choosing a frame, making its background
// transparent, placing it and mapping points back to it. FrameRect gives the cell in the sheet;
// BuildMask and BuildCutOut must get the same frame and colour, and BuildSprite joins their
// results into one image with alpha. Copy modes without a case here, SRCCOPY among them, paint as
// SourceOver, which respects that alpha.
QPainter::CompositionMode CompositionForCopyMode(uint32_t copyMode) {
    switch (copyMode) {
    case SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
    case SRCAND: return QPainter::RasterOp_SourceAndDestination;
    case SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
    case SRCERASE: return QPainter::RasterOp_SourceAndNotDestination;
    case NOTSRCCOPY: return QPainter::RasterOp_NotSource;
    case NOTSRCERASE: return QPainter::RasterOp_NotSourceAndNotDestination;
    case MERGEPAINT: return QPainter::RasterOp_NotSourceOrDestination;
    case DSTINVERT: return QPainter::RasterOp_NotDestination;
    case BLACKNESS: return QPainter::RasterOp_ClearDestination;
    case WHITENESS: return QPainter::RasterOp_SetDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

QRect FrameRect(QSize sheet, int frames, int filmstrips, int showFrame, int showFilmstrip) {
    // Both counts must be above zero. Division drops the remainder: a sheet 100 wide with 3 frames
    // gives cells of 33 and leaves the last column unused.
    int fw = sheet.width() / frames, fh = sheet.height() / filmstrips;
    return QRect(fw * showFrame, fh * showFilmstrip, fw, fh);
}

namespace {

QRgb Rgb(TColor c) {
    // TColor keeps red in the lowest byte and QRgb keeps it in the third, so 0x0000FF becomes
    // opaque red. The top byte is ignored.
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

bool Matches(QRgb pixel, QRgb target) {
    // Only the colour bits count; alpha is masked off on both sides.
    return (pixel & 0xFFFFFF) == (target & 0xFFFFFF);
}

} // namespace

QImage BuildMask(const QImage& frame, TColor transparentColor) {
    // RGB32 has four bytes per pixel, which lets the scan lines be read as QRgb. The mask ends up
    // white where the frame is transparent and black where it shows.
    QImage source = frame.convertToFormat(QImage::Format_RGB32);
    QImage mask(source.size(), QImage::Format_RGB32);
    QRgb target = Rgb(transparentColor);
    for (int y = 0; y < source.height(); ++y) {
        auto in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            out[x] = Matches(in[x], target) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return mask;
}

QImage BuildCutOut(const QImage& frame, TColor transparentColor) {
    // The first scanLine call detaches any shared data, so the caller's frame is not altered.
    QImage cut = frame.convertToFormat(QImage::Format_RGB32);
    QRgb target = Rgb(transparentColor);
    for (int y = 0; y < cut.height(); ++y) {
        auto line = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x)
            if (Matches(line[x], target)) line[x] = qRgb(0, 0, 0);
    }
    return cut;
}

QImage BuildSprite(const QImage& cutOut, const QImage& mask) {
    QImage sprite = cutOut.convertToFormat(QImage::Format_ARGB32);
    // If the sizes differ, only the common part is masked; pixels beyond the mask stay opaque.
    for (int y = 0; y < sprite.height() && y < mask.height(); ++y) {
        auto line = reinterpret_cast<QRgb*>(sprite.scanLine(y));
        auto m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < sprite.width() && x < mask.width(); ++x)
            if ((m[x] & 0xFFFFFF) != 0) line[x] = qRgba(0, 0, 0, 0);
    }
    return sprite.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::vector<QPoint> TileOrigins(QSize control, QSize frame) {
    std::vector<QPoint> origins;
    // An empty frame would make the divisions below fail, so it gives no tiles.
    if (frame.width() <= 0 || frame.height() <= 0) return origins;
    // Counting up to and including the quotient covers a partly visible last tile: a control 100
    // wide with frames of 40 gets 0, 40 and 80. An exact fit adds one tile just outside.
    for (int i = 0; i <= control.width() / frame.width(); ++i)
        for (int j = 0; j <= control.height() / frame.height(); ++j)
            origins.emplace_back(i * frame.width(), j * frame.height());
    return origins;
}

QPoint MapToFrame(QPoint point, QSize control, QSize frame, bool center, bool stretch, bool tile) {
    int x = point.x(), y = point.y();
    // The enabled steps build on each other in this order: centring, scaling, then wrapping into a
    // tile.
    if (center) {
        x -= (control.width() - frame.width()) / 2;
        y -= (control.height() - frame.height()) / 2;
    }
    if (stretch && control.width() > 0 && control.height() > 0) {
        // Multiplying first keeps precision: x = 120 in a control 200 wide with a frame of 50 maps
        // to 30.
        x = x * frame.width() / control.width();
        y = y * frame.height() / control.height();
    }
    if (tile && frame.width() > 0 && frame.height() > 0) {
        // The remainder keeps its sign, so a point left of the centred frame stays negative.
        x %= frame.width();
        y %= frame.height();
    }
    return {x, y};
}

} // namespace velmor
