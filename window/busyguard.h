// The busy guard of the window's command handlers: a handler runs only while no other one
// does, and the count drops again however the handler leaves.
#pragma once

namespace velmor {

class TBusyGuard {
public:
    explicit TBusyGuard(int& count) : count(count), entered(count == 0) {
        if (entered) ++count;
    }
    ~TBusyGuard() {
        if (entered) --count;
    }
    TBusyGuard(const TBusyGuard&) = delete;
    TBusyGuard& operator=(const TBusyGuard&) = delete;

    // Whether the guarded work may run.
    explicit operator bool() const { return entered; }

private:
    int& count;
    bool entered;
};

} // namespace velmor
