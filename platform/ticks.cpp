// The monotonic millisecond clock behind the ticks.
#include "platform/ticks.h"

#include <chrono>

namespace velmor {

int64_t MonotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t TickCount() {
    return MsToTicks(MonotonicMs());
}

} // namespace velmor
