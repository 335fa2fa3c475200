// The colour samples of the options dialog's Board page: square shapes with a fill and a
// frame, drawn plainly or tinting the texture behind them, and the move-marker arrow.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace velmor {

class TShapeSample : public QWidget {
    Q_OBJECT

public:
    TShapeSample(const char* name, QWidget* parent);

    QColor Brush() const { return BrushColor; }
    QColor Pen() const { return PenColor; }
    int PenWidth() const { return Width; }
    void SetBrush(const QColor& color);
    void SetPen(const QColor& color);
    void SetPenWidth(int width);
    // With a texture the colours are ANDed onto it, as the board tints its texture; a null
    // image draws them plainly. The texture is laid from the top left of `under`.
    void SetTexture(const QImage& texture, const QWidget* under);
    bool Tinted() const { return !Texture.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor BrushColor = Qt::white;
    QColor PenColor = Qt::black;
    int Width = 3;
    QImage Texture;
    const QWidget* Under = nullptr;
};

class TArrowSample : public QWidget {
    Q_OBJECT

public:
    TArrowSample(const char* name, QWidget* parent);

    QColor Pen() const { return PenColor; }
    void SetPen(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor PenColor = Qt::magenta;
};

} // namespace velmor
