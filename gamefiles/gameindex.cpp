// The index pass: a scanner that reads PGN line by line, as PgnScanner does, but keeps no
// tokens: it follows the split into games and notes each game's start, move words and row
// tags. Constructs that span lines (comments, variations, bracketed text) carry over as
// state, so the file can come in blocks of any size.
#include "gamefiles/gameindex.h"

#include "gamefiles/fen.h"
#include "gamefiles/pgnscan.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/textcodec.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace velmor {

namespace {

uint32_t HashOf(std::string_view text) {
    // FNV-1a: short texts, spread well enough for a table half full.
    uint32_t hash = 2166136261u;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSymbolContinuation(char c) {
    return IsAsciiAlnum(c) || c == '_' || c == '+' || c == '#' || c == '=' || c == ':' || c == '-';
}

bool EndsWord(char c) {
    return IsBlank(c) || c == '{' || c == '(' || c == ';' || c == '[' || c == '$';
}

bool IsResultWord(std::string_view word) {
    return word == "1-0" || word == "0-1" || word == "1/2-1/2" || word == "*";
}

// The row tag a tag name fills, or -1.
int RowTagOf(std::string_view name) {
    switch (name.size()) {
    case 3: return EqualsNoCase(name, "ECO") ? itEco : -1;
    case 4: return EqualsNoCase(name, "Date") ? itDate : -1;
    case 5:
        if (EqualsNoCase(name, "White")) return itWhite;
        if (EqualsNoCase(name, "Black")) return itBlack;
        if (EqualsNoCase(name, "Event")) return itEvent;
        return -1;
    case 6: return EqualsNoCase(name, "Result") ? itResult : -1;
    default: return -1;
    }
}

// Progress is told about this often.
constexpr uint64_t ProgressBytes = 16u << 20;

} // namespace

TStringPool::TStringPool() : starts{0}, buckets(64, 0) {}

std::string_view TStringPool::Text(uint32_t id) const {
    if (id == 0 || id >= starts.size()) return {};
    return std::string_view(chars).substr(starts[id - 1], starts[id] - starts[id - 1]);
}

void TStringPool::Grow() {
    std::vector<uint32_t> wider(buckets.size() * 2, 0);
    const size_t mask = wider.size() - 1;
    for (const uint32_t id : buckets) {
        if (id == 0) continue;
        size_t slot = HashOf(Text(id)) & mask;
        while (wider[slot] != 0) slot = (slot + 1) & mask;
        wider[slot] = id;
    }
    buckets = std::move(wider);
}

uint32_t TStringPool::Intern(std::string_view text) {
    if (text.empty()) return 0;
    const size_t mask = buckets.size() - 1;
    size_t slot = HashOf(text) & mask;
    while (buckets[slot] != 0) {
        if (Text(buckets[slot]) == text) return buckets[slot];
        slot = (slot + 1) & mask;
    }
    chars.append(text);
    starts.push_back(static_cast<uint32_t>(chars.size()));
    const uint32_t id = static_cast<uint32_t>(starts.size() - 1);
    buckets[slot] = id;
    if (Count() * 2 > buckets.size()) Grow();
    return id;
}

// Follows the text line by line; the lines come without their ends.
class TIndexScanner {
public:
    enum TOpen : uint8_t { oNone, oBrace, oVariation, oBracket };
    enum TSplit : uint8_t { sNone, sTags, sMoves };
    // What carries over from one line to the next.
    struct TState {
        TOpen Open = oNone;
        int Depth = 0;
        bool InBrace = false;
        TSplit Split = sNone;
    };

    explicit TIndexScanner(TGameIndex& index) : index(index) {}
    void Line(std::string_view line, uint64_t offset);
    TState State() const { return {open, depth, inBrace, split}; }
    void SetState(const TState& state) {
        open = state.Open;
        depth = state.Depth;
        inBrace = state.InBrace;
        split = state.Split;
    }
    // Whether a scanner that starts afresh at a tag pair reads on from there as this one
    // does: nothing is open, and the tag starts a game for both.
    static bool AtRest(const TState& state) { return state.Open == oNone && state.Split != sTags; }

private:
    // Each continues at `at` and moves it past what it read; false when the line is done.
    bool Tag(std::string_view line, size_t& at);
    bool Variation(std::string_view line, size_t& at);
    void Word(std::string_view word, uint64_t offset);
    void MoveWord(std::string_view word, uint64_t offset, bool result);
    void StartGame(uint64_t offset);

