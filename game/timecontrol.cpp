// Thinking budgets, turn allowances and time forfeits.
#include "game/timecontrol.h"

#include "game/gamemodes.h"
#include "settings/settingsrecord.h"

#include <algorithm>
#include <cstdlib>

namespace velmor {

namespace {

// Settings come from a file: products are taken in 64 bits and brought back into range.
int Clamped(int64_t value) {
    // The range is symmetric, so the lowest int never comes out, and a product too large for an
    // int becomes NoTimeLimit itself.
    return static_cast<int>(std::clamp<int64_t>(value, -NoTimeLimit, NoTimeLimit));
}

} // namespace

TTimeControl TimeControlOf(const TSettingsRecord& s) {
    // Filled by position: the order must match the fields of TTimeControl, and since those are all
    // int, a swap would still compile.
    return {s.TimeLimitType, s.MinsPerGame,     s.SecsPerTurn,
            s.MovesPerHour,  s.SecsInSandclock, s.UserLimit};
}

int TurnTimeRemaining(const TTimeControl& control, const TClockReadings& clocks) {
    // 91 / 5 is 18.2 ticks a second, multiplied first to keep the fraction: 10 seconds give 182.
    int64_t ticks = int64_t{control.SecsPerTurn} * 91 / 5;
    if (control.UserLimit == 1 && clocks.HasActive)
        ticks = std::max<int64_t>(ticks - clocks.ActiveLapTicks, MinimumTurnTicks);
    return Clamped(ticks);
}

int ThinkingBudget(const TTimeControl& control, TGameMode gameMode, int searchDepth, int endPly,
                   int ownFullTicks, int otherFullTicks, int turnTimeRemaining) {
    // The mode outranks the time control, and a hint or analysis gets its budget even at a search
    // depth below 1.
    if (gameMode == gmHint) return MinimumTurnTicks;
    if (gameMode == gmAnalyse) return NoTimeLimit;
    if (searchDepth < 1) return 0;
    const int64_t own = ownFullTicks;
    const int64_t other = otherFullTicks;
    switch (control.TimeLimitType) {
    case 1: {
        // 1/40 of the time left at the start, growing to 1/20 after 80 plies.
        const int64_t left = int64_t{control.MinsPerGame} * TicksPerMinute - own;
        // With 5 minutes (5460 ticks) untouched at ply 0 this is 80 * 5460 / 3200 = 136. Once the
        // time is overdrawn, left and the budget are negative.
        return Clamped((int64_t{endPly} + 80) * left / 3200);
    }
    case 2: return turnTimeRemaining;
    case 3: {
        if (control.MovesPerHour <= 0) return NoTimeLimit;
        // The k-th move is due at k hours / MovesPerHour; never more than two moves' worth.
        const int64_t due = (int64_t{endPly} + 2) / 2 * TicksPerHour / control.MovesPerHour;
        const int64_t cap = int64_t{2} * TicksPerHour / control.MovesPerHour;
        return Clamped(std::min(due - own, cap));
    }
    case 4: {
        // Roughly the other side's average per move: 1000 ticks at ply 19 give 2000 / 20 = 100.
        // Before it has used any time, the fixed 90 stands in.
        const int64_t budget = other * 2 / (int64_t{endPly} + 1);
        return budget <= 1 ? 90 : Clamped(budget);
    }
    case 5:
        // Four fifths of what brings both sides level, plus half the glass.
        return Clamped((other + int64_t{control.SecsInSandclock} * 9 - own) * 4 / 5);
    default: return NoTimeLimit;
    }
}

int GameTimeLimit(const TTimeControl& control) {
    return Clamped(int64_t{control.MinsPerGame} * 5460 / 5);
}

bool GameTimeExpired(const TTimeControl& control, TPlayers players, const TClockReadings& clocks) {
    if (control.TimeLimitType != 1) return false;
    const int limit = GameTimeLimit(control);
    // Here either side can lose; using exactly the limit is still in time.
    if (players == plAutoPlay || control.UserLimit == 2) {
        if (clocks.WhiteFullTicks > limit || clocks.BlackFullTicks > limit) return true;
    }
    // Below UserLimit 2 only the computer's side can lose on game time.
    if (players == plPlayWhite) return clocks.BlackFullTicks > limit;
    if (players == plPlayBlack) return clocks.WhiteFullTicks > limit;
    return false;
}

bool TurnTimeExpired(const TTimeControl& control, const TClockReadings& clocks) {
    if (control.TimeLimitType != 2 || control.UserLimit != 2 || !clocks.HasActive) return false;
    // The turn may overrun by the minimum allowance: 10 seconds expire above 182 + 9 = 191 ticks.
    return clocks.ActiveLapTicks > int64_t{control.SecsPerTurn} * 91 / 5 + MinimumTurnTicks;
}

bool HourTimeExpired(const TTimeControl& control, const TClockReadings& clocks, int endPly,
                     uint8_t sideToMove) {
    if (control.TimeLimitType != 3 || control.UserLimit != 2 || !clocks.HasActive) return false;
    // The first full hour must have passed, which also keeps hoursUsed from being zero in the
    // division below.
    if (control.MovesPerHour <= 0 || clocks.ActiveFullTicks < TicksPerHour) return false;
    // Moves made by the side on move: at ply 81 with Black to move, (81 - 1) / 2 = 40.
    const int movesMade = (endPly - sideToMove) / 2;
    const int hoursUsed = clocks.ActiveFullTicks / TicksPerHour;
    // Whole numbers throughout: 79 moves in 2 hours count as 39 an hour and fail a demand for 40.
    return movesMade / hoursUsed < control.MovesPerHour;
}

bool SandTimeExpired(const TTimeControl& control, const TClockReadings& clocks) {
    if (control.TimeLimitType != 5 || control.UserLimit != 2 || !clocks.HasActive) return false;
    const int64_t difference =
        std::llabs(int64_t{clocks.WhiteFullTicks} - int64_t{clocks.BlackFullTicks});
    return difference > int64_t{control.SecsInSandclock} * 91 / 5;
}

bool TimeExpired(const TTimeControl& control, TPlayers players, const TClockReadings& clocks,
                 int endPly, uint8_t sideToMove) {
    // Each check tests its own TimeLimitType, so at most one can hold, and types outside 1, 2, 3
    // and 5 never expire.
    return GameTimeExpired(control, players, clocks) || TurnTimeExpired(control, clocks) ||
           HourTimeExpired(control, clocks, endPly, sideToMove) || SandTimeExpired(control, clocks);
}

uint8_t PlayedLeastTime(const TClockReadings& clocks) {
    return clocks.WhiteFullTicks >= clocks.BlackFullTicks ? 1 : 0;
}

int TimeForfeitMessage(const TTimeControl& control) {
    switch (control.TimeLimitType) {
    case 1: return 2041;
    case 2: return 2042;
    case 3: return 2043;
    default: return 2044;
    }
}

} // namespace velmor
