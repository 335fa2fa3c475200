// A switch of the program for tests that drive it from outside: the main window writes its
// state (position, recorded moves, mode, board geometry) to a file after every change.
#pragma once

#include <string>

namespace velmor {

class TChessForm;

// From now on the form's state goes to the file at path, written once the window has come up
// and after every change of the game or of the board's size, whenever the change is complete
// (no command running). Each write replaces the whole file at once, so a reader never sees
// half of it; a state equal to the last one written is not written again.
void StartStateDump(TChessForm& form, const std::string& path);

// Asks for the form's state to be written when a dump was started for it. The form calls it
// whenever its status displays are brought up to date.
void DumpState(const TChessForm& form);

} // namespace velmor
