// TClockFace: the stopwatch rules and the two ways of painting it.
#include "widgets/clockface.h"

#include "widgets/clockgeometry.h"
#include "widgets/clocktime.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <numbers>

namespace velmor {

TClockFace::TClockFace(QWidget* parent) : QWidget(parent), now(ClockNow), timer(new QTimer(this)) {
    resize(64, 64);
    setMouseTracking(true);
    connect(timer, &QTimer::timeout, this, &TClockFace::TimerTick);
}

void TClockFace::SetNowFunction(std::function<double()> function) {
    now = function ? std::move(function) : std::function<double()>(ClockNow);
}

double TClockFace::Now() const {
    return now();
}

int TClockFace::CurrentTicks() const {
    return TimeToTicks(currentTime);
}
void TClockFace::SetCurrentTicks(int ticks) {
    SetCurrentTime(TicksToTime(ticks));
}
int TClockFace::StartTicks() const {
    return TimeToTicks(startTime);
}
void TClockFace::SetStartTicks(int ticks) {
    SetStartTime(TicksToTime(ticks));
}
int TClockFace::MarkTicks() const {
    return TimeToTicks(markTime);
}
void TClockFace::SetMarkTicks(int ticks) {
    SetMarkTime(TicksToTime(ticks));
}
int TClockFace::FullTicks() const {
    return TimeToTicks(FullTime());
}
void TClockFace::SetFullTicks(int ticks) {
    SetFullTime(TicksToTime(ticks));
}
int TClockFace::LapTicks() const {
    return TimeToTicks(LapTime());
}

void TClockFace::SetCurrentTime(double time) {
    if (time == currentTime) return;
    currentTime = time;
    Redraw();
}

void TClockFace::SetStartTime(double time) {
    if (time == startTime) return;
    startTime = time;
    Redraw();
}

void TClockFace::SetMarkTime(double time) {
    if (time == markTime) return;
    markTime = time;
    Redraw();
}

void TClockFace::SetFullTime(double time) {
    currentTime = Now();
    markTime = currentTime;
    startTime = currentTime - time;
    Redraw();
}

void TClockFace::Reset() {
    currentTime = Now();
    startTime = currentTime;
    markTime = currentTime;
    running = false;
    update();
}

void TClockFace::UpdateTime() {
    if (running) SetCurrentTime(Now());
}

void TClockFace::SetRunning(bool value) {
    if (value == running) return;
    double t = Now();
    if (value) {
        // The time spent stopped is not counted: the start moves on by that much.
        startTime = t + startTime - currentTime;
        markTime = t;
    } else {
        autoSet = false;
        timer->stop();
    }
    currentTime = t;
    running = value;
    Redraw();
}

void TClockFace::SetAutoSet(bool value) {
    if (value) running = true;
    autoSet = value;
    ResetTimer();
    update();
}

void TClockFace::SetDigital(bool value) {
    digital = value;
    Redraw();
}

void TClockFace::SetShowHours(bool value) {
    showHours = value;
    Redraw();
}

void TClockFace::SetShowSeconds(bool value) {
    showSeconds = value;
    if (!value) showHunds = false;
    ResetTimer();
    Redraw();
}

void TClockFace::SetShowHunds(bool value) {
    showHunds = value;
    if (value) showSeconds = true;
    ResetTimer();
    Redraw();
}

void TClockFace::SetFaceColor(const QColor& color) {
    faceColor = color;
    Redraw();
}

void TClockFace::SetHandsColor(const QColor& color) {
    handsColor = color;
    Redraw();
}

void TClockFace::SetSecHandColor(const QColor& color) {
    secHandColor = color;
    showSeconds = true;
    Redraw();
}

void TClockFace::SetBevel(TClockBevel value) {
    bevel = value;
    Redraw();
}

int TClockFace::TimerIntervalMs() const {
    return timer->isActive() ? timer->interval() : 0;
}

void TClockFace::ResetTimer() {
    int interval = TimerInterval(autoSet, showHunds, showSeconds);
    if (interval == 0)
        timer->stop();
    else
        timer->start(interval);
}

void TClockFace::TimerTick() {
    if (running) SetCurrentTime(Now());
}

// Hundredths change too fast for a queued repaint to keep up smoothly, so they paint at once.
void TClockFace::Redraw() {
    if (showHunds)
        repaint();
    else
        update();
}

QString TClockFace::DisplayText() const {
    return QString::fromStdString(
        DigitalText(SplitTime(FullTime()), showHours, showSeconds, showHunds));
}

void TClockFace::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (digital)
        PaintDigital(painter);
    else
        PaintAnalogue(painter);
}

