// Fuzz target: a language file of arbitrary bytes, its lookups and "Objects" lines, and the
// message formatter with the file's texts as formats.
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "settings/format.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/objecttexts.h"
#include "settings/settingsrecord.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Memory-backed when the system has it: every run writes files and flushes them.
std::string ScratchFolder() {
    return velmor::FolderIsWritable("/dev/shm") ? "/dev/shm/" : "/tmp/";
}

const std::string& Folder() {
    // Never destroyed, so the clean-up at exit can still read it.
    static const std::string* const folder = [] {
        std::string pattern = ScratchFolder() + "velmor-fuzz-lng-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        std::atexit([] {
            std::error_code error;
            std::filesystem::remove_all(Folder(), error);
        });
        return new std::string(pattern + "/");
    }();
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace velmor;
    static velmor::ScriptedMessageBoxes boxes;
    static const bool installed = [] {
        SetMessageBoxBackend(&boxes);
        SetProgramFolderForTesting(Folder());
        SetAssociatedFolderForTesting(Folder());
        return true;
    }();
    (void)installed;
    boxes.Shown.clear();

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (!WriteFileAtomically(Folder() + "Fuzz.lng", bytes)) return 0;
    OpenLanguageFile("Fuzz");

    // 1. Numbered texts with every argument kind the program passes, and the names.
    ShowError(1017, "file.pgn");
    ShowInfo(2204, "White", 3, "Black", "three");
    AskAppendReplace(1019, "file.pgn");
    AskYesNo(2039);
    const std::string text = MessageText(2032);
    if (text.size() > 4 * MaxMessageTextLength) std::abort();
    ColouredPieceName(13);
    SectionText("Chess Trivia", 27);
    LanguageNote("Fuzz");

    // 2. Every text of the file as a format: nothing read beyond the arguments.
    FormatMessage(bytes, {});
    FormatMessage(bytes, {"a", 1});

    // 3. The "Objects" lines taken apart as the windows take them.
    for (const std::string& line : LanguageObjectLines()) {
        const auto parsed = ParseObjectLine(line);
        if (!parsed) continue;
        SplitObjectKey(parsed->Key);
        ValueParts parts(parsed->Value);
        for (int i = 0; i < 8 && parts.HasMore(); ++i) parts.Next();
        if (parts.HasMore()) parts.Rest();
    }
    CloseLanguageFile();
    return 0;
}
