// Where the program's files are: the program folder, the installed data folder, the user's
// configuration folder, and the choice of the settings file.
#include "platform/paths.h"

#include "platform/files.h"
#include "platform/text.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#ifndef VELMOR_INSTALL_DATA_DIR
#define VELMOR_INSTALL_DATA_DIR "/usr/local/share/velmor"
#endif

namespace velmor {

namespace {

std::optional<std::string>& ProgramFolderOverride() {
    static std::optional<std::string> folder;
    return folder;
}
std::optional<std::string>& AssociatedFolderOverride() {
    static std::optional<std::string> folder;
    return folder;
}
std::optional<std::string>& ConfigFolderOverride() {
    static std::optional<std::string> folder;
    return folder;
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::filesystem::path ExecutablePath() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return path;
}

bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

// The file `name` in `folder`, exact first, then ignoring letter case.
std::string FindInFolder(const std::string& folder, const std::string& name) {
    if (folder.empty()) return {};
    if (FileExists(folder + name)) return folder + name;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (EqualsNoCase(entry, name) && FileExists(folder + entry)) return folder + entry;
    }
    return {};
}

// The settings file of that name in the user's configuration folder. The first time, a file
// of that name found beside the program or in the data folder gives its starting contents;
// that file is only read, never written. When no copy can be made the file found is used as
// it is: its settings apply, and saving it fails and says so.
std::string UserSettingsFile(const std::string& name, const std::string& found) {
    const std::string folder = UserConfigFolder();
    const std::string target = folder + name;
    if (FileExists(target)) return target;
    const bool madeFolder = MakeFolders(folder);
    if (found.empty()) return target;
    std::string bytes;
    if (madeFolder && ReadFileBytes(found, bytes) &&
        WriteFileAtomically(target, bytes, lrFollowOwn))
        return target;
    return found;
}

} // namespace

std::string ProgramFolder() {
    if (ProgramFolderOverride()) return *ProgramFolderOverride();
    const auto exe = ExecutablePath();
    if (exe.empty()) return "./";
    return WithSlash(exe.parent_path().string());
}

std::string ProgramName() {
    const auto exe = ExecutablePath();
    return exe.empty() ? std::string("velmor") : exe.filename().string();
}

std::string AssociatedFolder() {
    if (AssociatedFolderOverride()) return *AssociatedFolderOverride();
    // An installed tree that was moved, or installed under another prefix than the one it was
    // configured with, keeps its data beside the program: <prefix>/bin and <prefix>/share.
    std::error_code error;
    const std::filesystem::path beside =
        std::filesystem::path(ProgramFolder()) / ".." / "share" / "velmor";
    const std::string data = std::filesystem::is_directory(beside, error)
                                 ? WithSlash(std::filesystem::weakly_canonical(beside, error))
                                 : WithSlash(VELMOR_INSTALL_DATA_DIR);
    if (std::filesystem::equivalent(data, ProgramFolder(), error)) return {};
    return data;
}

std::string UserConfigFolder() {
    if (ConfigFolderOverride()) return *ConfigFolderOverride();
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/') return WithSlash(xdg) + "velmor/";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return WithSlash(home) + ".config/velmor/";
    return ProgramFolder();
}

void SetProgramFolderForTesting(const std::string& folder) {
    if (folder.empty())
        ProgramFolderOverride().reset();
    else
        ProgramFolderOverride() = WithSlash(folder);
}

void SetAssociatedFolderForTesting(const std::string& folder) {
    if (folder.empty())
        AssociatedFolderOverride().reset();
    else
        AssociatedFolderOverride() = WithSlash(folder);
}

void SetUserConfigFolderForTesting(const std::string& folder) {
    if (folder.empty())
        ConfigFolderOverride().reset();
    else
        ConfigFolderOverride() = WithSlash(folder);
}

std::string FindProgramFile(const std::string& name) {
    if (!IsPlainFileName(name)) return {};
    std::string found = FindInFolder(ProgramFolder(), name);
    if (found.empty()) found = FindInFolder(AssociatedFolder(), name);
    return found;
}

std::string ChooseSettingsFile(const std::string& name) {
    if (!IsPlainFileName(name)) return {};
    return UserSettingsFile(name, FindProgramFile(name));
}

std::string ChooseSettingsFile() {
    // The user's own file first, by either name; else the first-start defaults found beside
    // the program or in the data folder, by the same names.
    const std::string own = ProgramName() + ".ini";
    if (FileExists(UserConfigFolder() + "Default.ini")) return UserConfigFolder() + "Default.ini";
    if (FileExists(UserConfigFolder() + own)) return UserConfigFolder() + own;
    const std::string found = FindProgramFile("Default.ini");
    if (!found.empty()) return UserSettingsFile("Default.ini", found);
    if (FileExists(ProgramFolder() + own)) return UserSettingsFile(own, ProgramFolder() + own);
    return UserSettingsFile("Default.ini", {});
}

} // namespace velmor
