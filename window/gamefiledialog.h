// The open and save dialogs of the game's file, prepared for the game: the filters of the
// formats, the one of the game's extension chosen, and the game's own file proposed.
#pragma once

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace velmor {

// The chosen file, empty when the dialog was cancelled. `run` shows the dialog (tests answer
// it); gameExt is the upper-cased extension the game was last kept under.
std::string RunGameFileDialog(QWidget* parent, const std::function<int(QDialog&)>& run, bool save,
                              const std::string& gameExt, const std::string& gameFileName);

} // namespace velmor
