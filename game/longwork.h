// Long passes over a library (indexing it, searching it) run as their caller likes: at once
// by default; the window runs them on a thread of their own while it shows their progress
// with Cancel, and velmor-cli shows it on a terminal.
#pragma once

#include "gamefiles/gameindex.h"

#include <functional>

namespace velmor {

class TLongWork {
public:
    virtual ~TLongWork() = default;
    // Runs the work with a progress of its own and returns what the work returned; the work
    // stops early, returning false, when the progress says so.
    virtual bool Run(const std::function<bool(const TProgress&)>& work) const {
        return work([](uint64_t, uint64_t) { return true; });
    }
};

} // namespace velmor
