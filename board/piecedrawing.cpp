// Piece pictures from font outlines, drawn at several times the size and reduced so that the
// inside of a piece is smooth while its edge against the blue stays hard.
#include "board/piecedrawing.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace velmor {

namespace {

struct Palette {
    QColor LightFill, LightLine, DarkFill, DarkRim;
};

// Standard, modern, classic, Staunton, oriental, rounded. No colour leans towards blue, so a
// stray blend with the background would stand out.
const std::array<Palette, 6> Palettes{{
    {{248, 246, 238}, {16, 16, 16}, {36, 36, 36}, {236, 236, 230}},
    {{252, 252, 250}, {40, 42, 46}, {58, 60, 64}, {226, 228, 228}},
    {{250, 238, 212}, {62, 36, 16}, {52, 32, 20}, {238, 222, 190}},
    {{236, 208, 152}, {70, 44, 20}, {48, 30, 22}, {226, 196, 140}},
    {{246, 236, 210}, {150, 28, 20}, {92, 22, 16}, {226, 184, 92}},
    {{244, 228, 200}, {74, 52, 32}, {64, 62, 60}, {234, 230, 222}},
}};

bool IsToken(PieceLook look) {
    return look == PieceLook::TokenFlat || look == PieceLook::TokenShaded;
}

bool IsRound(PieceLook look) {
    return look == PieceLook::RoundFlat || look == PieceLook::RoundBanded;
}

// A yes/no picture at the oversampled size.
struct Plane {
    int Side = 0;
    std::vector<uint8_t> Bits;
    explicit Plane(int side) : Side(side), Bits(size_t(side) * side, 0) {}
    uint8_t& At(int x, int y) { return Bits[size_t(y) * Side + x]; }
    uint8_t At(int x, int y) const { return Bits[size_t(y) * Side + x]; }
};

Plane Rasterise(const QPainterPath& path, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(path, Qt::black);
    }
    Plane plane(side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) plane.At(x, y) = qAlpha(image.pixel(x, y)) >= 128;
    return plane;
}

// Breadth-first growth of step distances (4-neighbour) from the pixels already queued, up
// to `cap`; pixels never reached get cap + 1.
void SpreadDistances(std::vector<int>& dist, std::deque<int>& queue, int side, int cap) {
    while (!queue.empty()) {
        int i = queue.front();
        queue.pop_front();
        if (dist[i] >= cap) continue;
        int x = i % side, y = i / side;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= side || ny[k] >= side) continue;
            size_t j = size_t(ny[k]) * side + nx[k];
            if (dist[j] < 0) {
                dist[j] = dist[i] + 1;
                queue.push_back(int(j));
            }
        }
    }
    for (int& d : dist)
        if (d < 0) d = cap + 1;
}

// Distance in steps (4-neighbour) from every pixel to the nearest pixel outside the shape,
// where outside is what the border reaches without crossing ink; capped at `cap`.
std::vector<int> DistanceFromOutside(const Plane& ink, int cap) {
    int side = ink.Side;
    std::vector<int> dist(size_t(side) * side, -1);
    std::deque<int> queue;
    // 1. Flood the outside from the border.
    auto seed = [&](int x, int y) {
        size_t i = size_t(y) * side + x;
        if (!ink.At(x, y) && dist[i] < 0) {
            dist[i] = 0;
            queue.push_back(int(i));
        }
    };
    for (int i = 0; i < side; ++i) {
        seed(i, 0);
        seed(i, side - 1);
        seed(0, i);
        seed(side - 1, i);
    }
    std::vector<int> outside;
    while (!queue.empty()) {
        int i = queue.front();
        queue.pop_front();
        outside.push_back(i);
        int x = i % side, y = i / side;
        const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= side || ny[k] >= side) continue;
            size_t j = size_t(ny[k]) * side + nx[k];
            if (dist[j] < 0 && !ink.At(nx[k], ny[k])) {
                dist[j] = 0;
                queue.push_back(int(j));
            }
        }
    }
    // 2. Walk inwards from the outside, one ring at a time.
    for (int i : outside) queue.push_back(i);
    SpreadDistances(dist, queue, side, cap);
    return dist;
}

