// The program's data files (language files, pictures) for tests that run parts of the window
// without the window, found where the window's own tests find them.
#pragma once

#include "platform/paths.h"

#include <QCoreApplication>
#include <cstdlib>
#include <string>

namespace velmor {

inline void UseProgramDataFolder() {
    const char* bin = std::getenv("VELMOR_BIN");
    SetProgramFolderForTesting(
        bin ? std::string(bin) + "/"
            : (QCoreApplication::applicationDirPath() + "/../bin/").toStdString());
}

} // namespace velmor
