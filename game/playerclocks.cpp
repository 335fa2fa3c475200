// Plain players' clocks counted in milliseconds and read in ticks.
#include "game/playerclocks.h"

#include "platform/ticks.h"

#include <algorithm>
#include <limits>

namespace velmor {

namespace {

int ToTicks(int64_t ms) {
    return static_cast<int>(std::clamp<int64_t>(MsToTicks(ms), 0, std::numeric_limits<int>::max()));
}

} // namespace

TTickClocks::TTickClocks(std::function<int64_t()> now) : nowMs(std::move(now)) {}

int64_t TTickClocks::Now() const {
    return nowMs ? nowMs() : MonotonicMs();
}

int64_t TTickClocks::FullMs(int side) const {
    int64_t ms = stoppedMs[side];
    // A running lap is not yet in stoppedMs, so it is added at each reading.
    if (running && side == active) ms += Now() - lapStartMs;
    return ms;
}

void TTickClocks::Activate(uint8_t colour) {
    const int side = colour & 1;
    if (side == active) return;
    // The stop must precede the switch: it books the lap to whichever side is active, and after
    // the switch that would be the opponent.
    SetActiveRunning(false);
    active = side;
}

void TTickClocks::SetActiveRunning(bool value) {
    // Starting a clock that already runs must change nothing, since a new lapStartMs would drop
    // the time not yet booked.
    if (active < 0 || value == running) return;
    const int64_t now = Now();
    if (value) {
        lapStartMs = now;
        lapMs = 0;
    } else {
        lapMs = now - lapStartMs;
        stoppedMs[active] += lapMs;
    }
    running = value;
}

void TTickClocks::ResetPlayers() {
    running = false;
    stoppedMs[0] = stoppedMs[1] = 0;
    lapMs = 0;
}

// One tick is about 54.9 ms, so 1 tick is stored as (5000 + 90) / 91 = 55 ms, while 54 would read
// back as 0.
void TTickClocks::SetFullTicks(uint8_t colour, int ticks) {
    const int side = colour & 1;
    // The lap restarts so that time already run is not counted on top of the new total.
    if (running && side == active) lapStartMs = Now();
    // Rounded up, so that the clock reads back the ticks it was given.
    stoppedMs[side] = (int64_t{std::max(ticks, 0)} * 5000 + 90) / 91;
}

TClockReadings TTickClocks::Readings() const {
    TClockReadings readings;
    readings.WhiteFullTicks = ToTicks(FullMs(0));
    readings.BlackFullTicks = ToTicks(FullMs(1));
    if (active >= 0) {
        readings.HasActive = true;
        readings.ActiveFullTicks = active == 0 ? readings.WhiteFullTicks : readings.BlackFullTicks;
        readings.ActiveLapTicks = ToTicks(running ? Now() - lapStartMs : lapMs);
    }
    return readings;
}

} // namespace velmor
