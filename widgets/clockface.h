// TClockFace: a stopwatch control that shows the elapsed time as an analogue face with hands
// or as digital text. Game control starts, stops and sets it and reads the time in ticks.
#pragma once

#include "widgets/controlevents.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class QTimer;

namespace velmor {

enum class TClockBevel : uint8_t { bvNone = 0, bvLowered = 1, bvRaised = 2 };

class TClockFace : public QWidget, public TControlEvents {
    Q_OBJECT

public:
    explicit TClockFace(QWidget* parent = nullptr);

    // Where "now" comes from; tests put a scripted clock here.
    void SetNowFunction(std::function<double()> now);

    int CurrentTicks() const;
    void SetCurrentTicks(int ticks);
    int StartTicks() const;
    void SetStartTicks(int ticks);
    int MarkTicks() const;
    void SetMarkTicks(int ticks);
    int FullTicks() const;
    void SetFullTicks(int ticks);
    int LapTicks() const;

    double CurrentTime() const { return currentTime; }
    void SetCurrentTime(double time);
    double StartTime() const { return startTime; }
    void SetStartTime(double time);
    double MarkTime() const { return markTime; }
    void SetMarkTime(double time);
    double FullTime() const { return currentTime - startTime; }
    void SetFullTime(double time);
    double LapTime() const { return currentTime - markTime; }

    bool AutoSet() const { return autoSet; }
    void SetAutoSet(bool value);
    bool Running() const { return running; }
    void SetRunning(bool value);
    bool Digital() const { return digital; }
    void SetDigital(bool value);
    bool ShowHours() const { return showHours; }
    void SetShowHours(bool value);
    bool ShowSeconds() const { return showSeconds; }
    void SetShowSeconds(bool value);
    bool ShowHunds() const { return showHunds; }
    void SetShowHunds(bool value);
    QColor FaceColor() const { return faceColor; }
    void SetFaceColor(const QColor& color);
    QColor HandsColor() const { return handsColor; }
    void SetHandsColor(const QColor& color);
    QColor SecHandColor() const { return secHandColor; }
    void SetSecHandColor(const QColor& color);
    TClockBevel Bevel() const { return bevel; }
    void SetBevel(TClockBevel value);

    // The digital text last painted.
    QString Caption() const { return caption; }
    // The digital text for the elapsed time as it stands.
    QString DisplayText() const;

    // Time zero, stopped; the self-update timer is left alone.
    void Reset();
    // Brings a running clock's "now" up to the wall clock.
    void UpdateTime();
    // The self-update timer's interval in milliseconds, 0 when stopped.
    int TimerIntervalMs() const;

    int Tag = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    double Now() const;
    void Redraw();
    void ResetTimer();
    void TimerTick();
    void PaintDigital(class QPainter& painter);
    void PaintAnalogue(class QPainter& painter);

    std::function<double()> now;
    QTimer* timer;
    double currentTime = 0;
    double startTime = 0;
    double markTime = 0;
    bool autoSet = false;
    bool running = true;
    bool digital = false;
    bool showHours = true;
    bool showSeconds = true;
    bool showHunds = false;
    QColor faceColor{0, 255, 255};
    QColor handsColor{0, 0, 0};
    QColor secHandColor{255, 0, 0};
    TClockBevel bevel = TClockBevel::bvNone;
    QString caption = QStringLiteral("00:00:00");
};

} // namespace velmor
