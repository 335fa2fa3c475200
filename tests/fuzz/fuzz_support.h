// Shared by the game-file fuzz targets: message boxes that answer at once and keep nothing,
// so that a long run neither prints nor grows.
#pragma once

#include "platform/messagebox.h"

namespace velmor {

class SilentMessageBoxes : public MessageBoxBackend {
public:
    int Show(const MessageBoxRequest&) override { return mrOk; }
};

inline void SilenceMessageBoxes() {
    static SilentMessageBoxes boxes;
    SetMessageBoxBackend(&boxes);
}

} // namespace velmor