    TGameIndex& index;
    TOpen open = oNone;
    int depth = 0;
    bool inBrace = false;
    TSplit split = sNone;
    std::string value;
    uint64_t lineOffset = 0;
};

void TIndexScanner::StartGame(uint64_t offset) {
    TIndexedGame game;
    game.Offset = offset;
    index.games.push_back(game);
}

void TIndexScanner::Line(std::string_view line, uint64_t offset) {
    lineOffset = offset;
    size_t at = 0;
    // 1. A construct left open by an earlier line.
    switch (open) {
    case oBrace: {
        const size_t close = line.find('}');
        if (close == std::string_view::npos) return;
        at = close + 1;
        open = oNone;
        break;
    }
    case oBracket: {
        const size_t close = line.find(']');
        if (close == std::string_view::npos) return;
        at = close + 1;
        open = oNone;
        break;
    }
    case oVariation:
        if (!Variation(line, at)) return;
        break;
    case oNone:
        // Escape lines count only where a line starts outside any construct.
        if (line.starts_with('%')) return;
        break;
    }
    // 2. The tokens of the line, by their first character.
    for (;;) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at >= line.size()) return;
        switch (line[at]) {
        case '[':
            if (!Tag(line, at)) return;
            break;
        case '{': {
            const size_t close = line.find('}', at + 1);
            if (close == std::string_view::npos) {
                open = oBrace;
                return;
            }
            at = close + 1;
            break;
        }
        case ';': return;
        case '(':
            depth = 0;
            inBrace = false;
            if (!Variation(line, at)) return;
            break;
        case '$':
            ++at;
            while (at < line.size() && IsDigit(line[at])) ++at;
            break;
        default: {
            size_t end = at + 1;
            while (end < line.size() && !EndsWord(line[end])) ++end;
            Word(line.substr(at, end - at), offset + at);
            at = end;
            break;
        }
        }
    }
}

bool TIndexScanner::Variation(std::string_view line, size_t& at) {
    // Nested variations count; parentheses inside comments do not, and a ";" ends the line.
    for (size_t i = at; i < line.size(); ++i) {
        const char c = line[i];
        if (inBrace) {
            inBrace = c != '}';
        } else if (c == '{') {
            inBrace = true;
        } else if (c == ';') {
            break;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            at = i + 1;
            open = oNone;
            return true;
        }
    }
    open = oVariation;
    return false;
}

bool TIndexScanner::Tag(std::string_view line, size_t& at) {
    // 1. "[", the name, blanks and a double quote, or it is no tag pair: the text up to the
    //    next "]" is passed over, across lines if need be.
    const size_t tagOffset = at;
    size_t i = at + 1;
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t nameStart = i;
    while (i < line.size() && IsSymbolContinuation(line[i])) ++i;
    const std::string_view name = line.substr(nameStart, i - nameStart);
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (!IsPgnSymbol(name) || i >= line.size() || line[i] != '"') {
        const size_t close = line.find(']', at);
        if (close == std::string_view::npos) {
            open = oBracket;
            return false;
        }
        at = close + 1;
        return true;
    }
    // 2. The split into games, as the reader's.
    if (split != sTags) StartGame(lineOffset + tagOffset);
    split = sTags;
    // 3. The value, unescaped, for the tags of the row.
    const int rowTag = RowTagOf(name);
    const bool closed = ReadTagValue(line, i, value);
    if (rowTag >= 0) {
        const std::string_view trimmed = TrimBlanks(value);
        index.games.back().Tags[static_cast<size_t>(rowTag)] = index.pool.Intern(
            IsValidUtf8(trimmed) ? trimmed : std::string_view(Cp1252ToUtf8(trimmed)));
    }
    // 4. The rest of the line after the "]"; without one, the line is done.
    const size_t close = closed ? line.find(']', i) : std::string_view::npos;
    if (close == std::string_view::npos) return false;
    at = close + 1;
    return true;
}