// Steps (4-neighbour) from every outside pixel to the shape, capped at `cap`; 0 inside.
std::vector<int> DistanceFromShape(const std::vector<int>& depth, int side, int cap) {
    std::vector<int> dist(depth.size(), -1);
    std::deque<int> queue;
    for (size_t i = 0; i < depth.size(); ++i)
        if (depth[i] > 0) {
            dist[i] = 0;
            queue.push_back(int(i));
        }
    SpreadDistances(dist, queue, side, cap);
    return dist;
}

// Lightens towards the upper left and darkens towards the lower right; banded looks keep
// four steps of it.
QColor Shade(QColor colour, PieceLook look, double x, double y, int side) {
    bool smooth = look == PieceLook::Shaded || look == PieceLook::TokenShaded;
    bool banded = look == PieceLook::Banded || look == PieceLook::RoundBanded;
    if (!smooth && !banded) return colour;
    double t = (x + y) / (2.0 * side);
    if (banded) t = std::floor(t * 4) / 3;
    double amount = 0.45 * (0.5 - t);
    QColor towards = amount > 0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
    double a = std::min(std::abs(amount), 1.0);
    return QColor(int(colour.red() + (towards.red() - colour.red()) * a),
                  int(colour.green() + (towards.green() - colour.green()) * a),
                  int(colour.blue() + (towards.blue() - colour.blue()) * a));
}

QPainterPath Thicken(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    return path.united(stroker.createStroke(path));
}

} // namespace

std::optional<PieceGlyphs> LoadPieceGlyphs(const QString& fontFile, QString& error) {
    QRawFont font(fontFile, 256);
    if (!font.isValid()) {
        error = QStringLiteral("cannot read the font %1").arg(fontFile);
        return std::nullopt;
    }
    PieceGlyphs glyphs;
    for (int column = 0; column < 6; ++column) {
        // U+2654 is the white king; the frame columns run from the pawn up.
        for (int colour = 0; colour < 2; ++colour) {
            char32_t code = 0x2654 + (5 - column) + 6 * colour;
            if (!font.supportsCharacter(code)) {
                error = QStringLiteral("the font %1 lacks U+%2")
                            .arg(fontFile)
                            .arg(uint(code), 4, 16, QLatin1Char('0'));
                return std::nullopt;
            }
            QList<quint32> index = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
            QPainterPath path = font.pathForGlyph(index.value(0));
            (colour == 0 ? glyphs.White : glyphs.Black)[column] = path;
        }
    }
    return glyphs;
}

