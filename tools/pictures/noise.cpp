// Seeded wrapping noise.
#include "tools/pictures/noise.h"

#include <cmath>

namespace velmor {

namespace {

// The sign of % follows the dividend, so -1 with period 4 gives -1, then 3 after adding the
// period; the second % brings values already in range back below it.
int Wrap(int v, int period) {
    return ((v % period) + period) % period;
}

// Its slope is zero at 0 and 1, so neighbouring cells join without a crease.
double Smooth(double t) {
    return t * t * (3 - 2 * t);
}

} // namespace

double Hash01(uint32_t seed, int x, int y) {
    // A splitmix-style finaliser over the packed inputs.
    uint64_t h = (uint64_t(seed) << 40) ^ (uint64_t(uint32_t(x)) << 20) ^ uint64_t(uint32_t(y));
    // Without this addition an all-zero input would stay zero through every step below.
    h += 0x9E3779B97F4A7C15ull;
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    // The top 53 bits fit a double exactly, which keeps the result below 1.
    return double(h >> 11) / double(1ull << 53);
}

double WrapNoise(uint32_t seed, double x, double y, int side, int period) {
    double fx = x * period / side, fy = y * period / side;
    int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
    // With side 256 and period 4, x = 250 lies in column 3 and blends towards column 0, so the
    // edges meet.
    int x0 = Wrap(ix, period), x1 = Wrap(ix + 1, period);
    int y0 = Wrap(iy, period), y1 = Wrap(iy + 1, period);
    double a = Hash01(seed, x0, y0), b = Hash01(seed, x1, y0);
    double c = Hash01(seed, x0, y1), d = Hash01(seed, x1, y1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double WrapFractal(uint32_t seed, double x, double y, int side, int period, int octaves) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave has its own seed, and doubling a whole period keeps it wrapping.
        sum += WrapNoise(seed + uint32_t(o) * 7919u, x, y, side, period << o) * weight;
        total += weight;
        weight /= 2;
    }
    // Three octaves weigh 1.75 together; at least one is needed, or this divides zero by zero.
    return sum / total;
}

CellDistance WrapCells(uint32_t seed, double x, double y, int side, int cells) {
    double cell = double(side) / cells;
    int cx = int(std::floor(x / cell)), cy = int(std::floor(y / cell));
    CellDistance result;
    result.Nearest = result.Second = 1e30;
    for (int j = cy - 2; j <= cy + 2; ++j) {
        for (int i = cx - 2; i <= cx + 2; ++i) {
            int wi = Wrap(i, cells), wj = Wrap(j, cells);
            // The jitter comes from the wrapped cell but the position from the unwrapped one, so
            // cell -1 of 5 repeats cell 4's point left of the edge.
            double px = (i + 0.15 + 0.7 * Hash01(seed, wi, wj)) * cell;
            double py = (j + 0.15 + 0.7 * Hash01(seed + 1, wi, wj)) * cell;
            double d = std::hypot(px - x, py - y);
            if (d < result.Nearest) {
                // The old nearest must move down before it is overwritten.
                result.Second = result.Nearest;
                result.Nearest = d;
                result.CellX = wi;
                result.CellY = wj;
            } else if (d < result.Second) {
                result.Second = d;
            }
        }
    }
    return result;
}

} // namespace velmor
