// INI files of our own: a parsed document that keeps every line as written, and a cache of
// parsed files that notices when a file changes on disk.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace velmor {

// One INI text. Sections and keys are compared without regard to case; the first section and
// the first key of a name win. A write replaces the value of the key in its line, or adds the
// key at the end of its section, or adds the section at the end of the text; every other line
// stays as it was.
class IniDocument {
public:
    IniDocument() = default;
    // Parses UTF-8 text (decode file bytes with DecodeText first).
    explicit IniDocument(std::string_view text);

    // The value of a key, blanks around it removed and one pair of enclosing quotes taken off.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // The lines of a section after its header, blanks around them removed, without empty
    // lines and comments; nullopt when the section does not exist.
    std::optional<std::vector<std::string>> SectionLines(std::string_view section) const;
    // Writes a key. Line breaks in the value become blanks, so no value can add lines; a key
    // that could not be read back (empty, with "=" or a line break, starting with "[" or ";")
    // is refused.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;
    bool Empty() const { return Lines.empty(); }

private:
    struct Section {
        size_t Header;   // index of the header line
        size_t End;      // one past its last line
        size_t LastItem; // the last non-empty line (the header when there is none)
    };
    void Reindex();
    const Section* FindSection(std::string_view name) const;
    std::optional<size_t> FindKey(const Section& section, std::string_view key) const;

    std::vector<std::string> Lines;
    std::string LineEnd = "\n";
    std::vector<std::pair<std::string, Section>> Sections; // upper-cased name, place
};

// The parsed contents of a file as last seen; a missing file reads as an empty document. The
// file is parsed again only when its stamp changed, so many reads cost one parse.
const IniDocument& CachedIniFile(const std::string& path);
// True when the file exists but could not be read (too large, not a regular file, no
// permission). Such a file reads as empty and is never written over.
bool IniFileUnreadable(const std::string& path);
// Writes one key to the file (atomically, through a temporary file), unless a batch for the
// file is open, in which case the write is kept until the batch ends. False when the write
// failed or the file could not be read; the cache then forgets the file.
bool WriteIniFileKey(const std::string& path, std::string_view section, std::string_view key,
                     std::string_view value);
// Forgets every cached file.
void ClearIniCache();

// Collects the writes to one file and saves them once, when the outermost batch ends.
class IniWriteBatch {
public:
    explicit IniWriteBatch(std::string path);
    ~IniWriteBatch();
    IniWriteBatch(const IniWriteBatch&) = delete;
    IniWriteBatch& operator=(const IniWriteBatch&) = delete;
    // Saves now; false when the file could not be written.
    bool Commit();

private:
    std::string Path;
    bool Done = false;
};

} // namespace velmor
