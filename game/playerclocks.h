// The two players' clocks as the game model drives them: which side's clock is active,
// whether it runs, and what both show. The window backs them with its clock faces; the
// command line and the tests use TTickClocks, plain clocks on a millisecond time source.
#pragma once

#include "game/timecontrol.h"

#include <cstdint>
#include <functional>

namespace velmor {

class TPlayerClocks {
public:
    virtual ~TPlayerClocks() = default;
    // Makes a side's clock (White 0, Black 1) the active one, stopping the one that was
    // active; the new one is not started.
    virtual void Activate(uint8_t colour) = 0;
    // Starts or stops the active clock, if there is one; starting opens a new lap.
    virtual void SetActiveRunning(bool running) = 0;
    // Both players' clocks to zero and stopped; the active side stays chosen.
    virtual void ResetPlayers() = 0;
    virtual TClockReadings Readings() const = 0;
};

class TTickClocks : public TPlayerClocks {
public:
    // nowMs gives milliseconds on a clock that never runs backwards; empty uses the
    // monotonic clock.
    explicit TTickClocks(std::function<int64_t()> nowMs = {});

    void Activate(uint8_t colour) override;
    void SetActiveRunning(bool running) override;
    void ResetPlayers() override;
    TClockReadings Readings() const override;

    // Sets a player's elapsed time (a game file brings the times used).
    void SetFullTicks(uint8_t colour, int ticks);

private:
    int64_t Now() const;
    // Elapsed milliseconds of a side, including the running lap.
    int64_t FullMs(int side) const;

    std::function<int64_t()> nowMs;
    int64_t stoppedMs[2] = {0, 0};
    int64_t lapStartMs = 0;
    int64_t lapMs = 0;
    int active = -1;
    bool running = false;
};

} // namespace velmor