void TIndexScanner::Word(std::string_view word, uint64_t offset) {
    // A move number glued to its move gives the number, then the move.
    size_t digits = 0;
    while (digits < word.size() && IsDigit(word[digits])) ++digits;
    if (digits > 0 && digits < word.size() && word[digits] == '.') {
        size_t dots = digits;
        while (dots < word.size() && word[dots] == '.') ++dots;
        if (dots < word.size()) {
            MoveWord(word.substr(0, dots), offset, false);
            MoveWord(word.substr(dots), offset + dots, false);
            return;
        }
    }
    MoveWord(word, offset, IsResultWord(word));
}

void TIndexScanner::MoveWord(std::string_view word, uint64_t offset, bool result) {
    if (result) {
        split = sNone;
        return;
    }
    const bool san = IsSanShaped(word);
    if (split == sNone) {
        if (!san && !IsMoveNumberWord(word)) return;
        StartGame(offset);
    }
    split = sMoves;
    if (san) ++index.games.back().Plies;
}

namespace {

// Hands the complete lines of `bytes` to the scanner, the line ends as GameText splits them
// (a line feed, a carriage return, or both); returns where the unfinished last line starts.
template <class TScanner>
size_t FeedLines(TScanner& scanner, std::string_view bytes, uint64_t offset, bool last) {
    const char* base = bytes.data();
    // Most files have no carriage return at all: then only line feeds are looked for.
    const bool returns = std::memchr(base, '\r', bytes.size()) != nullptr;
    size_t start = 0;
    while (start < bytes.size()) {
        const void* feed = std::memchr(base + start, '\n', bytes.size() - start);
        const size_t feedAt =
            feed ? static_cast<size_t>(static_cast<const char*>(feed) - base) : bytes.size();
        const void* ret = returns ? std::memchr(base + start, '\r', feedAt - start) : nullptr;
        const size_t end = ret ? static_cast<size_t>(static_cast<const char*>(ret) - base) : feedAt;
        // A carriage return that ends the block may have its line feed in the next one.
        if (!last && (end == bytes.size() || (end + 1 == bytes.size() && bytes[end] == '\r')))
            return start;
        scanner.Line(bytes.substr(start, end - start), offset + start);
        start = end + 1;
        if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size() &&
            bytes[start] == '\n')
            ++start;
    }
    return bytes.size();
}

// A tag of a position's row: an operand in double quotes is shown without them.
std::string_view Unquoted(std::string_view operand) {
    if (operand.size() >= 2 && operand.front() == '"' && operand.back() == '"')
        return operand.substr(1, operand.size() - 2);
    return operand;
}

} // namespace

// One entry a line, blank ones too, as the FEN and EPD readers number them.
class TPositionScanner {
public:
    explicit TPositionScanner(TGameIndex& index) : index(index) {}
    void Line(std::string_view line, uint64_t offset);

private:
    TGameIndex& index;
    std::string decoded;
};

void TPositionScanner::Line(std::string_view line, uint64_t offset) {
    TIndexedGame& entry = index.games.emplace_back();
    entry.Offset = offset;
    if (TrimBlanks(line).empty()) return;
    if (!IsValidUtf8(line)) {
        decoded = Cp1252ToUtf8(line);
        line = decoded;
    }
    PositionText position;
    if (index.format == ifEPD) {
        EpdFields fields;
        EPDBoard(line, position, fields);
        entry.Tags[itId] = index.pool.Intern(Unquoted(fields.Id));
        entry.Tags[itBestMove] = index.pool.Intern(Unquoted(fields.BestMove));
        entry.Tags[itOpening] = index.pool.Intern(fields.Opening);
        entry.Tags[itEvent] = index.pool.Intern(fields.Event);
        entry.Tags[itEco] = index.pool.Intern(fields.Eco);
    } else {
        FENBoard(line, position);
    }
    entry.Tags[itSideToMove] = index.pool.Intern((position.FirstPly & 1) ? "b" : "w");
    entry.Plies = static_cast<uint32_t>(std::max(0, position.FirstPly));
}

