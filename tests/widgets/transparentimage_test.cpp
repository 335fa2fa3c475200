// The sprite control: cutting frames from a sheet, the layout switches, the blue mask and
// how it is drawn, and whether the mouse is over the picture.
#include "widgets/spriteframes.h"
#include "widgets/transparentimage.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

using namespace velmor;

namespace {

// Drives the sprite control with small sheets built in memory, so the expected pixels are known
// exactly. NumberedSheet gives each frame its own colour, to tell which one was cut; HalfBlue
// gives a frame with a masked and a visible half, for the mask, the drawing and the mouse test.
// Assigning the sheet with SetBitmain cuts the chosen frame, and the transparent colour then
// decides which of its pixels are drawn and count as picture.
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);

// A sheet of frames × rows in which every frame is one flat colour of its own.
QImage NumberedSheet(int width, int height, int frames, int rows) {
    // The blue channel stays at 10, so no frame can match the pure blue used as the transparent
    // colour.
    QImage sheet(width, height, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < frames; ++col)
            painter.fillRect(col * width / frames, row * height / rows, width / frames,
                             height / rows, QColor(col * 40, row * 100, 10));
    return sheet;
}

// 4 × 4: the left half pure blue, the right half red.
QImage HalfBlue() {
    QImage frame(4, 4, QImage::Format_RGB32);
    frame.fill(Red);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) frame.setPixel(x, y, Blue);
    return frame;
}

// Hands the event straight to the widget, so it has been handled on return and neither a visible
// window nor a real pointer is needed.
void MoveMouse(QWidget& widget, int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

} // namespace

TEST(SpriteFrames, FrameRectangles) {
    // The arguments are sheet size, columns, rows, then the column and row wanted, counted from 0:
    // 360 / 6 = 60 wide, so column 2 starts at 120.
    EXPECT_EQ(FrameRect({360, 120}, 6, 2, 2, 1), QRect(120, 60, 60, 60));
    EXPECT_EQ(FrameRect({480, 160}, 6, 2, 0, 0), QRect(0, 0, 80, 80));
    EXPECT_EQ(FrameRect({480, 160}, 6, 2, 5, 1), QRect(400, 80, 80, 80));
    EXPECT_EQ(FrameRect({100, 50}, 1, 1, 0, 0), QRect(0, 0, 100, 50));
}

TEST(TransparentImage, CutsTheChosenFrameAndTakesItsSize) {
    QImage sheet = NumberedSheet(360, 120, 6, 2);
    TTransparentImage sprite;
    EXPECT_EQ(sprite.size(), QSize(105, 105));
    sprite.SetAutoSize(true);
    sprite.SetFrames(6);
    sprite.SetFilmstrips(2);
    sprite.SetShowFrame(2);
    sprite.SetShowFilmstrip(1);
    sprite.SetTransparentColor(clBlue);
    sprite.SetTransparent(true);
    // The choices come first because this call does the cutting; with AutoSize on, the control
    // also takes the frame's 60 × 60.
    sprite.SetBitmain(sheet);
    EXPECT_EQ(sprite.size(), QSize(60, 60));
    EXPECT_EQ(sprite.Bitmap(), sheet.copy(120, 60, 60, 60));

    // A new choice of frame is cut when the sheet is assigned again.
    sprite.SetShowFrame(4);
    EXPECT_EQ(sprite.Bitmap(), sheet.copy(120, 60, 60, 60));
    sprite.SetBitmain(sheet);
    EXPECT_EQ(sprite.Bitmap(), sheet.copy(240, 60, 60, 60));

    // Frame counts below one would divide by zero.
    sprite.SetFrames(0);
    EXPECT_EQ(sprite.Frames(), 1);
    // Unlike SetShowFrame, SetFrames cuts again at once: one column of two rows makes 360 / 1 by
    // 120 / 2.
    EXPECT_EQ(sprite.Bitmap().size(), QSize(360, 60));
}

TEST(TransparentImage, LayoutSwitchesExcludeEachOther) {
    TTransparentImage sprite;
    sprite.SetBitmain(HalfBlue());
    sprite.SetStretch(true);
    // Switching one layout on turns the others off, so at most one is ever in force.
    sprite.SetTile(true);
    EXPECT_TRUE(sprite.Tile());
    EXPECT_FALSE(sprite.Stretch());
    sprite.SetCenter(true);
    EXPECT_TRUE(sprite.Center());
    EXPECT_FALSE(sprite.Tile());
    EXPECT_EQ(sprite.size(), QSize(105, 105));
    sprite.SetAutoSize(true);
    EXPECT_FALSE(sprite.Center());
    EXPECT_EQ(sprite.size(), QSize(4, 4));
    // Switching off a layout that is already off must not disturb the one in force.
    sprite.SetTile(false);
    EXPECT_TRUE(sprite.AutoSize());
}

