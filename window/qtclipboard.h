// The system's clipboard for game texts: Copy Game, Paste Game and the variation window all
// read and write it through GameText.
#pragma once

namespace velmor {

class ClipboardAccess;

// The system's clipboard as the game text reads and writes it; the whole text, however long.
ClipboardAccess& SystemClipboard();
// Makes GameText's clipboard the system's.
void InstallClipboard();

} // namespace velmor
