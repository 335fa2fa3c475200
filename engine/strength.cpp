// The rating table and its interpolation.
#include "engine/strength.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace velmor {

namespace {

// Measured levels, weakest first; the last row is full strength.
constexpr TStrengthLevel Levels[] = {
    {1000, 2, 40, 700},  {1100, 3, 60, 450}, {1350, 4, 100, 250}, {1400, 5, 100, 300},
    {1450, 5, 150, 160}, {1550, 5, 300, 80}, {1650, 6, 300, 250}, {FullStrengthRating, 23, -1, 4},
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
