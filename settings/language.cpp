// Language files: lookups by number or key in the file of the language opened.
#include "settings/language.h"

#include "platform/paths.h"
#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/ini.h"
#include "settings/messages.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace velmor {

namespace {

// Answers text lookups from one open language file, of which only the path is remembered here; the
// contents come from the INI cache at each lookup. Opening a language just sets that path, so a
// file that is not there shows up later as fallback texts, not as an error. The language names
// offered come from scanning two folders, and LocaleLanguage asks each of those files for its
// locale codes.
std::string& OpenPath() {
    static std::string path;
    return path;
}

std::optional<std::string> Lookup(const std::string& path, const std::string& section,
                                  const std::string& key, size_t maxChars) {
    if (path.empty()) return std::nullopt;
    auto value = CachedIniFile(path).Get(section, key);
    // The limit counts characters, so a long text is not cut in the middle of a UTF-8 sequence.
    if (value) *value = std::string(Utf8Prefix(*value, maxChars));
    return value;
}

void AddLanguagesOf(const std::string& folder, std::vector<std::string>& names) {
    if (folder.empty()) return;
    // With an error code, a folder that is absent or cannot be read adds no names and throws
    // nothing.
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        const std::string file = it->path().filename().string();
        // The size test leaves out a file called just ".lng". A file german.lng is listed as
        // German.
        if (file.size() > 4 && EqualsNoCase(file.substr(file.size() - 4), ".lng"))
            names.push_back(CapitalisedName(FileNameStem(file)));
    }
}

} // namespace

std::string LanguageFilePath(const std::string& language) {
    const std::string name = language + ".lng";
    // A name with a path separator or a zero character gives an empty path, which Lookup treats as
    // no file. The length 3 keeps the zero character in the set.
    if (language.empty() || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        return {};
    const std::string found = FindProgramFile(name);
    // When the file is found nowhere, the path it would have in the program folder is returned, so
    // a non-empty result does not prove that the file exists.
    return found.empty() ? ProgramFolder() + name : found;
}

void OpenLanguageFile(const std::string& language) {
    OpenPath() = LanguageFilePath(language);
}

void CloseLanguageFile() {
    OpenPath().clear();
}

const std::string& LanguageFile() {
    return OpenPath();
}

std::string MessageText(int number) {
    return Lookup(OpenPath(), "Messages", std::to_string(number), MaxMessageTextLength)
        .value_or("Error/Message #" + std::to_string(number));
}

std::string MessageTextOr(int number, const std::string& fallback) {
    return Lookup(OpenPath(), "Messages", std::to_string(number), MaxMessageTextLength)
        .value_or(fallback);
}

std::string SectionText(const std::string& section, int number) {
    return Lookup(OpenPath(), section, std::to_string(number), MaxSectionTextLength)
        .value_or("Text #" + std::to_string(number));
}

std::string ColourName(int side) {
    // Side 0 reads message 2001 and side 1 message 2002.
    return MessageText(2001 + side);
}

std::string PieceTypeName(int type) {
    return MessageText(2003 + type);
}

std::string ColouredPieceName(int code) {
    // Bit 3 is the side and the low three bits are the type: code 11 is side 1 and type 3, so
    // messages 2002 and 2006 are joined.
    return ColourName((code >> 3) & 1) + " " + PieceTypeName(code & 7);
}

std::string LanguageObjectText(const std::string& key, const std::string& defaultValue) {
    return Lookup(OpenPath(), "Objects", key, MaxObjectValueLength).value_or(defaultValue);
}

std::vector<std::string> LanguageObjectLines() {
    if (OpenPath().empty()) return {};
    return CachedIniFile(OpenPath()).SectionLines("Objects").value_or(std::vector<std::string>{});
}

// Reads the file of the language named, which need not be the open one. A note that is not empty
// is shown before it is returned.
std::string LanguageNote(const std::string& language) {
    const std::string note =
        Lookup(LanguageFilePath(language), "Introduction", "Status", MaxSectionTextLength)
            .value_or("");
    if (!note.empty()) LanguageMessageBox(note, mtInformation, ButtonBit(mbOK));
    return note;
}

std::string FileNameStem(const std::string& fileName) {
    const size_t slash = fileName.find_last_of("/\\");
    std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    // The stem ends at the first dot, so a.b.lng gives "a" and a name beginning with a dot gives
    // an empty stem.
    return name.substr(0, name.find('.'));
}

std::string CapitalisedName(const std::string& name) {
    std::string out = LowerCaseAscii(name);
    if (!out.empty()) out[0] = AsciiUpper(out[0]);
    return out;
}

std::string LocaleLanguage() {
    std::string locale;
    // The order matters: the first variable that is set and not empty decides, as is usual for
    // POSIX locales.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') {
            locale = value;
            break;
        }
    }
    // de_DE.UTF-8 becomes "de", and C.UTF-8 becomes "c", which names no language.
    const std::string code = LowerCaseAscii(locale.substr(0, locale.find_first_of("_.@")));
    if (code.empty() || code == "c" || code == "posix") return {};
    for (const std::string& language : AvailableLanguages()) {
        const std::string codes =
            Lookup(LanguageFilePath(language), "Introduction", "Locale", MaxSectionTextLength)
                .value_or("");
        size_t start = 0;
        while (start <= codes.size()) {
            // With no comma left, the end of the text closes the last item, and start then passes
            // the size and ends the loop. "de, at" is compared as "de" and "at". An empty item
            // never matches, since code is not empty here.
            const size_t comma = std::min(codes.find(',', start), codes.size());
            if (LowerCaseAscii(std::string(TrimBlanks(codes.substr(start, comma - start)))) == code)
                return language;
            start = comma + 1;
        }
    }
    return {};
}

std::string LanguageLocaleCode() {
    const std::string codes =
        Lookup(OpenPath(), "Introduction", "Locale", MaxSectionTextLength).value_or("");
    // Only the first code in the list counts; without an open file or an entry the result is
    // empty.
    return LowerCaseAscii(std::string(TrimBlanks(codes.substr(0, codes.find(',')))));
}

std::vector<std::string> AvailableLanguages() {
    std::vector<std::string> names;
    AddLanguagesOf(ProgramFolder(), names);
    AddLanguagesOf(AssociatedFolder(), names);
    // Sorting comes first because unique removes only neighbouring duplicates, such as a language
    // present in both folders.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // Removes the empty stems that files like ..lng leave behind.
    names.erase(std::remove(names.begin(), names.end(), std::string()), names.end());
    return names;
}

} // namespace velmor