TEST(TransparentImage, BlueIsLeftOutOnlyWithARealTransparentColour) {
    QWidget parent;
    parent.resize(10, 10);
    // The parent has to paint its green, or nothing recognisable would show through the masked
    // half.
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::green);
    parent.setPalette(palette);
    auto* sprite = new TTransparentImage(&parent);
    sprite->SetAutoSize(true);
    sprite->SetTransparentColor(clBlue);
    sprite->SetTransparent(true);
    sprite->SetBitmain(HalfBlue());

    // The mask is white where the frame is left out and black where it is drawn.
    EXPECT_EQ(sprite->Bitmask().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(sprite->Bitmask().pixel(3, 0) & 0xFFFFFF, 0u);
    // The parent is grabbed, not the sprite, so the picture holds the background with the sprite
    // drawn over it.
    QImage drawn = parent.grab().toImage();
    EXPECT_EQ(drawn.pixel(0, 0) & 0xFFFFFF, qRgb(0, 255, 0) & 0xFFFFFF);
    EXPECT_EQ(drawn.pixel(3, 0) & 0xFFFFFF, Red & 0xFFFFFF);

    // No colour, or a system colour: the frame is drawn as it is.
    for (TColor none : {clNone, TColor(0x8000000F)}) {
        sprite->SetTransparentColor(none);
        // Changing the colour drops the mask at once, without the sheet being assigned again.
        EXPECT_TRUE(sprite->Bitmask().isNull());
        drawn = parent.grab().toImage();
        EXPECT_EQ(drawn.pixel(0, 0) & 0xFFFFFF, Blue & 0xFFFFFF);
    }

    sprite->SetTransparentColor(clBlue);
    sprite->SetCopyMode(SRCINVERT);
    // A copy mode such as SRCINVERT and transparency do not go together: choosing the mode
    // switches Transparent off.
    EXPECT_FALSE(sprite->Transparent());
}

TEST(TransparentImage, MouseOnImageFollowsTheDrawnPicture) {
    enum Layout { Plain, Centred, Stretched, Tiled };
    struct Case {
        Layout layout;
        QSize control;
        QPoint mouse;
        bool onImage;
    };
    // Each point is traced back to the 4 × 4 frame, whose columns 2 and 3 are red. Centred in 10 ×
    // 10, the frame starts at 3, so x 6 is column 3 and x 8 lies outside. Stretched to 8 × 8, x 6
    // is halved to column 3. Tiled, x 7 is column 3 of the second copy and x 4 its blue column 0.
    const Case cases[] = {
        {Plain, {4, 4}, {3, 0}, true},     {Plain, {4, 4}, {1, 2}, false},
        {Plain, {10, 10}, {6, 6}, false},  {Centred, {10, 10}, {3, 3}, false},
        {Centred, {10, 10}, {6, 3}, true}, {Centred, {10, 10}, {8, 3}, false},
        {Stretched, {8, 8}, {6, 0}, true}, {Stretched, {8, 8}, {1, 7}, false},
        {Tiled, {10, 10}, {7, 1}, true},   {Tiled, {10, 10}, {4, 9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "layout " << c.layout << " at " << c.mouse.x() << "," << c.mouse.y());
        TTransparentImage sprite;
        sprite.SetTransparentColor(clBlue);
        sprite.SetTransparent(true);
        sprite.SetBitmain(HalfBlue());
        // Two of these three calls pass false, which works because switching a layout off leaves
        // the others alone.
        sprite.SetCenter(c.layout == Centred);
        sprite.SetStretch(c.layout == Stretched);
        sprite.SetTile(c.layout == Tiled);
        sprite.resize(c.control);
        MoveMouse(sprite, c.mouse.x(), c.mouse.y());
        EXPECT_EQ(sprite.MouseOnImage(), c.onImage);
    }
}

TEST(TransparentImage, OpaqueSpriteCountsEveryFramePixel) {
    TTransparentImage sprite;
    sprite.SetBitmain(HalfBlue());
    sprite.SetAutoSize(true);
    MoveMouse(sprite, 0, 0);
    // The pixel at (0, 0) is blue, but with Transparent left off it counts like the red ones.
    EXPECT_TRUE(sprite.MouseOnImage());
}

TEST(TransparentImage, SpriteMoveSetsThePosition) {
    QWidget parent;
    // The parent owns the sprite and deletes it at the end of the test.
    auto* sprite = new TTransparentImage(&parent);
    sprite->SpriteMove(17, 23);
    EXPECT_EQ(sprite->pos(), QPoint(17, 23));
}
