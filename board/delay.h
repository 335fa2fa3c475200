// The board's two pauses: a timed pause that keeps input waiting (piece animation) and a
// wait that keeps the window alive (between replayed moves).
#pragma once

namespace velmor {

// Pauses ms milliseconds by the monotonic clock without processing messages, so input waits
// until the animation step is over.
void BusyDelay(int ms);
// Waits moveDelay × 500 milliseconds, processing window messages all the while.
void MoveDelayPause(int moveDelay);

} // namespace velmor
