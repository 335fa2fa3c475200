// Time arithmetic of the clock face.
#include "widgets/clocktime.h"

#include "platform/ticks.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace velmor {

// Converts elapsed time between day fractions, ticks, fields and display text. ClockFields is the
// common middle step: TimeToTicks splits a day fraction before counting ticks, and TicksToTime
// fills the fields before encoding them. Whole days are lost in splitting, so 24 hours comes back
// as 0 ticks.
ClockFields SplitTime(double time) {
    ClockFields f;
    if (!std::isfinite(time) || time <= 0) return f;
    double scaled = std::round(time * MsPerDay);
    // Wrap before converting so that huge values cannot overflow the integer.
    int64_t ms = int64_t(std::fmod(scaled, MsPerDay));
    f.Hours = int(ms / 3600000);
    f.Minutes = int(ms / 60000 % 60);
    f.Seconds = int(ms / 1000 % 60);
    f.Milliseconds = int(ms % 1000);
    return f;
}

double EncodeTime(const ClockFields& f) {
    int64_t ms = int64_t(f.Hours) * 3600000 + int64_t(f.Minutes) * 60000 +
                 int64_t(f.Seconds) * 1000 + f.Milliseconds;
    return double(ms) / MsPerDay;
}

int TimeToTicks(double time) {
    ClockFields f = SplitTime(time);
    // A second is 91/5 ticks. Multiplying first keeps the fraction until the end: 7 seconds is 637
    // / 5 = 127 ticks.
    return f.Hours * TicksPerHour + f.Minutes * TicksPerMinute + f.Seconds * 91 / 5 +
           f.Milliseconds * 91 / 5000;
}

double TicksToTime(int ticks) {
    if (ticks < 0) ticks = 0;
    ClockFields f;
    f.Hours = ticks / TicksPerHour;
    int rest = ticks % TicksPerHour;
    f.Minutes = rest / TicksPerMinute;
    // Counted in fifths of a tick, a second is exactly 91. 100 ticks make 500 fifths: 5 seconds
    // and 45 left over, which is 9 ticks or 494 ms.
    int s5 = rest % TicksPerMinute * 5;
    f.Seconds = s5 / 91;
    f.Milliseconds = (s5 % 91) / 5 * 5000 / 91;
    return EncodeTime(f);
}

std::string DigitalText(const ClockFields& f, bool showHours, bool showSeconds, bool showHunds) {
    char buf[64];
    int n = showHours ? std::snprintf(buf, sizeof buf, "%02d:%02d", f.Hours, f.Minutes)
                      : std::snprintf(buf, sizeof buf, "%02d", f.Minutes);
    if (showSeconds) {
        n += std::snprintf(buf + n, sizeof buf - n, ":%02d", f.Seconds);
        // Hundredths appear only behind seconds and are cut, not rounded: 987 ms shows as .98.
        if (showHunds) std::snprintf(buf + n, sizeof buf - n, ".%02d", f.Milliseconds / 10);
    }
    return buf;
}

int TimerInterval(bool autoSet, bool showHunds, bool showSeconds) {
    if (!autoSet) return 0;
    if (showHunds) return 50;
    if (showSeconds) return 200;
    return 2000;
}

double ClockNow() {
    return double(MonotonicMs()) / MsPerDay;
}

} // namespace velmor
