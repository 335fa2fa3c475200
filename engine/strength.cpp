// The rating table and its interpolation.
#include "engine/strength.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace velmor {

namespace {

// Measured levels, weakest first; the last row is full strength. Each row's comment is what
// 40 games at 10+0.1 measured (tools/strength/calibrate.sh): against Stockfish limited to the
// row's rating from 1350 up, and below Stockfish's range against this table's 1350 row, whose
// own measured 1429 is the reference.
constexpr TStrengthLevel Levels[] = {
    {1000, 3, 60, 450},              // 918: 1-2-37 against the 1350 row
    {1100, 4, 60, 600},              // 1128: 6-0-34 against the 1350 row
    {1200, 4, 80, 450},              // 1250: 9-3-28 against the 1350 row
    {1300, 4, 90, 350},              // 1358: 13-6-21 against the 1350 row
    {1350, 4, 100, 250},             // 1429: 24-1-15
    {1400, 5, 100, 300},             // 1329: 16-0-24
    {1450, 5, 150, 160},             // 1520: 24-0-16 (1500 between the rows: 1534, 22-0-18)
    {1550, 5, 300, 80},              // 1576: 21-1-18
    {1650, 6, 300, 120},             // 1551: 14-1-25
    {FullStrengthRating, 23, -1, 4}, // 1743: 22-1-17 against 1700
};

int Between(int low, int high, int at, int span) {
    return low + static_cast<int>(static_cast<int64_t>(high - low) * at / span);
}

} // namespace

TStrengthLevel StrengthForRating(int rating) {
    rating = std::clamp(rating, WeakestRating, FullStrengthRating);
    const TStrengthLevel* upper =
        std::find_if(std::begin(Levels), std::end(Levels),
                     [rating](const auto& l) { return l.Rating >= rating; });
    if (upper == std::begin(Levels) || upper->Rating == rating) {
        TStrengthLevel level = *upper;
        level.Rating = rating;
        return level;
    }
    const TStrengthLevel& lower = *(upper - 1);
    const int at = rating - lower.Rating;
    const int span = upper->Rating - lower.Rating;
    TStrengthLevel level = lower;
    level.Rating = rating;
    // Full strength has no time cap of its own: the row below's time stands until it.
    if (upper->MoveMs >= 0) level.MoveMs = Between(lower.MoveMs, upper->MoveMs, at, span);
    level.Variety = Between(lower.Variety, upper->Variety, at, span);
    return level;
}

} // namespace velmor
