// The progress of a long pass over a library on standard error, when that is a terminal:
// scripts that read the output see nothing of it.
#pragma once

#include "game/longwork.h"

#include <string>

namespace velmor {

class TTerminalProgress : public TLongWork {
public:
    explicit TTerminalProgress(std::string what) : what(std::move(what)) {}
    bool Run(const std::function<bool(const TProgress&)>& work) const override;

private:
    std::string what;
};

} // namespace velmor
