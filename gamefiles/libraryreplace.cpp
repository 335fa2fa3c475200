// Replacing one game of a library by streaming the rest of the file around it.
#include "gamefiles/libraryreplace.h"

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

} // namespace

bool ReplaceLibraryGame(const std::string& path, size_t game, std::string_view written) {
    // 1. The games as they stand in the file now.
    TReadFile file;
    TGameIndex index;
    if (!file.Open(path) || !index.Build(file)) return false;
    // 2. The game takes the line ends the file has.
    std::string head;
    if (!file.ReadAt(0, CopyBlock, head)) return false;
    std::string text(written);
    if (head.find("\r\n") != std::string::npos) {
        std::string crlf;
        crlf.reserve(text.size() + text.size() / 40);
        for (const char c : text) c == '\n' ? crlf += "\r\n" : crlf += c;
        text = std::move(crlf);
    }
    // 3. What comes before the game, the game, what comes after it.
    const uint64_t size = file.Size();
    uint64_t first = size;
    uint64_t last = size;
    if (game < index.Count()) {
        first = index.Offset(game);
        last = first + index.Length(game);
    } else if (size > 0) {
        // The file lost the game since it was opened: the game goes to the end.
        std::string tail;
        if (!file.ReadAt(size - 1, 1, tail)) return false;
        if (tail != "\n") text.insert(0, "\n");
    }
    TAtomicWriter writer;
    return writer.Open(path) && CopyRange(file, 0, first, writer) && writer.Write(text) &&
           CopyRange(file, last, size, writer) && writer.Commit();
}

} // namespace velmor
