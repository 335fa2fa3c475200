// The board's two pauses: a calibrated busy wait that keeps input waiting (piece animation)
// and a wait that keeps the window alive (between replayed moves).
#pragma once

namespace velmor {

// Counts how many runs of a fixed busy loop fit in 500 milliseconds; run once at start-up.
void CalibrateDelay();
// Calibrates unless that was done already in this run.
void EnsureDelayCalibrated();
// Busy-waits about ms milliseconds by the calibrated count, at least one run; processes no
// messages.
void BusyDelay(int ms);
// The loop runs counted by the calibration (for tests and benchmarks).
long long DelayLoopsPer500Ms();
// Waits MoveDelay × 500 milliseconds, processing window messages all the while.
void MoveDelayPause();

} // namespace velmor
