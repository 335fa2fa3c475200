// The message boxes of the program: the platform's message dialog.
#pragma once

#include "platform/messagebox.h"

namespace velmor {

// Shows each box as a modal QMessageBox with the request's buttons, in their order, and its
// translated captions.
class QtMessageBoxes : public MessageBoxBackend {
public:
    int Show(const MessageBoxRequest& request) override;
};

} // namespace velmor