// A native file's games: the first starts with the file, each further one at a
// "[Velmor Game]" header after lines of the one before. The rows' tags are the header keys;
// the moves are counted from the move lines.
class TNativeScanner {
public:
    explicit TNativeScanner(TGameIndex& index) : index(index) {}
    void Line(std::string_view line, uint64_t offset);

private:
    enum TSection : uint8_t { sHeader, sMoves, sOther };
    void HeaderKey(std::string_view line);
    void MoveLine(std::string_view line);

    TGameIndex& index;
    TSection section = sHeader;
    // Whether the game has a line that is not blank.
    bool filled = false;
    std::string decoded;
};

void TNativeScanner::Line(std::string_view line, uint64_t offset) {
    const std::string_view trimmed = TrimBlanks(line);
    const bool header =
        EqualsNoCase(trimmed, "[Velmor Game]") || EqualsNoCase(trimmed, "[Vel-Mor Game]");
    // 1. Where a game starts; its first line is its reader's to pass over.
    if (index.games.empty() || (header && filled)) {
        index.games.emplace_back().Offset = offset;
        section = sHeader;
        filled = !trimmed.empty();
        return;
    }
    if (trimmed.empty()) return;
    filled = true;
    // 2. The sections, as the reader tells them apart.
    if (trimmed.front() == '[') {
        if (EqualsNoCase(trimmed, "[Moves]"))
            section = sMoves;
        else if (EqualsNoCase(trimmed, "[Board]") || EqualsNoCase(trimmed, "[Settings]") ||
                 EqualsNoCase(trimmed, "[Tags]"))
            section = sOther;
        else if (!EqualsNoCase(trimmed, "[White to play]") &&
                 !EqualsNoCase(trimmed, "[Black to play]"))
            section = sHeader;
        return;
    }
    if (section == sHeader) HeaderKey(trimmed);
    if (section == sMoves) MoveLine(trimmed);
}

void TNativeScanner::HeaderKey(std::string_view line) {
    const KeyLine key = SplitKeyLine(line);
    if (key.Word.size() < 2 || key.Word.back() != ':') return;
    const int tag = RowTagOf(key.Word.substr(0, key.Word.size() - 1));
    if (tag < 0 || tag == itResult) return;
    std::string_view value = key.Value;
    if (!IsValidUtf8(value)) {
        decoded = Cp1252ToUtf8(value);
        value = decoded;
    }
    index.games.back().Tags[static_cast<size_t>(tag)] = index.pool.Intern(value);
}

void TNativeScanner::MoveLine(std::string_view line) {
    // "12.   Nf3      Nc6" or "12...           Nc6": the number, then one move or two.
    const KeyLine number = SplitKeyLine(line);
    if (number.Word.empty() || !IsDigit(number.Word.front()) || !number.Word.ends_with('.')) return;
    const KeyLine first = SplitKeyLine(number.Value);
    if (first.Word.empty()) return;
    const KeyLine second = SplitKeyLine(first.Value);
    index.games.back().Plies += second.Word.empty() ? 1 : 2;
}

uint64_t TGameIndex::Length(size_t game) const {
    const uint64_t end = game + 1 < games.size() ? games[game + 1].Offset : size;
    return end - games[game].Offset;
}

void TGameIndex::Clear(uint64_t fileSize, TIndexFormat fileFormat) {
    games.clear();
    pool = TStringPool();
    size = fileSize;
    format = fileFormat;
}

