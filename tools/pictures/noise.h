// Seeded, repeatable noise that wraps around, so that pictures made from it tile: a hash of
// lattice points, smooth value noise over a wrapping lattice, sums of octaves of it, and
// wrapping cell (Worley) distances.
#pragma once

#include <cstdint>

namespace velmor {

// A number in [0, 1) fixed by the seed and the point.
double Hash01(uint32_t seed, int x, int y);

// Value noise in [0, 1) over a lattice of period × period cells laid across an image of the
// given side; x and y are pixel coordinates.
double WrapNoise(uint32_t seed, double x, double y, int side, int period);

// Octaves of WrapNoise from `period` upwards, each twice as fine and half as strong; [0, 1).
double WrapFractal(uint32_t seed, double x, double y, int side, int period, int octaves);

// Distances to the nearest and second-nearest of one jittered point per cell of a
// cells × cells grid across the image, measured around the wrap; also the nearest cell.
struct CellDistance {
    double Nearest = 0;
    double Second = 0;
    int CellX = 0;
    int CellY = 0;
};
CellDistance WrapCells(uint32_t seed, double x, double y, int side, int cells);

} // namespace velmor