void TClockFace::PaintDigital(QPainter& painter) {
    int w = width(), h = height();
    // 1. The face, framed in the shadow colour when bevelled.
    QColor frame = bevel != TClockBevel::bvNone ? palette().color(QPalette::Dark) : faceColor;
    painter.fillRect(rect(), faceColor);
    painter.setPen(frame);
    painter.drawRect(0, 0, w - 1, h - 1);
    // 2. The light edges of the bevel.
    painter.setPen(Qt::white);
    if (bevel == TClockBevel::bvLowered) {
        painter.drawLine(w - 1, 0, w - 1, h - 1);
        painter.drawLine(w - 1, h - 1, 0, h - 1);
    } else if (bevel == TClockBevel::bvRaised) {
        painter.drawLine(w - 1, 0, 0, 0);
        painter.drawLine(0, 0, 0, h - 1);
    }
    // 3. The text, which also becomes the caption.
    caption = DisplayText();
    // 4. Centred on its own patch of face colour.
    painter.setFont(font());
    QFontMetrics metrics(font());
    int textWidth = metrics.horizontalAdvance(caption), textHeight = metrics.height();
    QRect box((w - textWidth) / 2, (h - textHeight) / 2, textWidth, textHeight);
    painter.fillRect(box, faceColor);
    // The text takes the colour of the control's font, which need not be the hands' colour
    // (Black's clock has silver hands and white figures).
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}

namespace {

// Angle in sixteenths of a degree, counter-clockwise from 3 o'clock, of the direction from
// the centre of a box to a point.
int ArcAngle(QPointF centre, QPointF point) {
    double degrees =
        std::atan2(-(point.y() - centre.y()), point.x() - centre.x()) * 180.0 / std::numbers::pi;
    return int(std::lround(degrees * 16));
}

} // namespace

void TClockFace::PaintAnalogue(QPainter& painter) {
    int w = width(), h = height();
    // Smoothed outlines are drawn through pixel centres, so that a one-pixel line covers one
    // pixel instead of half of two.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(0.5, 0.5);
    // 1. The face.
    QRect face = FaceSquare(w, h);
    QColor rim = bevel != TClockBevel::bvNone ? palette().color(QPalette::Dark) : faceColor;
    painter.setPen(rim);
    painter.setBrush(faceColor);
    painter.drawEllipse(face);
    // 2. The light half of the rim: lower right when lowered, upper left when raised.
    if (bevel != TClockBevel::bvNone) {
        QPointF centre = QRectF(face).center();
        int toLowerLeft = ArcAngle(centre, QPointF(0, h));
        int toUpperRight = ArcAngle(centre, QPointF(w, 0));
        int from = bevel == TClockBevel::bvLowered ? toLowerLeft : toUpperRight;
        int to = bevel == TClockBevel::bvLowered ? toUpperRight : toLowerLeft;
        int span = ((to - from) % 5760 + 5760) % 5760;
        painter.setPen(Qt::white);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(face, from, span);
    }
    // 3. Hour bars and dots, on whole pixels.
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& bar : HourBars(w, h)) painter.fillRect(bar, handsColor);
    for (const QRect& dot : HourDots(w, h)) painter.fillRect(dot, handsColor);
    painter.restore();
    // 4. The hands, hour first so that the shorter hands lie underneath.
    ClockFields f = SplitTime(FullTime());
    auto diamond = [&](HandKind kind, int angle) {
        auto points = Hand(w, h, kind, angle).Diamond();
        painter.setPen(handsColor);
        painter.setBrush(handsColor);
        painter.drawPolygon(points.data(), int(points.size()));
    };
    if (showHours) diamond(HandKind::Hour, HourHandAngle(f));
    diamond(HandKind::Minute, MinuteHandAngle(f));
    if (showSeconds) {
        HandShape second = Hand(w, h, HandKind::Second, SecondHandAngle(f, showHunds));
        painter.setPen(secHandColor);
        painter.drawLine(second.Tip, second.Tail());
    }
}

void TClockFace::mousePressEvent(QMouseEvent* event) {
    FireMouseDown(this, event);
}

void TClockFace::mouseReleaseEvent(QMouseEvent* event) {
    FireMouseUp(this, event);
}

void TClockFace::mouseMoveEvent(QMouseEvent* event) {
    FireMouseMove(this, event);
}

void TClockFace::mouseDoubleClickEvent(QMouseEvent* event) {
    FireDoubleClick(this, event);
}

} // namespace velmor
