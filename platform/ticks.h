// Ticks of 1/18.2 second on a monotonic clock, and the engine's tick timers.
#pragma once

#include <cstdint>

namespace velmor {

// Milliseconds since an arbitrary fixed point, never running backwards.
int64_t MonotonicMs();
// The tick clock: milliseconds * 91 / 5000.
int64_t TickCount();
constexpr int64_t MsToTicks(int64_t ms) {
    return ms * 91 / 5000;
}
constexpr int64_t TicksToMs(int64_t ticks) {
    return ticks * 5000 / 91;
}

// A timer counted in ticks: {start, elapsed, limit}, running or stopped.
struct TickTimer {
    int64_t Start = 0;
    int64_t Elapsed = 0;
    int64_t Limit = 0;
    bool Running = false;

    void Reset() {
        Running = false;
        Elapsed = 0;
    }
    void StartTimer() {
        Start = TickCount();
        Running = true;
    }
    void Update() {
        if (Running) {
            int64_t now = TickCount();
            Elapsed += now - Start;
            Start = now;
        }
    }
    void Stop() {
        Update();
        Running = false;
    }
    bool Expired() {
        Update();
        return Elapsed >= Limit;
    }
};

} // namespace velmor
