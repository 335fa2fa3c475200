// The system's clipboard for game texts: Copy Game, Paste Game and the variation window all
// read and write it through GameText.
#pragma once

namespace velmor {

// Makes GameText's clipboard the system's; the whole text is read, however long.
void InstallClipboard();

} // namespace velmor
