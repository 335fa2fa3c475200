// A switch of the program for tests that drive it from outside: the main window writes its
// state (position, recorded moves, mode, board geometry) to a file after every change.
#pragma once

#include <string>

namespace velmor {

class TChessForm;

// From now on the form's state goes to the file at path, written now and after every change
// of the game or of the board's size. Each write replaces the whole file at once, so a reader
// never sees half of it.
void StartStateDump(TChessForm& form, const std::string& path);

// Writes the form's state when a dump was started for it and the state differs from the last
// one written. The form calls it whenever its status displays are brought up to date.
void DumpState(const TChessForm& form);

} // namespace velmor