template <class TScanner>
bool TGameIndex::Scan(TScanner& scanner, const TReadFile* file, std::string_view bytes,
                      const TProgress& progress, size_t blockBytes) {
    // 1. A byte-order mark is no part of the first line.
    if (file == nullptr) {
        const size_t skip = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        FeedLines(scanner, bytes.substr(skip), skip, true);
        return true;
    }
    std::string block;
    if (!file->ReadAt(0, 3, block)) return false;
    uint64_t offset = block == "\xEF\xBB\xBF" ? 3 : 0;
    block.clear();
    // 2. Blocks of the file; the unfinished line of one starts the next.
    std::string chunk;
    uint64_t told = 0;
    bool reserved = false;
    for (;;) {
        const uint64_t blockOffset = offset - block.size();
        if (offset < size) {
            if (!file->ReadAt(offset, std::max<size_t>(blockBytes, 1), chunk)) return false;
            // A file cut short since it was opened ends where it ends now.
            if (chunk.empty()) size = offset;
            offset += chunk.size();
            block += chunk;
        }
        const bool last = offset >= size;
        block.erase(0, FeedLines(scanner, block, blockOffset, last));
        if (last) break;
        // After the first block, room for as many games as the file seems to hold: growing
        // the list by doubling would at times hold it twice.
        if (!reserved && !games.empty()) {
            reserved = true;
            games.reserve(static_cast<size_t>(static_cast<double>(size) / offset *
                                              static_cast<double>(games.size()) * 1.05));
        }
        // 3. Progress, which may stop the pass.
        if (progress && offset - told >= ProgressBytes) {
            told = offset;
            if (!progress(offset, size)) return false;
        }
    }
    return !progress || progress(size, size);
}

namespace {

// Feeds bytes [from, to) of the file, which end at a line's end, through the scanner in
// blocks; `read` hears how many bytes each block took. False on a read error or a file cut
// short.
template <class TScanner>
bool ScanRange(TScanner& scanner, const TReadFile& file, uint64_t from, uint64_t to,
               size_t blockBytes, const std::function<bool(uint64_t)>& read) {
    std::string block;
    std::string chunk;
    uint64_t offset = from;
    while (offset < to) {
        const uint64_t blockOffset = offset - block.size();
        const size_t length = static_cast<size_t>(std::min<uint64_t>(blockBytes, to - offset));
        if (!file.ReadAt(offset, length, chunk) || chunk.empty()) return false;
        offset += chunk.size();
        block += chunk;
        block.erase(0, FeedLines(scanner, block, blockOffset, offset >= to));
        if (!read(chunk.size())) return false;
    }
    return true;
}

// Each part reads smaller blocks: a block and its carry are held per core.
constexpr size_t PartBlockBytes = 256u << 10;

// Whether the line at `at` starts with a tag pair: "[", a PGN symbol, blanks and a quote.
bool StartsWithTag(std::string_view text, size_t at) {
    if (at >= text.size() || text[at] != '[') return false;
    size_t end = at + 1;
    while (end < text.size() && IsSymbolContinuation(text[end])) ++end;
    if (!IsPgnSymbol(text.substr(at + 1, end - at - 1))) return false;
    while (end < text.size() && IsBlank(text[end])) ++end;
    return end < text.size() && text[end] == '"';
}

// Where a part may start near `target`: the first line at or after it that starts with a tag
// pair, found within a window of the file; the end of the file when there is none.
uint64_t PartStart(const TReadFile& file, uint64_t target) {
    constexpr size_t Window = 64u << 10;
    std::string bytes;
    if (target == 0 || !file.ReadAt(target - 1, Window, bytes)) return file.Size();
    for (size_t at = 1; at < bytes.size(); ++at)
        if ((bytes[at - 1] == '\n' || bytes[at - 1] == '\r') && StartsWithTag(bytes, at))
            return target - 1 + at;
    return file.Size();
}

} // namespace

