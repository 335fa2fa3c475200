// The game text: lines in one buffer, flowed words, key and tag lines.
#include "gamefiles/gametext.h"

#include "platform/files.h"
#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/messages.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace velmor {

namespace {

// Keeps a text as one buffer and a list of spans that mark its lines. For reading, OpenRead or
// SetText cuts the buffer into lines and ReadLine walks them. For writing, BeginWrite empties
// everything, words gather in Pending until FlushLine makes a line of them, and EndWrite saves the
// lines and releases the text. The free functions below take key lines and tag lines apart. The
// clipboard pointer is shared by all texts and stands in for a file when the name is empty.
ClipboardAccess* Clipboard = nullptr;

int32_t IntOr(std::string_view text, int32_t fallback) {
    return ParseLeadingNumber<int32_t>(TrimBlanks(text)).value_or(fallback);
}

// The length must match exactly: for the key "Round", "round:" passes, while "Round" and "Rounds:"
// do not.
bool IsKeyWord(std::string_view word, std::string_view key) {
    return word.size() == key.size() + 1 && word.back() == ':' &&
           EqualsNoCase(word.substr(0, key.size()), key);
}

} // namespace

// The pointer is not owned, so the object must outlive its use here.
void GameText::SetClipboard(ClipboardAccess* clipboard) {
    Clipboard = clipboard;
}

void GameText::BeginWrite(const std::string& fileName) {
    Buffer.clear();
    Lines.clear();
    Pending.clear();
    Name = fileName;
    // An empty name is valid (the clipboard), so a flag of its own tells whether a text is held.
    HasName = true;
    ReadIndex = 0;
}

bool GameText::OpenRead(const std::string& fileName) {
    // A file already held is only rewound, and changes on disk go unseen until CloseText. The
    // clipboard is fetched afresh each time.
    if (HasName && !fileName.empty() && fileName == Name) {
        Pending.clear();
        ReadIndex = 0;
        return true;
    }
    BeginWrite(fileName);
    if (fileName.empty()) {
        std::string text;
        if (Clipboard == nullptr || !Clipboard->GetText(text)) return false;
        SetText(std::move(text), fileName);
        return true;
    }
    // A game file has no size limit; only a PGN library is read in pieces (its index), the
    // other formats hold a game or a list of positions and are read whole.
    TReadFile file;
    std::string bytes;
    if (!file.Open(fileName) || !file.ReadAt(0, file.Size(), bytes)) {
        // Forgetting the name matters: otherwise the next OpenRead of this file would take the
        // emptied text for a loaded one.
        CloseText();
        ShowError(1025, fileName);
        return false;
    }
    std::string text = DecodeText(bytes);
    // The raw bytes are freed before the lines are built, so that a large file is not held twice
    // meanwhile.
    bytes = std::string();
    SetText(std::move(text), fileName);
    return true;
}

