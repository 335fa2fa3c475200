// Geometry of the analogue clock face: the face square, hour bars and dots, hand angles and
// hand shapes, all in the control's client pixels.
#pragma once

#include "widgets/clocktime.h"

#include <QPoint>
#include <QRect>
#include <array>

namespace velmor {

// The kinds of hand, numbered so that a larger kind is a shorter, wider hand.
enum class HandKind : int { Second = 1, Minute = 2, Hour = 4 };

// The centred square the face is drawn in, as GDI-style corners (right and bottom inclusive).
QRect FaceSquare(int width, int height);

// The four hour bars at 12, 3, 6 and 9 o'clock, in that order.
std::array<QRect, 4> HourBars(int width, int height);

// The eight dots at the other hours.
std::array<QRect, 8> HourDots(int width, int height);

// Hand angles in degrees, clockwise from 12 o'clock.
int HourHandAngle(const ClockFields& f);
int MinuteHandAngle(const ClockFields& f);
int SecondHandAngle(const ClockFields& f, bool showHunds);

// One hand: its tip and the half-width vector across it.
struct HandShape {
    QPoint Centre;
    QPoint Tip;
    int Dx = 0;
    int Dy = 0;
    // The diamond of a minute or hour hand: tip, one side, tail, other side.
    std::array<QPoint, 4> Diamond() const;
    // The tail end of the second hand's line, beyond the centre.
    QPoint Tail() const { return {Centre.x() - Dx, Centre.y() - Dy}; }
};

HandShape Hand(int width, int height, HandKind kind, int angleDegrees);

} // namespace velmor
