// Procedural board textures. Every texture is a function of the pixel built only from
// wrapping noise and whole periods across the side, so its edges meet when tiled. The squares
// tint the texture by AND-ing their colour into it, so the textures stay light.
#include "tools/pictures/textures.h"

#include "tools/pictures/noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmor {

namespace {

constexpr int N = TextureSide;

QRgb Mix(QRgb a, QRgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return qRgb(int(qRed(a) + (qRed(b) - qRed(a)) * t),
                int(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                int(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

QRgb Scale(QRgb c, double f) {
    auto ch = [f](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
    return qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
}

// Speckled granite: grains of four minerals over a slow cloud.
QRgb Granite(int x, int y) {
    const QRgb minerals[4] = {qRgb(236, 232, 228), qRgb(206, 176, 168), qRgb(168, 164, 164),
                              qRgb(96, 94, 100)};
    double cloud = WrapFractal(11, x, y, N, 4, 4);
    double grain = WrapFractal(12, x, y, N, 64, 2);
    double pick = Hash01(13, x / 2, y / 2) * 0.6 + grain * 0.4;
    int kind = pick < 0.42 ? 0 : pick < 0.62 ? 1 : pick < 0.8 ? 2 : 3;
    return Scale(minerals[kind], 0.9 + 0.2 * cloud);
}

// White marble with grey veins bent by turbulence.
QRgb Marble(int x, int y) {
    double turbulence = WrapFractal(21, x, y, N, 4, 5);
    double phase = 2 * std::numbers::pi * (2.0 * x / N + 1.0 * y / N) + 9.0 * turbulence;
    double vein = std::pow(1 - std::abs(std::sin(phase)), 7);
    double cloud = WrapFractal(22, x, y, N, 8, 3);
    QRgb base = Mix(qRgb(246, 244, 238), qRgb(226, 224, 220), cloud);
    return Mix(base, qRgb(128, 126, 130), vein * 0.8);
}

// Flagstones: irregular cells of warm grey with dark joints.
QRgb Stone(int x, int y) {
    CellDistance cell = WrapCells(31, x, y, N, 5);
    double shade = Hash01(32, cell.CellX, cell.CellY);
    double grain = WrapFractal(33, x, y, N, 16, 4);
    QRgb base = Mix(qRgb(214, 204, 188), qRgb(182, 176, 166), shade);
    base = Scale(base, 0.88 + 0.24 * grain);
    double joint = cell.Second - cell.Nearest;
    if (joint < 3.0) return Mix(qRgb(120, 112, 104), base, joint / 3.0 * 0.6);
    return base;
}

// Square glazed tiles, each of its own shade, with light grout.
QRgb Tiles(int x, int y) {
    constexpr int Tile = N / 4, Grout = 3;
    int tx = x / Tile, ty = y / Tile, lx = x % Tile, ly = y % Tile;
    if (lx < Grout || ly < Grout) return qRgb(226, 222, 214);
    double shade = Hash01(41, tx, ty);
    QRgb base = Mix(qRgb(236, 196, 164), qRgb(214, 168, 138), shade);
    double glaze = WrapFractal(42, x, y, N, 8, 3);
    base = Scale(base, 0.92 + 0.16 * glaze);
    // A faint bevel: lighter along the top and left edges of each tile.
    if (lx < Grout + 2 || ly < Grout + 2) base = Mix(base, qRgb(255, 255, 255), 0.25);
    return base;
}

// Planks of timber across the board, with grain lines and staggered end joints.
QRgb Timber(int x, int y) {
    constexpr int Plank = N / 4;
    int row = y / Plank, ly = y % Plank;
    int joint = int(Hash01(51, row, 0) * N);
    int lx = ((x - joint) % N + N) % N;
    if (ly == 0 || lx == 0) return qRgb(120, 82, 52);
    double tone = Hash01(52, row, 1);
    double wobble = WrapFractal(53 + uint32_t(row), x, y, N, 4, 3);
    double rings = 3.0 * ly / Plank + 4.0 * wobble;
    double stripe = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * rings * 2);
    double fibre = WrapFractal(54, x, y * 4.0, N, 32, 2);
    QRgb light = Mix(qRgb(232, 196, 148), qRgb(218, 178, 128), tone);
    QRgb dark = Scale(light, 0.8);
    return Scale(Mix(light, dark, stripe * stripe), 0.94 + 0.1 * fibre);
}

} // namespace

QImage DrawTexture(int number) {
    QRgb (*pixel)(int, int) = nullptr;
    switch (number) {
    case 1: pixel = Granite; break;
    case 2: pixel = Marble; break;
    case 3: pixel = Stone; break;
    case 4: pixel = Tiles; break;
    case 5: pixel = Timber; break;
    default: return QImage();
    }
    QImage image(N, N, QImage::Format_RGB32);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) image.setPixel(x, y, pixel(x, y));
    return image;
}

} // namespace velmor
