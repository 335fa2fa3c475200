// Long passes of the core (indexing a library, searching it) run off the window's thread:
// the window stays drawn and answers while they run, and when one takes longer than half a
// second a progress dialog with Cancel comes up.
#pragma once

#include "game/longwork.h"

#include <functional>
#include <string>

class QWidget;

namespace velmor {

class TWindowLongWork : public TLongWork {
public:
    // abandoned: whether the work is no longer wanted (the window is closing).
    TWindowLongWork(QWidget* parent, std::string label, std::function<bool()> abandoned = {})
        : parent(parent), label(std::move(label)), abandoned(std::move(abandoned)) {}
    bool Run(const std::function<bool(const TProgress&)>& work) const override;

    // How long a pass runs before its dialog shows; the tests show it at once.
    static inline int ShowAfterMs = 500;

private:
    QWidget* parent;
    std::string label;
    std::function<bool()> abandoned;
};

} // namespace velmor
