// INI files of our own: parsing, writing in place, and the cache of parsed files.
#include "settings/ini.h"

#include "platform/text.h"
#include "platform/textcodec.h"

#include <map>
#include <mutex>

namespace velmor {

namespace {

// Holds an INI text as its list of lines with an index of sections given as line numbers, so that
// a write touches one line and the rest goes back line by line. Parsed files sit in a cache under
// one lock, and Fresh decides by the file's stamp whether to parse again. A key written goes into
// the cached document and then to disk at once, or, while a batch is open, when the last batch on
// that path commits. Until then the entry is neither read again nor dropped, since it may hold the
// only copy of the changes.
bool IsSectionHeader(std::string_view trimmed) {
    return trimmed.starts_with('[');
}

// Expects a text that begins with "[". Whatever follows the "]" is ignored, and without one the
// whole rest is the name.
std::string_view SectionName(std::string_view trimmed) {
    trimmed.remove_prefix(1);
    const size_t close = trimmed.find(']');
    if (close != std::string_view::npos) trimmed = trimmed.substr(0, close);
    return TrimBlanks(trimmed);
}

bool IsComment(std::string_view trimmed) {
    return trimmed.starts_with(';');
}

bool IsUsableKey(std::string_view key) {
    key = TrimBlanks(key);
    // These are the keys FindKey could not find again: it would skip the line as a comment, the
    // index would take it for a header, or the name would end at the first "=". The length 4 is
    // given so that the zero character counts as part of the set.
    return !key.empty() && !key.starts_with('[') && !key.starts_with(';') &&
           key.find_first_of(std::string_view("=\r\n\0", 4)) == std::string_view::npos;
}

std::string OneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return out;
}

} // namespace

IniDocument::IniDocument(std::string_view text) {
    // A single CR LF anywhere decides for the whole document; Text ends every line the same way,
    // so mixed line ends become uniform.
    if (text.find("\r\n") != std::string_view::npos) LineEnd = "\r\n";
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line break still counts, while a break at the very end adds no
        // empty line.
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        Lines.emplace_back(line);
        start = end + 1;
    }
    Reindex();
}

// Must run whenever a section is added. Lines before the first header belong to no section, so
// their keys are never found.
void IniDocument::Reindex() {
    Sections.clear();
    for (size_t i = 0; i < Lines.size(); ++i) {
        const std::string_view trimmed = TrimBlanks(Lines[i]);
        if (IsSectionHeader(trimmed)) {
            // A section is first taken to reach the end of the text; the next header cuts it
            // short. With headers at 0 and 4 in 7 lines, the sections end at 4 and 7.
            Sections.push_back({UpperCaseAscii(SectionName(trimmed)), Section{i, Lines.size(), i}});
            if (Sections.size() > 1) Sections[Sections.size() - 2].second.End = i;
        } else if (!Sections.empty() && !trimmed.empty()) {
            // Comments count as items but blank lines do not, so a new key lands before the blank
            // lines that part two sections.
            Sections.back().second.LastItem = i;
        }
    }
}

// The pointer leads into Sections and does not outlast a Reindex.
const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    const std::string upper = UpperCaseAscii(TrimBlanks(name));
    for (const auto& [sectionName, section] : Sections)
        if (sectionName == upper) return &section;
    return nullptr;
}

