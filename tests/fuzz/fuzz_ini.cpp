// Fuzz target: INI parsing, writing in place, and loading the settings record from
// arbitrary bytes.
#include "platform/files.h"
#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/fontchars.h"
#include "settings/ini.h"
#include "settings/settingskeys.h"
#include "settings/settingsrecord.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// Memory-backed when the system has it: every run writes files and flushes them.
std::string ScratchFolder() {
    return velmor::FolderIsWritable("/dev/shm") ? "/dev/shm/" : "/tmp/";
}

const std::string& SettingsPath() {
    // Never destroyed, so the clean-up at exit can still read it.
    static const std::string* const path = [] {
        auto* pattern = new std::string(ScratchFolder() + "velmor-fuzz-ini-XXXXXX");
        const int fd = ::mkstemp(pattern->data());
        if (fd >= 0) ::close(fd);
        std::atexit([] { ::unlink(SettingsPath().c_str()); });
        return pattern;
    }();
    return *path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmor;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // 1. The document on its own: lookups, section lines, a write and the text again.
    IniDocument ini(DecodeText(bytes));
    ini.Get("Board", "SquareSize");
    ini.SectionLines("Objects");
    ini.Set("Board", "SquareSize", "44");
    ini.Set("New Section", "Key", bytes.substr(0, 64));
    ini.Set("Board", "Texture", "2");
    ini.Set("New Section", "Other", "x");
    // The document as changed in place reads the same as its text parsed afresh.
    IniDocument again(ini.Text());
    if (again.Get("Board", "SquareSize") != std::optional<std::string>("44")) std::abort();
    for (const char* key : {"Key", "Other"})
        if (again.Get("New Section", key) != ini.Get("New Section", key)) std::abort();
    if (again.Get("Board", "Texture") != ini.Get("Board", "Texture") ||
        again.SectionLines("Objects") != ini.SectionLines("Objects"))
        std::abort();

    // 2. The whole record from the bytes as a settings file, and saved back.
    if (!WriteFileAtomically(SettingsPath(), bytes)) return 0;
    TSettingsRecord loaded;
    LoadSettings(loaded, SettingsPath());
    GameSettingsLines(loaded);
    SaveSettings(loaded);
    const TSettingsRecord saved = loaded;
    ClearIniCache();
    TSettingsRecord reloaded;
    LoadSettings(reloaded);
    reloaded.RandSeed = saved.RandSeed;
    reloaded.MainMenu = saved.MainMenu;
    reloaded.Debug = saved.Debug;
    // What was saved reads back the same, apart from blanks at the ends of texts.
    if (reloaded.SquareSize != saved.SquareSize || reloaded.WhiteColor != saved.WhiteColor ||
        reloaded.FontChars.size() < FontCharsLength)
        std::abort();

    // 3. Lines of a game's settings section.
    TSettingsRecord game;
    ResetSettings(game);
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            ReadGameSetting(game, line.substr(0, colon),
                            std::string(TrimBlanks(line.substr(colon + 1))));
        start = end + 1;
    }
    return 0;
}
