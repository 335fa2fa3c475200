// Playing strength by rating: the depth cap, the thinking time per move and the random term
// at the root that make the engine play at about a rating, from a table measured against a
// reference engine at known ratings (tools/calibrate-strength runs the matches).
#pragma once

namespace velmor {

// The range a rating may be asked in; FullStrengthRating stands for no limit at all.
constexpr int WeakestRating = 1000;
constexpr int FullStrengthRating = 1700;

struct TStrengthLevel {
    int Rating = FullStrengthRating;
    // The deepest iteration (1..23).
    int Depth = 23;
    // The most milliseconds a move may take, -1 for what the clock allows.
    int MoveMs = -1;
    // The random term added to each root move's value is 0..Variety-1 (1/256 pawn).
    int Variety = 4;
};

// The level of a rating, clamped to the range; between the table's rows the depth follows
// the row below and time and variety are interpolated.
TStrengthLevel StrengthForRating(int rating);

} // namespace velmor