void GameText::SetText(std::string text, const std::string& fileName) {
    BeginWrite(fileName);
    Buffer = std::move(text);
    // Lines end at a line feed, a carriage return or both; a last line without an end
    // counts, an empty tail after the last end does not.
    const std::string_view all = Buffer;
    const char* base = all.data();
    size_t start = 0;
    while (start < all.size()) {
        // The next line feed, then a carriage return before it, each found by memchr.
        const void* feed = std::memchr(base + start, '\n', all.size() - start);
        const size_t feedAt = feed ? static_cast<const char*>(feed) - base : all.size();
        // The search stops at the line feed, so a carriage return found here ends an earlier or
        // the same line. In "a\r\nb" the feed is at 2 and the return at 1: the line is "a", the
        // pair is skipped as one end, and the next line starts at 3.
        const void* ret = std::memchr(base + start, '\r', feedAt - start);
        size_t end = ret ? static_cast<const char*>(ret) - base : feedAt;
        Lines.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(end - start)});
        if (end < all.size() && all[end] == '\r' && end + 1 < all.size() && all[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

// A blank line also comes back empty, so loops must test AtEnd to find the end.
std::string_view GameText::ReadLine() {
    if (AtEnd()) return {};
    return Line(ReadIndex++);
}

// An index below zero goes to the first line, one past the last to the end.
void GameText::SetLineIndex(int64_t index) {
    ReadIndex = static_cast<size_t>(std::clamp<int64_t>(index, 0, Lines.size()));
}

std::string_view GameText::Line(size_t index) const {
    if (index >= Lines.size()) return {};
    return std::string_view(Buffer).substr(Lines[index].Start, Lines[index].Length);
}

void GameText::AddLine(std::string_view text) {
    // The span is taken before the text is appended, while the buffer's size is still the new
    // line's start. No line end is stored; JoinedText adds them.
    Lines.push_back({static_cast<uint32_t>(Buffer.size()), static_cast<uint32_t>(text.size())});
    Buffer += text;
}

void GameText::FlushLine() {
    if (Pending.empty()) return;
    AddLine(Pending);
    Pending.clear();
}

void GameText::WriteLine(std::string_view text) {
    // Pending words go out first, or they would land after a line written later.
    FlushLine();
    AddLine(text);
}

void GameText::AppendToPending(std::string_view word) {
    if (!Pending.empty()) Pending += ' ';
    Pending += word;
}

size_t GameText::PendingRoom() const {
    if (Pending.empty()) return FlowedLineLength;
    // Counts characters, not bytes, and one more for the joining blank: 70 pending characters
    // leave 79 - 71 = 8.
    const size_t used = Utf8Length(Pending) + 1;
    return used >= FlowedLineLength ? 0 : FlowedLineLength - used;
}

void GameText::WriteWord(std::string_view word) {
    // A word longer than a whole line still goes out, alone, because flushing an empty pending
    // line does nothing.
    if (Utf8Length(word) > PendingRoom()) FlushLine();
    AppendToPending(word);
}

bool GameText::WriteBraceComment(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return false;
    const std::string whole = "{" + std::string(text) + "}";
    if (Utf8Length(whole) <= PendingRoom()) {
        AppendToPending(whole);
        return true;
    }
    // The comment is broken into chunks that fill the lines; the closing brace goes on the
    // last chunk even when that line becomes one longer. A first chunk that cannot fit the
    // rest of the line starts on a line of its own.
    const std::string opened = "{" + std::string(text);
    std::string_view rest = opened;
    while (!rest.empty()) {
        // Wrapping works on a copy, so that a chunk refused for lack of room is not lost: after
        // the flush the same text is wrapped again to a full line. The pending line is then empty,
        // so the refusal cannot repeat and the loop moves on.
        std::string_view probe = rest;
        std::string_view chunk = WrapText(probe, PendingRoom());
        if (!Pending.empty() && Utf8Length(chunk) > PendingRoom()) {
            FlushLine();
            continue;
        }
        rest = probe;
        AppendToPending(chunk);
        if (rest.empty())
            Pending += '}';
        else
            FlushLine();
    }
    return true;
}

void GameText::WriteCommentLines(std::string_view text) {
    std::string_view rest = TrimBlanks(text);
    bool first = true;
    while (!rest.empty()) {
        // The prefix takes 8 characters and the chunk up to 71, which together make the 79 of a
        // flowed line.
        std::string_view chunk = WrapText(rest, CommentChunkLength);
        WriteLine((first ? std::string("COMMENT ") : std::string(8, ' ')) + std::string(chunk));
        first = false;
    }
}

void GameText::WriteKey(std::string_view key, std::string_view value) {
    if (value.empty()) return;
    WriteLine(std::string(key) + ": " + std::string(value));
}

void GameText::WriteKeyInt(std::string_view key, int64_t value) {
    WriteLine(std::string(key) + ": " + std::to_string(value));
}

void GameText::WriteKeyFloat(std::string_view key, double value) {
    WriteLine(std::string(key) + ": " + FloatText(value));
}

void GameText::WriteKeyBool(std::string_view key, bool value) {
    WriteLine(std::string(key) + ": " + (value ? "Y" : "N"));
}

// The lowest byte comes first: 0xFF8040 is written as "64,128,255". ReadKeyColor puts the parts
// back in the same order.
void GameText::WriteKeyColor(std::string_view key, uint32_t color) {
    WriteLine(std::string(key) + ": " + std::to_string(color & 0xFF) + "," +
              std::to_string((color >> 8) & 0xFF) + "," + std::to_string((color >> 16) & 0xFF));
}

void GameText::WriteTag(std::string_view name, std::string_view value, std::string_view fallback) {
    if (value.empty()) value = fallback;
    if (value.empty()) return;
    WriteLine("[" + std::string(name) + " \"" + std::string(value) + "\"]");
}

std::string GameText::JoinedText() const {
    std::string text;
    text.reserve(Buffer.size() + Lines.size());
    for (size_t i = 0; i < Lines.size(); ++i) {
        text += Line(i);
        text += '\n';
    }
    return text;
}

bool GameText::EndWrite() {
    // The last flowed words are still pending here and would be missing from the saved text.
    FlushLine();
    bool written = true;
    if (!Name.empty())
        written = WriteFileAtomically(Name, JoinedText());
    else if (Clipboard != nullptr)
        Clipboard->SetText(JoinedText());
    // The text is released even when the write failed, so a caller cannot simply call EndWrite
    // again.
    CloseText();
    return written;
}

void GameText::CloseText() {
    // Assigning new objects gives the memory back, where clear() would usually keep the capacity
    // of a large library.
    Buffer = std::string();
    Lines = std::vector<LineSpan>();
    Pending.clear();
    Name.clear();
    HasName = false;
    ReadIndex = 0;
}

// The width counts bytes, so a chunk with multi-byte characters may come out shorter than the line
// allows, but not longer in characters unless a single word is.
std::string_view WrapText(std::string_view& rest, size_t width) {
    std::string_view chunk;
    if (rest.size() <= width) {
        chunk = rest;
        rest = {};
        return TrimBlanks(chunk);
    }
    // 1. The last blank at or before the width, else the first one after it.
    size_t cut = rest.substr(0, width + 1).find_last_of(' ');
    if (cut == std::string_view::npos || cut == 0) cut = rest.find(' ', width);
    if (cut == std::string_view::npos) cut = rest.size();
    // 2. The chunk, and the rest after the blanks that follow it.
    chunk = TrimBlanks(rest.substr(0, cut));
    rest.remove_prefix(cut);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    return chunk;
}

// Like the other key readers, returns false and leaves the target alone when the key differs, so
// they can be tried one after another on the same line.
bool ReadKey(std::string_view word, std::string_view key, std::string_view value,
             std::string& target) {
    if (!IsKeyWord(word, key)) return false;
    target = std::string(value);
    return true;
}

bool ReadKeyLetter(std::string_view word, std::string_view key, std::string_view value,
                   char& target) {
    if (!IsKeyWord(word, key)) return false;
    target = value.empty() ? ' ' : value.front();
    return true;
}

bool ReadKeyFloat(std::string_view word, std::string_view key, std::string_view value,
                  double& target) {
    if (!IsKeyWord(word, key)) return false;
    target = FloatOfText(value);
    return true;
}

bool ReadKeyInt(std::string_view word, std::string_view key, std::string_view value,
                int32_t& target) {
    if (!IsKeyWord(word, key)) return false;
    // A value with no readable number keeps what the target held, unlike ReadKeyFloat, which sets
    // 0.
    target = IntOr(value, target);
    return true;
}

bool ReadKeyBool(std::string_view word, std::string_view key, std::string_view value,
                 bool& target) {
    if (!IsKeyWord(word, key)) return false;
    // Only a lone "Y" or "y" is true; "Yes" reads as false.
    target = UpperCaseAscii(TrimBlanks(value)) == "Y";
    return true;
}

bool ReadKeyColor(std::string_view word, std::string_view key, std::string_view value,
                  uint32_t& target) {
    if (!IsKeyWord(word, key)) return false;
    uint32_t parts[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const size_t comma = value.find(',');
        // Each part is cut to one byte, so 300 becomes 44. Missing parts count as 0: "10,20" gives
        // 10 + 20 * 256 = 5130.
        parts[i] = static_cast<uint32_t>(IntOr(value.substr(0, comma), 0)) & 0xFF;
        value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
    }
    target = parts[0] | (parts[1] << 8) | (parts[2] << 16);
    return true;
}

std::string FloatText(double value) {
    // Infinity and NaN would be written as words, so they become 0.
    if (!std::isfinite(value)) value = 0;
    char text[64];
    auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return error == std::errc() ? std::string(text, end) : "0";
}

double FloatOfText(std::string_view text) {
    text = TrimBlanks(text);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text after the number is ignored, so "1,5" reads as 1. The finite test is needed because
    // from_chars accepts "inf" and "nan".
    return error == std::errc() && end != text.data() && std::isfinite(value) ? value : 0;
}

// The word keeps its colon, as the key readers expect: "Round: 3 b" gives "Round:" and "3 b". Both
// views point into the line passed in.
KeyLine SplitKeyLine(std::string_view line) {
    line = TrimBlanks(line);
    size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    return {line.substr(0, end), TrimLeadingBlanks(line.substr(end))};
}

std::string_view TagName(std::string_view line) {
    // The brackets must be the very first and last characters; a line with blanks around them has
    // to be trimmed beforehand.
    if (line.size() < 2 || line.front() != '[' || line.back() != ']') return {};
    std::string_view inner = TrimLeadingBlanks(line.substr(1, line.size() - 2));
    size_t end = 0;
    while (end < inner.size() && !IsBlank(inner[end]) && inner[end] != '"') ++end;
    return inner.substr(0, end);
}

bool IsTagLine(std::string_view line, std::string_view name) {
    // TagName is empty for a line that is no tag, so without the first test an empty name would
    // match all such lines.
    return !name.empty() && EqualsNoCase(TagName(line), name);
}

// Brackets are not checked here, and a missing quote pair gives the same empty result as an empty
// value.
std::string_view TagValue(std::string_view line) {
    const size_t open = line.find('"');
    if (open == std::string_view::npos) return {};
    const size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos) return {};
    return TrimBlanks(line.substr(open + 1, close - open - 1));
}

} // namespace velmor
