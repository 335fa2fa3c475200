// The window's file commands, wired to the window: its dialogs, its clipboard, its caption
// and the loading host that shows a game as it comes in.
#pragma once

#include "window/filecommands.h"

#include <memory>

namespace velmor {

class TChessForm;

std::unique_ptr<TFileCommands> CreateFormFileCommands(TChessForm& form);

} // namespace velmor
