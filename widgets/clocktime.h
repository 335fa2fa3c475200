// Time arithmetic of the clock face: day fractions, ticks of 1/18.2 second, the fields of an
// elapsed time and the text of the digital display. Nothing here paints.
#pragma once

#include <string>

namespace velmor {

constexpr int TicksPerHour = 65520;
constexpr int TicksPerMinute = 1092;
constexpr double MsPerDay = 86400000.0;

// An elapsed time split into its fields; only the time-of-day part of a day fraction counts.
struct ClockFields {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    int Milliseconds = 0;
};

// Splits a day fraction, rounded to the millisecond, into its time-of-day fields. A negative
// elapsed time has no meaning for a stopwatch and reads as zero.
ClockFields SplitTime(double time);

// Hours, minutes, seconds and milliseconds as a day fraction (hours may exceed 23).
double EncodeTime(const ClockFields& fields);

// Day fraction to ticks, each field converted with its own integer division.
int TimeToTicks(double time);

// Ticks to a day fraction; negative tick counts read as zero.
double TicksToTime(int ticks);

// The digital display: "hh:mm" or "mm", then ":ss" and ".hh" as the switches ask.
std::string DigitalText(const ClockFields& fields, bool showHours, bool showSeconds,
                        bool showHunds);

// Milliseconds between the self-updates of a clock; 0 means the timer is stopped.
int TimerInterval(bool autoSet, bool showHunds, bool showSeconds);

// The clock's notion of "now": a monotonic clock as a day fraction, so that elapsed time
// neither jumps when the system clock is set nor turns negative at midnight.
double ClockNow();

} // namespace velmor
