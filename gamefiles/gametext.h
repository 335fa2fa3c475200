// The in-memory text every game file and the clipboard pass through: read line by line, or
// written as lines and flowed words; plus the small readers of key lines and tag lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// Flowed lines are at most this long (a longer word stands alone).
constexpr size_t FlowedLineLength = 79;
// Native comment chunks are at most this long.
constexpr size_t CommentChunkLength = 71;

// The clipboard as the text needs it; the window installs the platform's, tests a fake.
class ClipboardAccess {
public:
    virtual ~ClipboardAccess() = default;
    virtual bool GetText(std::string& text) = 0;
    virtual void SetText(const std::string& text) = 0;
};

class GameText {
public:
    // Empties the text for writing to the file (an empty name means the clipboard).
    void BeginWrite(const std::string& fileName);
    // Loads the file, or the clipboard for an empty name. A text already holding this file
    // is kept (a library held in memory is not read again). False when it cannot be read;
    // for a file message 1025 has been shown and the text is released.
    bool OpenRead(const std::string& fileName);
    // Takes decoded text as the lines of the file named (the clipboard's, or a test's).
    void SetText(std::string text, const std::string& fileName);

    // The line at the read position, which moves on; empty at the end. The view lasts until
    // the text is next written to.
    std::string_view ReadLine();
    bool AtEnd() const { return ReadIndex >= Lines.size(); }
    size_t LineIndex() const { return ReadIndex; }
    void SetLineIndex(int64_t index);
    size_t LineCount() const { return Lines.size(); }
    std::string_view Line(size_t index) const;

    void FlushLine();
    void WriteLine(std::string_view text);
    // Flows the word onto the pending line, starting a new one when it does not fit.
    void WriteWord(std::string_view word);
    // A comment in braces on the flowed text, broken at blanks when it does not fit the
    // rest of the line; false when the comment is empty.
    bool WriteBraceComment(std::string_view text);
    // "COMMENT " and the first chunk, then continuation lines of eight blanks.
    void WriteCommentLines(std::string_view text);
    // "key: value" lines; a text line is left out when the value is empty.
    void WriteKey(std::string_view key, std::string_view value);
    void WriteKeyInt(std::string_view key, int64_t value);
    void WriteKeyFloat(std::string_view key, double value);
    void WriteKeyBool(std::string_view key, bool value);
    void WriteKeyColor(std::string_view key, uint32_t color);
    // [Name "value"], the default standing in for an empty value; nothing when both are
    // empty.
    void WriteTag(std::string_view name, std::string_view value, std::string_view fallback);
    // Flushes, saves the lines (atomically for a file, as one text to the clipboard) and
    // releases the text. False when the file could not be written.
    bool EndWrite();
    void CloseText();

    const std::string& FileName() const { return Name; }
    // All lines, each ended by a line feed.
    std::string JoinedText() const;

    // The clipboard used for the empty file name; none by default.
    static void SetClipboard(ClipboardAccess* clipboard);

private:
    struct LineSpan {
        uint32_t Start;
        uint32_t Length;
    };
    void AddLine(std::string_view text);
    void AppendToPending(std::string_view word);
    // The characters a word may have to go on the pending line.
    size_t PendingRoom() const;

    // All lines live in one buffer, the text as read with lines added after it, so a
    // library of many megabytes costs little more than its own size.
    std::string Buffer;
    std::vector<LineSpan> Lines;
    std::string Pending;
    std::string Name;
    size_t ReadIndex = 0;
    bool HasName = false;
};

// The next chunk of at most `width` characters, cut at a blank (a longer word stands whole);
// `rest` moves past it and the blanks after it.
std::string_view WrapText(std::string_view& rest, size_t width);

// Whether the word is the key followed by ":" (any case); the target then takes the value.
bool ReadKey(std::string_view word, std::string_view key, std::string_view value,
             std::string& target);
bool ReadKeyLetter(std::string_view word, std::string_view key, std::string_view value,
                   char& target);
bool ReadKeyFloat(std::string_view word, std::string_view key, std::string_view value,
                  double& target);
bool ReadKeyInt(std::string_view word, std::string_view key, std::string_view value,
                int32_t& target);
bool ReadKeyBool(std::string_view word, std::string_view key, std::string_view value, bool& target);
bool ReadKeyColor(std::string_view word, std::string_view key, std::string_view value,
                  uint32_t& target);

// A floating-point number written with a full stop whatever the locale (15 significant
// digits), and read back the same way; 0 when it cannot be read.
std::string FloatText(double value);
double FloatOfText(std::string_view text);

// A key line split into its first word and the rest with leading blanks removed.
struct KeyLine {
    std::string_view Word;
    std::string_view Value;
};
KeyLine SplitKeyLine(std::string_view line);

// "[Name ...]" lines: whether the line is a tag line of that name (any case), the name of
// any tag line, and the text between its first two double quotes, trimmed.
bool IsTagLine(std::string_view line, std::string_view name);
std::string_view TagName(std::string_view line);
std::string_view TagValue(std::string_view line);

} // namespace velmor
