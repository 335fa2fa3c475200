// The picture work of the sprite control that needs no widget: cutting a frame out of a
// sheet, the transparency mask and cut-out, where tiled copies go, and mapping a mouse
// point back onto the frame.
#pragma once

#include "widgets/tcolor.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

namespace velmor {

// Raster operations by their usual numbers.
constexpr uint32_t SRCCOPY = 0x00CC0020;
constexpr uint32_t SRCPAINT = 0x00EE0086;
constexpr uint32_t SRCAND = 0x008800C6;
constexpr uint32_t SRCINVERT = 0x00660046;
constexpr uint32_t SRCERASE = 0x00440328;
constexpr uint32_t NOTSRCCOPY = 0x00330008;
constexpr uint32_t NOTSRCERASE = 0x001100A6;
constexpr uint32_t MERGEPAINT = 0x00BB0226;
constexpr uint32_t DSTINVERT = 0x00550009;
constexpr uint32_t BLACKNESS = 0x00000042;
constexpr uint32_t WHITENESS = 0x00FF0062;

// The painter mode that does what a raster operation does; unknown ones copy.
QPainter::CompositionMode CompositionForCopyMode(uint32_t copyMode);

// The part of a sheet of frames × filmstrips that shows the given frame; every frame is
// sheet width div frames wide and sheet height div filmstrips high.
QRect FrameRect(QSize sheet, int frames, int filmstrips, int showFrame, int showFilmstrip);

// The mask of a frame: white where the frame has the transparent colour, black elsewhere.
QImage BuildMask(const QImage& frame, TColor transparentColor);

// The frame with the transparent colour replaced by black.
QImage BuildCutOut(const QImage& frame, TColor transparentColor);

// The frame with its masked pixels fully transparent, ready to draw over anything: the
// same result as the mask drawn with AND and the cut-out with OR.
QImage BuildSprite(const QImage& cutOut, const QImage& mask);

// Top-left corners of the copies that tile a control with a frame.
std::vector<QPoint> TileOrigins(QSize control, QSize frame);

// Maps a point of the control onto the frame as it is drawn (centred, stretched or tiled).
// The result may lie outside the frame.
QPoint MapToFrame(QPoint point, QSize control, QSize frame, bool center, bool stretch, bool tile);

} // namespace velmor