bool TGameIndex::BuildInParts(const TReadFile& file, unsigned parts, const TProgress& progress) {
    Clear(file.Size(), ifPGN);
    // 1. Parts that start at tag pairs, the first after the byte-order mark.
    std::string mark;
    if (!file.ReadAt(0, 3, mark)) return false;
    std::vector<uint64_t> starts{mark == "\xEF\xBB\xBF" ? 3u : 0u};
    for (unsigned part = 1; part < std::max(parts, 1u); ++part) {
        const uint64_t start = PartStart(file, size / parts * part);
        if (start > starts.back() && start < size) starts.push_back(start);
    }
    starts.push_back(size);
    const size_t count = starts.size() - 1;
    // 2. Each part indexed by itself, as if a game ended before it, on a thread of its own;
    //    the calling thread tells the progress, which may stop them all.
    struct TPart {
        TGameIndex Index;
        TIndexScanner::TState End;
        bool Read = false;
    };
    std::vector<TPart> done(count);
    std::atomic<uint64_t> bytesRead{0};
    std::atomic<bool> stop{false};
    std::atomic<size_t> running{count};
    std::vector<std::thread> threads;
    for (size_t part = 0; part < count; ++part) {
        threads.emplace_back([&, part] {
            TPart& piece = done[part];
            piece.Index.Clear(size, ifPGN);
            TIndexScanner scanner(piece.Index);
            piece.Read = ScanRange(scanner, file, starts[part], starts[part + 1], PartBlockBytes,
                                   [&](uint64_t bytes) {
                                       bytesRead += bytes;
                                       return !stop;
                                   });
            piece.End = scanner.State();
            --running;
        });
    }
    while (running > 0 && !stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (progress && !progress(bytesRead, size)) stop = true;
    }
    for (std::thread& thread : threads) thread.join();
    if (stop) return false;
    // 3. The parts joined in order. A part whose start the part before did not leave at rest
    //    (a comment or variation still open, or tags going on) is read again, by the scanner
    //    that read up to it.
    TIndexScanner scanner(*this);
    size_t games = 0;
    for (const TPart& piece : done) games += piece.Index.Count();
    this->games.reserve(games + games / 64);
    for (size_t part = 0; part < count; ++part) {
        TPart& piece = done[part];
        if (!piece.Read) return false;
        if (part > 0 && !TIndexScanner::AtRest(scanner.State())) {
            if (!ScanRange(scanner, file, starts[part], starts[part + 1], IndexBlockBytes,
                           [](uint64_t) { return true; }))
                return false;
            continue;
        }
        for (size_t game = 0; game < piece.Index.Count(); ++game) {
            TIndexedGame entry = piece.Index.games[game];
            for (uint32_t& tag : entry.Tags) tag = pool.Intern(piece.Index.pool.Text(tag));
            this->games.push_back(entry);
        }
        scanner.SetState(piece.End);
        piece.Index = TGameIndex();
    }
    return !progress || progress(size, size);
}

void TGameIndex::BuildFromBytes(std::string_view bytes, TIndexFormat fileFormat) {
    Clear(bytes.size(), fileFormat);
    ScanFormat(nullptr, bytes, {}, IndexBlockBytes);
}

bool TGameIndex::Build(const TReadFile& file, const TProgress& progress, size_t blockBytes,
                       TIndexFormat fileFormat) {
    // A large library is read in parts on every core.
    const unsigned cores = std::thread::hardware_concurrency();
    if (fileFormat == ifPGN && blockBytes == IndexBlockBytes && cores > 1 &&
        file.Size() >= PartedIndexBytes)
        return BuildInParts(file, cores, progress);
    Clear(file.Size(), fileFormat);
    return ScanFormat(&file, {}, progress, blockBytes);
}

bool TGameIndex::ScanFormat(const TReadFile* file, std::string_view bytes,
                            const TProgress& progress, size_t blockBytes) {
    switch (format) {
    case ifFEN:
    case ifEPD: {
        TPositionScanner scanner(*this);
        return Scan(scanner, file, bytes, progress, blockBytes);
    }
    case ifNative: {
        TNativeScanner scanner(*this);
        return Scan(scanner, file, bytes, progress, blockBytes);
    }
    case ifPGN: break;
    }
    TIndexScanner scanner(*this);
    return Scan(scanner, file, bytes, progress, blockBytes);
}

} // namespace velmor
