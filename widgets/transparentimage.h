// TTransparentImage: a sprite control that shows one frame of a picture sheet with one
// colour left out, so that pieces can sit over the board and move about.
#pragma once

#include "widgets/controlevents.h"

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace velmor {

class TTransparentImage : public QWidget, public TControlEvents {
    Q_OBJECT

public:
    explicit TTransparentImage(QWidget* parent = nullptr);

    // AutoSize, Center, Stretch and Tile exclude each other: turning one on turns the
    // others off.
    bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool value);
    bool Center() const { return center; }
    void SetCenter(bool value);
    bool Stretch() const { return stretch; }
    void SetStretch(bool value);
    bool Tile() const { return tile; }
    void SetTile(bool value);

    // The sheet; assigning it copies the picture in and cuts the frame again.
    const QImage& Bitmain() const { return sheet; }
    void SetBitmain(const QImage& picture);
    // The current frame and its mask (white = transparent, black = opaque).
    const QImage& Bitmap() const { return frame; }
    const QImage& Bitmask() const { return mask; }

    uint32_t CopyMode() const { return copyMode; }
    void SetCopyMode(uint32_t mode);
    // Frame counts below 1 are taken as 1.
    int Filmstrips() const { return filmstrips; }
    void SetFilmstrips(int count);
    int Frames() const { return frames; }
    void SetFrames(int count);
    // The frame shown; a new choice is cut the next time the sheet or the counts change.
    int ShowFilmstrip() const { return showFilmstrip; }
    void SetShowFilmstrip(int row);
    int ShowFrame() const { return showFrame; }
    void SetShowFrame(int column);
    bool MouseOnImage() const { return mouseOnImage; }
    bool Transparent() const { return transparent; }
    void SetTransparent(bool value);
    // A 0x00BBGGRR colour; -1 (or a system colour) is none. A plain integer, so that the
    // header goes with either colour type of the program.
    int32_t TransparentColor() const { return transparentColor; }
    void SetTransparentColor(int32_t color);

    int DragCursor = 0;
    TDragMode DragMode = TDragMode::dmManual;
    int Tag = 0;

    // Moves the sprite only when it is not there already.
    void SpriteMove(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SetLayout(bool& flag, bool value);
    void CutFrame();
    void BuildMasks();
    void FitToFrame();
    void DrawFrame(class QPainter& painter, int x, int y);

    bool autoSize = false;
    bool center = false;
    bool stretch = false;
    bool tile = false;
    uint32_t copyMode = 0x00CC0020; // SRCCOPY
    int filmstrips = 1;
    int frames = 1;
    int showFilmstrip = 0;
    int showFrame = 0;
    bool mouseOnImage = false;
    bool transparent = false;
    int32_t transparentColor = -1;
    QImage sheet;
    QImage frame;
    QImage mask;
    QImage cutOut;
    QImage sprite;
};

} // namespace velmor
