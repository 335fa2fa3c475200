// Geometry of the analogue clock face.
#include "widgets/clockgeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmor {

namespace {

// Works out, in whole pixels, where the parts of an analogue face go for a given control size and
// split time. No state is kept: a caller turns ClockFields into an angle, passes it to Hand and
// takes the points to draw from the returned HandShape. Bars and dots use the shorter side less 6,
// hands half the shorter side less 3, so both keep the same margin.
int FaceSide(int width, int height) {
    return std::min(width, height);
}

// Turns a rectangle given as half-open corners a quarter clockwise (on screen, y down)
// about the centre.
QRect TurnQuarter(QPoint a, QPoint b, QPoint c) {
    // An offset (dx, dy) from the centre becomes (-dy, dx): a point 10 above it lands 10 to its
    // right. Turning changes which corner is top left, hence the min and max below.
    QPoint ra(c.x() - (a.y() - c.y()), c.y() + (a.x() - c.x()));
    QPoint rb(c.x() - (b.y() - c.y()), c.y() + (b.x() - c.x()));
    int left = std::min(ra.x(), rb.x()), right = std::max(ra.x(), rb.x());
    int top = std::min(ra.y(), rb.y()), bottom = std::max(ra.y(), rb.y());
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

QRect FaceSquare(int width, int height) {
    int d = FaceSide(width, height);
    // QRect's two-point constructor counts both corners in, hence the -1: 100 by 60 gives (20, 0)
    // to (79, 59), 60 pixels each way.
    return QRect(QPoint((width - d) / 2, (height - d) / 2),
                 QPoint((width + d) / 2 - 1, (height + d) / 2 - 1));
}

std::array<QRect, 4> HourBars(int width, int height) {
    int f = FaceSide(width, height) - 6;
    QPoint centre(width / 2, height / 2);
    // The 12 o'clock bar, as half-open corners; the others are the same bar turned.
    QPoint a(centre.x() - f / 40, (height - f) / 2);
    // With f = 160 the bar reaches 4 pixels left of the centre line, 5 right and 10 down.
    QPoint b(centre.x() + f / 32, (height - f) / 2 + f / 16);
    std::array<QRect, 4> bars;
    bars[0] = QRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
    for (int i = 1; i < 4; ++i) {
        QRect prev = bars[i - 1];
        // bottomRight() would lie one pixel inside the half-open corner and shrink the bar at each
        // turn, so the corner is built from the size.
        bars[i] = TurnQuarter(prev.topLeft(),
                              QPoint(prev.x() + prev.width(), prev.y() + prev.height()), centre);
    }
    return bars;
}

std::array<QRect, 8> HourDots(int width, int height) {
    int f = FaceSide(width, height) - 6;
    int cx = width / 2, cy = height / 2;
    int quarter = (f / 2) / 2;
    // The offsets are half of f times the sine and cosine of 30 degrees, 0.25 f and 0.433 f; f =
    // 200 gives 50 and 86.
    int far = f * 433 / 1000;
    int side = f / 80 + 1;
    const int offsets[8][2] = {{quarter, -far},  {far, -quarter}, {far, quarter},
                               {quarter, far},   {-quarter, far}, {-far, quarter},
                               {-far, -quarter}, {-quarter, -far}};
    std::array<QRect, 8> dots;
    for (int i = 0; i < 8; ++i) {
        int x = cx + offsets[i][0], y = cy + offsets[i][1];
        dots[i] = QRect(x - side / 2, y - side / 2, side, side);
    }
    return dots;
}

int HourHandAngle(const ClockFields& f) {
    return (f.Hours % 12) * 30 + f.Minutes / 2;
}

int MinuteHandAngle(const ClockFields& f) {
    return f.Seconds / 10 + f.Minutes * 6;
}

int SecondHandAngle(const ClockFields& f, bool showHunds) {
    // Dividing by 167 yields at most 5 degrees, so the hand stays short of the next second's mark;
    // 30.5 seconds gives 182.
    return showHunds ? f.Milliseconds / 167 + f.Seconds * 6 : f.Seconds * 6;
}

std::array<QPoint, 4> HandShape::Diamond() const {
    return {Tip, QPoint(Centre.x() - Dy, Centre.y() + Dx), Tail(),
            QPoint(Centre.x() + Dy, Centre.y() - Dx)};
}

HandShape Hand(int width, int height, HandKind kind, int angleDegrees) {
    int k = int(kind);
    int cx = width / 2, cy = height / 2;
    int radius = std::min(cx, cy) - 3;
    double a = angleDegrees * std::numbers::pi / 180.0;
    // The kinds 1, 2 and 4 give 0.98, 0.92 and 0.68 of the radius.
    double length = (50 - k * k) * radius * 0.02;
    HandShape h;
    h.Centre = QPoint(cx, cy);
    h.Tip = QPoint(cx + int(std::trunc(std::sin(a) * length)),
                   cy - int(std::trunc(std::cos(a) * length)));
    // This vector runs along the hand; Diamond turns it sideways for the half-width and Tail
    // subtracts it from the centre. Adding 50 keeps the divisor positive in a tiny control.
    h.Dx = (h.Tip.x() - cx) * k * 3 / (radius + 50);
    h.Dy = (h.Tip.y() - cy) * k * 3 / (radius + 50);
    return h;
}

} // namespace velmor