QImage DrawPiece(const PieceGlyphs& glyphs, int column, int colour, int size, PieceLook look,
                 int palette, int oversample) {
    const int samples = std::max(oversample, 1);
    const Palette& pal = Palettes[size_t(std::clamp(palette, 0, int(Palettes.size()) - 1))];
    int side = size * samples;
    bool token = IsToken(look);

    // 1. One scale for the whole set, so that a king stays taller than a pawn.
    QRectF all;
    double widest = 0;
    for (int c = 0; c < 6; ++c) {
        QRectF box = glyphs.White[c].boundingRect().united(glyphs.Black[c].boundingRect());
        all = all.united(box);
        widest = std::max(widest, box.width());
    }
    double margin = side * 0.06;
    double discRadius = side / 2.0 - margin;
    double room = token ? discRadius * 2 * 0.72 : side - 2 * margin;
    double scale = room / std::max(all.height(), widest);

    // 2. Place the piece: centred across, standing on the common base line (centred on the
    // token for tokens).
    QRectF box = glyphs.White[column].boundingRect().united(glyphs.Black[column].boundingRect());
    double dx = side / 2.0 - scale * box.center().x();
    double dy = token ? side / 2.0 - scale * box.center().y()
                      : (side - scale * all.height()) / 2 - scale * all.top();
    QTransform place(scale, 0, 0, scale, dx, dy);
    QPainterPath white = place.map(glyphs.White[column]);
    QPainterPath black = place.map(glyphs.Black[column]);
    if (IsRound(look)) {
        white = Thicken(white, side * 0.035);
        black = Thicken(black, side * 0.035);
    }

    // 3. Ink planes and the shape's outline: the piece is everything the border cannot reach.
    Plane whiteInk = Rasterise(white, side);
    Plane blackInk = Rasterise(black, side);
    Plane shape(side);
    if (token) {
        QPainterPath disc;
        disc.addEllipse(QPointF(side / 2.0, side / 2.0), discRadius, discRadius);
        shape = Rasterise(disc, side);
    } else {
        for (size_t i = 0; i < shape.Bits.size(); ++i)
            shape.Bits[i] = whiteInk.Bits[i] | blackInk.Bits[i];
    }
    // Outline and rim: about one pixel, a little more on the largest sets.
    int line = std::max(3, side / 40);
    // The ring of a token is drawn bolder, as a frame for the symbol.
    int ring = token ? 2 * line : line;
    std::vector<int> depth = DistanceFromOutside(shape, ring + 1);

    // 4. Colour every point of the piece. Black pieces get their light rim outside the
    // shape, so that thin parts (the queen's points) stay dark.
    std::vector<int> around = DistanceFromShape(depth, side, line);
    std::vector<QColor> colours(size_t(side) * side);
    std::vector<uint8_t> inside(size_t(side) * side, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            size_t i = size_t(y) * side + x;
            int d = depth[i];
            bool outerRim = colour == 1 && !token && d == 0 && around[i] <= line;
            if (d == 0 && !outerRim) continue;
            inside[i] = 1;
            QColor c;
            if (outerRim) {
                c = pal.DarkRim;
            } else if (colour == 0) {
                c = d <= ring || whiteInk.At(x, y) ? pal.LightLine
                                                   : Shade(pal.LightFill, look, x, y, side);
            } else if (token) {
                c = d <= ring || blackInk.At(x, y) ? pal.DarkRim
                                                   : Shade(pal.DarkFill, look, x, y, side);
            } else {
                c = blackInk.At(x, y) ? Shade(pal.DarkFill, look, x, y, side) : pal.DarkRim;
            }
            colours[i] = c;
        }
    }

    // 5. Reduce: a pixel is piece when at least half of it is, coloured by the piece part
    // only, so no blue ever mixes in.
    QImage picture(size, size, QImage::Format_RGB32);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            int count = 0, r = 0, g = 0, b = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    size_t i = size_t(py * samples + sy) * side + px * samples + sx;
                    if (!inside[i]) continue;
                    ++count;
                    r += colours[i].red();
                    g += colours[i].green();
                    b += colours[i].blue();
                }
            }
            QRgb pixel = qRgb(SheetBlueR, SheetBlueG, SheetBlueB);
            if (count * 2 >= samples * samples) {
                pixel = qRgb(r / count, g / count, b / count);
                if (pixel == qRgb(SheetBlueR, SheetBlueG, SheetBlueB)) pixel = qRgb(0, 0, 254);
            }
            picture.setPixel(px, py, pixel);
        }
    }
    return picture;
}

QImage DrawPieceSheet(const PieceGlyphs& glyphs, const PieceSetInfo& set) {
    int size = set.FrameSize;
    QImage sheet(6 * size, 2 * size, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int colour = 0; colour < 2; ++colour)
        for (int column = 0; column < 6; ++column)
            painter.drawImage(column * size, colour * size,
                              DrawPiece(glyphs, column, colour, size, set.Look, set.Palette));
    return sheet;
}

} // namespace velmor
