// Saving one game into a library of any size: the file's bytes are streamed around the
// game into the file that replaces it.
#include "gamefiles/librarysave.h"

#include "gamefiles/gameindex.h"
#include "platform/files.h"

#include <algorithm>

namespace velmor {

namespace {

constexpr size_t CopyBlock = 4u << 20;

// Copies bytes [from, to) of the file to the writer, a block at a time.
bool CopyRange(const TReadFile& file, uint64_t from, uint64_t to, TAtomicWriter& writer) {
    std::string block;
    while (from < to) {
        const size_t length = static_cast<size_t>(std::min<uint64_t>(CopyBlock, to - from));
        if (!file.ReadAt(from, length, block) || block.empty()) return false;
        if (!writer.Write(block)) return false;
        from += block.size();
    }
    return true;
}

// The text with the file's line ends: carriage returns before the line feeds when the file
// has them at its start.
bool FileLineEnds(const TReadFile& file, std::string& text) {
    std::string head;
    if (!file.ReadAt(0, CopyBlock, head)) return false;
    if (head.find("\r\n") == std::string::npos) return true;
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 40);
    for (const char c : text) c == '\n' ? crlf += "\r\n" : crlf += c;
    text = std::move(crlf);
    return true;
}

// Whether the file's last byte ends a line (an empty file has nothing to end).
bool EndsLine(const TReadFile& file, bool& ends) {
    ends = true;
    if (file.Size() == 0) return true;
    std::string tail;
    if (!file.ReadAt(file.Size() - 1, 1, tail)) return false;
    ends = tail == "\n" || tail == "\r";
    return true;
}

} // namespace

bool SaveGameInLibrary(const std::string& path, size_t game, std::string_view written,
                       TIndexFormat format) {
    // 1. The games as they stand in the file now; the game takes the file's line ends.
    TReadFile file;
    TGameIndex index;
    if (!file.Open(path) || !index.Build(file, {}, IndexBlockBytes, format)) return false;
    std::string text(written);
    if (!FileLineEnds(file, text)) return false;
    // 2. What comes before the game, the game, what comes after it.
    const uint64_t size = file.Size();
    uint64_t first = size;
    uint64_t last = size;
    if (game < index.Count()) {
        first = index.Offset(game);
        last = first + index.Length(game);
    } else {
        // The file lost the game since it was opened: the game goes to the end.
        bool ends = true;
        if (!EndsLine(file, ends)) return false;
        if (!ends) text.insert(0, "\n");
    }
    TAtomicWriter writer;
    return writer.Open(path) && CopyRange(file, 0, first, writer) && writer.Write(text) &&
           CopyRange(file, last, size, writer) && writer.Commit();
}

bool AppendGameToLibrary(const std::string& path, std::string_view written) {
    TReadFile file;
    if (!file.Open(path)) return false;
    std::string text(written);
    bool ends = true;
    if (!FileLineEnds(file, text) || !EndsLine(file, ends)) return false;
    if (!ends) text.insert(0, "\n");
    TAtomicWriter writer;
    return writer.Open(path) && CopyRange(file, 0, file.Size(), writer) && writer.Write(text) &&
           writer.Commit();
}

} // namespace velmor
