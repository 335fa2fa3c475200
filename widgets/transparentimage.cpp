// TTransparentImage: frame cutting, masking, drawing and the mouse test.
#include "widgets/transparentimage.h"

#include "widgets/spriteframes.h"
#include "widgets/tcolor.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace velmor {

// Keeps a picture sheet, the frame cut from it, and the mask, cut-out and sprite derived from that
// frame. A new sheet or frame count goes through CutFrame, which then rebuilds the masks; a change
// of colour, transparency or copy mode rebuilds only the masks. Painting takes its origins from
// the layout flags and draws either the sprite or the opaque frame. The mouse test maps the point
// back by the same flags and reads the mask, so the two must stay in step.
TTransparentImage::TTransparentImage(QWidget* parent) : QWidget(parent) {
    resize(105, 105);
    setMouseTracking(true);
}

void TTransparentImage::SetLayout(bool& flag, bool value) {
    // The flag refers to one of these four, so clearing must come before the assignment or the new
    // value would be lost.
    if (value) autoSize = center = stretch = tile = false;
    flag = value;
    update();
}

void TTransparentImage::SetAutoSize(bool value) {
    SetLayout(autoSize, value);
    if (value) FitToFrame();
}

void TTransparentImage::SetCenter(bool value) {
    SetLayout(center, value);
}
void TTransparentImage::SetStretch(bool value) {
    SetLayout(stretch, value);
}
void TTransparentImage::SetTile(bool value) {
    SetLayout(tile, value);
}

void TTransparentImage::SetBitmain(const QImage& picture) {
    // Alpha in the picture is dropped here, so only the transparent colour can leave pixels out.
    sheet = picture.convertToFormat(QImage::Format_RGB32);
    CutFrame();
}

void TTransparentImage::SetCopyMode(uint32_t mode) {
    if (mode == copyMode) return;
    copyMode = mode;
    // DrawFrame ignores the copy mode while a mask is in use, so transparency goes off to let the
    // new mode show.
    transparent = false;
    BuildMasks();
    update();
}

void TTransparentImage::SetFilmstrips(int count) {
    // Clamped before the comparison, so 0 counts as no change when the count is already 1.
    count = std::max(count, 1);
    if (count == filmstrips) return;
    filmstrips = count;
    CutFrame();
}

void TTransparentImage::SetFrames(int count) {
    count = std::max(count, 1);
    if (count == frames) return;
    frames = count;
    CutFrame();
}

void TTransparentImage::SetShowFilmstrip(int row) {
    showFilmstrip = row;
    update();
}

void TTransparentImage::SetShowFrame(int column) {
    showFrame = column;
    update();
}

void TTransparentImage::SetTransparent(bool value) {
    if (value == transparent) return;
    transparent = value;
    BuildMasks();
    update();
}

void TTransparentImage::SetTransparentColor(int32_t color) {
    if (color == transparentColor) return;
    transparentColor = color;
    BuildMasks();
    update();
}

void TTransparentImage::SpriteMove(int x, int y) {
    if (x != this->x() || y != this->y()) move(x, y);
}

void TTransparentImage::CutFrame() {
    // An empty sheet leaves nothing to show, rather than the frame of an earlier sheet.
    if (sheet.width() == 0 || sheet.height() == 0) {
        frame = QImage();
    } else if (frames > 1 || filmstrips > 1) {
        // 1. The control takes the size of one frame, which is then copied out.
        QRect part = FrameRect(sheet.size(), frames, filmstrips, showFrame, showFilmstrip);
        // Happens even without autoSize: a 600 by 200 sheet with 6 frames and 2 filmstrips makes
        // the control 100 by 100.
        resize(part.size());
        frame = sheet.copy(part);
    } else {
        // 2. A single frame is the whole sheet.
        frame = sheet;
    }
    // 3. A new mask, the size, and the picture.
    BuildMasks();
    if (autoSize) FitToFrame();
    update();
}

void TTransparentImage::BuildMasks() {
    // With the colour at -1 the mask stays null even if transparent is set, which the drawing and
    // the mouse test both check.
    if (transparent && IsRgbColor(transparentColor) && !frame.isNull()) {
        mask = velmor::BuildMask(frame, transparentColor);
        cutOut = BuildCutOut(frame, transparentColor);
        sprite = BuildSprite(cutOut, mask);
    } else {
        // Without a usable colour the frame is drawn opaquely.
        mask = cutOut = sprite = QImage();
    }
}

void TTransparentImage::FitToFrame() {
    if (frame.width() > 0 && frame.height() > 0) resize(frame.size());
}

void TTransparentImage::DrawFrame(QPainter& painter, int x, int y) {
    // Stretch excludes tile and center, so x and y are 0 here and the target is the whole control.
    QRect target =
        stretch ? QRect(x, y, width() - x, height() - y) : QRect(QPoint(x, y), frame.size());
    if (transparent && !mask.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(target, sprite);
    } else {
        painter.setCompositionMode(CompositionForCopyMode(copyMode));
        painter.drawImage(target, frame);
    }
}

void TTransparentImage::paintEvent(QPaintEvent*) {
    if (frame.isNull()) return;
    QPainter painter(this);
    if (tile) {
        for (QPoint origin : TileOrigins(size(), frame.size()))
            DrawFrame(painter, origin.x(), origin.y());
    } else if (center) {
        // A frame larger than the control gets a negative origin and is cropped on both sides:
        // widths 105 and 165 give -30.
        DrawFrame(painter, (width() - frame.width()) / 2, (height() - frame.height()) / 2);
    } else {
        DrawFrame(painter, 0, 0);
    }
}

void TTransparentImage::mousePressEvent(QMouseEvent* event) {
    FireMouseDown(this, event);
}

void TTransparentImage::mouseReleaseEvent(QMouseEvent* event) {
    FireMouseUp(this, event);
}

void TTransparentImage::mouseMoveEvent(QMouseEvent* event) {
    QPoint p = event->position().toPoint();
    QPoint f = MapToFrame(p, size(), frame.size(), center, stretch, tile);
    // A null frame has width 0, so no point counts as inside.
    bool inside = f.x() >= 0 && f.y() >= 0 && f.x() < frame.width() && f.y() < frame.height();
    if (inside && transparent && !mask.isNull())
        inside = f.x() < mask.width() && f.y() < mask.height() && (mask.pixel(f) & 0xFFFFFF) == 0;
    // Stored before the event is fired, so a handler reading MouseOnImage sees the result for this
    // move.
    mouseOnImage = inside;
    FireMouseMove(this, event);
}

void TTransparentImage::mouseDoubleClickEvent(QMouseEvent* event) {
    FireDoubleClick(this, event);
}

} // namespace velmor
