// The plain controls of the board panel: square shapes (and the move cursor), rank, file and
// player labels, and bevels. Each carries a Tag and the mouse handlers the board assigns.
#pragma once

#include "widgets/controlevents.h"

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace velmor {

// How a shape combines its colour with what lies beneath it.
enum class TPenMode : uint8_t {
    pmCopy,       // plain colour
    pmMask,       // colour AND screen: tints the texture beneath
    pmMaskPenNot, // colour AND NOT screen: the highlight of flashing and hints
    pmNotXor,     // inverting, for the move cursor
};

QPainter::CompositionMode CompositionForPenMode(TPenMode mode);

// A colour of the settings (0x00BBGGRR).
inline QColor SettingColor(uint32_t c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// A square shape: filled with its brush colour, framed with its pen; or, as the move cursor,
// a dotted rounded outline only.
class TSquareShape : public QWidget {
    Q_OBJECT

public:
    explicit TSquareShape(QWidget* parent = nullptr);

    QColor BrushColor() const { return brushColor; }
    void SetBrushColor(const QColor& color);
    QColor PenColor() const { return penColor; }
    int PenWidth() const { return penWidth; }
    void SetPen(const QColor& color, int width);
    TPenMode PenMode() const { return penMode; }
    void SetPenMode(TPenMode mode);
    // The move cursor: outline only, dotted, rounded corners.
    bool Outline() const { return outline; }
    void SetOutline(bool value);
    // The board marks opaque squares with ReduceFlicker; a square drawn over a texture never
    // is, since it needs what lies beneath.
    void SetOpaque(bool value);

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnDblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QColor brushColor = Qt::white;
    QColor penColor = Qt::black;
    int penWidth = 3;
    TPenMode penMode = TPenMode::pmCopy;
    bool outline = false;
};

// A rank, file or player-name label: transparent, centred, not auto-sized.
class TBoardLabel : public QLabel {
    Q_OBJECT

public:
    explicit TBoardLabel(const QString& text, QWidget* parent = nullptr);
    TNotifyEvent OnDblClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A sunken frame line around the board or over the tray.
class TBoardBevel : public QWidget {
    Q_OBJECT

public:
    explicit TBoardBevel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmor
