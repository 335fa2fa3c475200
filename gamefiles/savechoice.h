// What a save of the game decides before anything is written: which file the save dialog
// proposes, whether an existing file is asked about, and whether a library keeps its other
// games when one of them is saved back.
#pragma once

#include "gamefiles/readerchoice.h"

#include <cstddef>
#include <string>

namespace velmor {

// The extension the save dialog proposes for a game last kept under `gameExt` (".PGN" and
// the like): PGN, which every chess program reads, unless the game is kept in one of the
// other exchange formats.
std::string ProposedSaveExtension(const std::string& gameExt);

// The file the save dialog proposes: the game's own, renamed to PGN when its extension is not
// the proposed one; empty for a game without a file.
std::string ProposedSaveName(const std::string& gameFileName, const std::string& extension);

// Whether writing a single-game file over an existing one asks first: it does unless the file
// is the game's own.
bool AsksBeforeReplacing(const std::string& fileName, const std::string& gameFileName, bool exists);

// Whether a replaced file may keep its other games: only the game opened from a library of
// several, saved back under the name it was opened from.
bool MayReplaceInPlace(const std::string& fileName, const std::string& libraryGameFile,
                       const std::string& gameFileName);

// Only a PGN library of several games can take one of them back in its place.
bool KeepsLibraryPlace(size_t gameCount, TGameReader reader);

} // namespace velmor
