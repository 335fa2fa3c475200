// Replacing one game of a PGN library in place.
#include "gamefiles/librarysave.h"

#include "gamefiles/gametext.h"
#include "gamefiles/pgn.h"
#include "platform/files.h"
#include "platform/textcodec.h"

#include <vector>

namespace velmor {

namespace {

// The byte offset of every line of a file, split as the game text splits it (a line feed,
// a carriage return or both end a line).
std::vector<size_t> LineStarts(std::string_view bytes) {
    std::vector<size_t> starts;
    size_t at = 0;
    while (at < bytes.size()) {
        starts.push_back(at);
        while (at < bytes.size() && bytes[at] != '\n' && bytes[at] != '\r') ++at;
        if (at + 1 < bytes.size() && bytes[at] == '\r' && bytes[at + 1] == '\n') ++at;
        ++at;
    }
    return starts;
}

} // namespace

std::string ReplaceLibraryGame(std::string_view library, size_t index, const std::string& game) {
    // 1. The games start at the lines where the reader finds them.
    const std::vector<size_t> starts = LineStarts(library);
    GameText current;
    current.SetText(DecodeText(library), "library.pgn");
    std::vector<size_t> games;
    for (const PgnGameEntry& entry : PgnGameIndex(current))
        if (entry.Line < starts.size()) games.push_back(starts[entry.Line]);
    // 2. The game takes the line ends the file has.
    std::string written = game;
    if (library.find("\r\n") != std::string_view::npos) {
        written.clear();
        for (const char c : game) written += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    // 3. Its lines give way to the game as it stands; a file that lost the game since it was
    //    opened gets it at the end.
    std::string result;
    if (index < games.size()) {
        const size_t first = games[index];
        const size_t end = index + 1 < games.size() ? games[index + 1] : library.size();
        result.append(library.substr(0, first)).append(written).append(library.substr(end));
    } else {
        result.append(library);
        if (!library.empty() && library.back() != '\n') result += '\n';
        result += written;
    }
    return result;
}

bool SaveGameInLibrary(const std::string& fileName, size_t index, const std::string& game) {
    std::string bytes;
    if (!ReadFileBytes(fileName, bytes)) return false;
    return WriteFileAtomically(fileName, ReplaceLibraryGame(bytes, index, game));
}

} // namespace velmor
