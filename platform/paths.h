// Where the program's files are: the program folder, the installed data folder, the user's
// configuration folder, and the choice of the settings file.
#pragma once

#include <string>

namespace velmor {

// The folder of the executable, with a trailing "/".
std::string ProgramFolder();
// The executable's file name without its folder.
std::string ProgramName();
// The installed data folder (<prefix>/share/velmor/), standing in for the folder of the
// program registered for game files; empty when it is the program folder itself.
std::string AssociatedFolder();
// $XDG_CONFIG_HOME/velmor/ (default ~/.config/velmor/).
std::string UserConfigFolder();

// Tests and tools point the lookups elsewhere; an empty text restores the real folder.
void SetProgramFolderForTesting(const std::string& folder);
void SetAssociatedFolderForTesting(const std::string& folder);
void SetUserConfigFolderForTesting(const std::string& folder);

// The full path of a data file: in the program folder, else in the associated folder; empty
// when it is in neither. The name must be a plain file name (no folder part). An exact match
// wins; otherwise a file whose name differs only in letter case is taken, since data files
// and language names come from a system that ignores case.
std::string FindProgramFile(const std::string& name);

// The settings file of a normal run, always in the user's configuration folder: "Default.ini"
// there, else the program's own name with ".ini" there. When the user has neither, a
// "Default.ini" found by FindProgramFile, else the program's own ".ini" beside it, gives the
// starting contents of the user's file of the same name (copied once; the file found is never
// written). With nothing found, "Default.ini" in the user's folder, made at the first save.
// When no copy can be made, the file found is used as it is (read; saving it fails and says
// so).
std::string ChooseSettingsFile();
// The same rule for a fixed file name (the screen saver's "ScrnSave.ini"), without the
// program's own name step; empty for a name with a folder part.
std::string ChooseSettingsFile(const std::string& name);

} // namespace velmor
