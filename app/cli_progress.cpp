// Progress lines on a terminal: one line rewritten in place, cleared at the end.
#include "app/cliprogress.h"

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace velmor {

bool TTerminalProgress::Run(const std::function<bool(const TProgress&)>& work) const {
    if (::isatty(STDERR_FILENO) == 0) return TLongWork::Run(work);
    // A pass shorter than half a second shows nothing.
    const auto start = std::chrono::steady_clock::now();
    bool shown = false;
    int last = -1;
    const bool done = work([&](uint64_t part, uint64_t total) {
        const int percent = total == 0 ? 100 : static_cast<int>(part * 100 / total);
        if (percent != last &&
            std::chrono::steady_clock::now() - start > std::chrono::milliseconds(500)) {
            std::fprintf(stderr, "\r%s %d%%", what.c_str(), percent);
            std::fflush(stderr);
            shown = true;
            last = percent;
        }
        return true;
    });
    if (shown) std::fprintf(stderr, "\r\033[K");
    return done;
}

} // namespace velmor