std::optional<size_t> IniDocument::FindKey(const Section& section, std::string_view key) const {
    key = TrimBlanks(key);
    for (size_t i = section.Header + 1; i < section.End; ++i) {
        const std::string_view trimmed = TrimBlanks(Lines[i]);
        if (IsComment(trimmed)) continue;
        const size_t equals = trimmed.find('=');
        if (equals == std::string_view::npos) continue;
        if (EqualsNoCase(TrimBlanks(trimmed.substr(0, equals)), key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return std::nullopt;
    const auto line = FindKey(*found, key);
    if (!line) return std::nullopt;
    const std::string_view trimmed = TrimBlanks(Lines[*line]);
    // Only the first "=" divides, so a value may contain more of them.
    std::string_view value = TrimBlanks(trimmed.substr(trimmed.find('=') + 1));
    // The size test keeps a lone quote character from being taken as both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::optional<std::vector<std::string>> IniDocument::SectionLines(std::string_view section) const {
    const Section* found = FindSection(section);
    if (found == nullptr) return std::nullopt;
    std::vector<std::string> lines;
    for (size_t i = found->Header + 1; i < found->End; ++i) {
        const std::string_view trimmed = TrimBlanks(Lines[i]);
        if (!trimmed.empty() && !IsComment(trimmed)) lines.emplace_back(trimmed);
    }
    return lines;
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    // Everything is checked before the first change, so a refused write leaves the document as it
    // was.
    if (!IsUsableKey(key) || section.empty() ||
        section.find_first_of(std::string_view("]\r\n\0", 4)) != std::string_view::npos)
        return false;
    const std::string text = OneLine(value);
    const Section* found = FindSection(section);
    if (found == nullptr) {
        // A new section goes at the end, a blank line apart from the text before it.
        if (!Lines.empty() && !TrimBlanks(Lines.back()).empty()) Lines.emplace_back();
        std::string header(1, '[');
        header.append(section).append(1, ']');
        Lines.push_back(std::move(header));
        Lines.push_back(std::string(key) + "=" + text);
        Reindex();
    } else if (const auto line = FindKey(*found, key)) {
        // The key keeps its spelling and its place; only the value changes.
        const std::string_view trimmed = TrimBlanks(Lines[*line]);
        const std::string_view written = TrimBlanks(trimmed.substr(0, trimmed.find('=')));
        // The view "written" points into the line being replaced, so the new text is built in full
        // before it is assigned.
        Lines[*line] = std::string(written) + "=" + text;
    } else {
        // The new key follows the last line of its section; everything after moves down one.
        const size_t at = found->LastItem + 1;
        Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(at),
                     std::string(key) + "=" + text);
        for (auto& [name, place] : Sections) {
            if (&place == found) {
                place.LastItem = at;
                ++place.End;
            } else if (place.Header >= at) {
                ++place.Header;
                ++place.End;
                ++place.LastItem;
            }
        }
    }
    return true;
}

std::string IniDocument::Text() const {
    std::string text;
    for (const std::string& line : Lines) {
        text += line;
        text += LineEnd;
    }
    return text;
}

namespace {

struct CachedFile {
    FileStamp Stamp;
    IniDocument Document;
    // The file is there but could not be read: the empty document stands in for it when
    // reading, and nothing may ever be written over it.
    bool Unreadable = false;
    // The number of open batches on this file, which may be nested.
    int BatchDepth = 0;
    // Set when the document has changes that are not on disk yet.
    bool Dirty = false;
};

// A handful of files are ever open (settings, language, a settings file being opened).
constexpr size_t MaxCachedFiles = 16;

// A std::map leaves its entries in place when others are added or erased, so references to them
// stay valid.
std::map<std::string, CachedFile>& Cache() {
    static std::map<std::string, CachedFile> cache;
    return cache;
}

// Games played side by side look their messages up from threads of their own: the cache is
// entered by one at a time. A document handed out stays where it is until its file changes
// on disk, which only the settings do, never while games run.
std::recursive_mutex& CacheLock() {
    static std::recursive_mutex lock;
    return lock;
}

// The caller must hold CacheLock.
CachedFile& Fresh(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    // Reading the file again here would throw away the writes the batch has collected.
    if (it != cache.end() && it->second.BatchDepth > 0) return it->second;
    // The stamp is taken before the bytes are read, so a change made during the reading shows up
    // as a different stamp next time.
    const FileStamp stamp = StampOf(path);
    if (it != cache.end() && it->second.Stamp == stamp) return it->second;
    if (it == cache.end()) {
        // A full cache loses every entry without an open batch, not just the oldest.
        if (cache.size() >= MaxCachedFiles) {
            for (auto drop = cache.begin(); drop != cache.end();)
                drop = drop->second.BatchDepth > 0 ? std::next(drop) : cache.erase(drop);
        }
        it = cache.emplace(path, CachedFile{}).first;
    }
    std::string bytes;
    it->second.Stamp = stamp;
    it->second.Unreadable = stamp.Exists && !ReadFileBytes(path, bytes);
    it->second.Document =
        stamp.Exists && !it->second.Unreadable ? IniDocument(DecodeText(bytes)) : IniDocument();
    return it->second;
}

bool Flush(const std::string& path, CachedFile& file) {
    // Cleared even if the write fails: changes that could not be saved are given up, not tried
    // again.
    file.Dirty = false;
    if (!file.Unreadable && WriteFileAtomically(path, file.Document.Text(), lrFollowOwn)) {
        // Takes the stamp of the file just written, so our own write does not cause a new parse.
        file.Stamp = StampOf(path);
        return true;
    }
    // What is on disk is what counts; read it again next time.
    file.Stamp = FileStamp{};
    // No file has this size, so the next comparison in Fresh fails and the file is parsed again.
    file.Stamp.Size = -1;
    return false;
}

} // namespace

const IniDocument& CachedIniFile(const std::string& path) {
    const std::lock_guard<std::recursive_mutex> hold(CacheLock());
    return Fresh(path).Document;
}

bool IniFileUnreadable(const std::string& path) {
    const std::lock_guard<std::recursive_mutex> hold(CacheLock());
    return Fresh(path).Unreadable;
}

bool WriteIniFileKey(const std::string& path, std::string_view section, std::string_view key,
                     std::string_view value) {
    const std::lock_guard<std::recursive_mutex> hold(CacheLock());
    CachedFile& file = Fresh(path);
    if (!file.Document.Set(section, key, value)) return false;
    if (file.BatchDepth > 0) {
        file.Dirty = true;
        return true;
    }
    return Flush(path, file);
}

void ClearIniCache() {
    const std::lock_guard<std::recursive_mutex> hold(CacheLock());
    auto& cache = Cache();
    // Entries with an open batch stay, because they may hold unsaved changes and Commit still has
    // to count their depth down.
    for (auto it = cache.begin(); it != cache.end();)
        it = it->second.BatchDepth > 0 ? std::next(it) : cache.erase(it);
}

IniWriteBatch::IniWriteBatch(std::string path) : Path(std::move(path)) {
    const std::lock_guard<std::recursive_mutex> hold(CacheLock());
    // Fresh brings the entry up to date once; from here on the depth holds it in the cache.
    ++Fresh(Path).BatchDepth;
}

IniWriteBatch::~IniWriteBatch() {
    // The result is lost here, so a caller who needs to know about a failure must call Commit
    // itself.
    Commit();
}

bool IniWriteBatch::Commit() {
    const std::lock_guard<std::recursive_mutex> hold(CacheLock());
    if (Done) return true;
    // Each batch lowers the depth once, even when the destructor follows an explicit Commit.
    Done = true;
    CachedFile& file = Cache()[Path];
    // An inner batch takes the depth from 2 to 1 and returns true with nothing saved yet; the
    // write and its result belong to the one that reaches 0.
    if (--file.BatchDepth > 0 || !file.Dirty) return true;
    return Flush(Path, file);
}

} // namespace velmor
