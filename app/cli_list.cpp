// velmor-cli list: the games of a game file, from the library's index alone so that a
// library of any size lists quickly. A PGN file gives the select dialog's table, a row a line
// with its cells split by tabs; other files give their select list.
#include "app/clicommand.h"
#include "app/cliprogress.h"
#include "game/gamelibrary.h"
#include "platform/files.h"

#include <cstdio>
#include <string>

namespace velmor {

namespace {

// Rows go out in pieces of this many bytes.
constexpr size_t OutputPiece = 1u << 20;

int ListCommand(const std::vector<std::string>& args) {
    std::string fileName;
    std::string filter;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--filter" && i + 1 < args.size())
            filter = args[++i];
        else if (fileName.empty() && args[i] != "--filter")
            fileName = args[i];
        else
            return CliBadInput("list takes one file name and --filter TEXT");
    }
    if (fileName.empty()) return CliBadInput("list takes one file name");
    switch (KindOfFile(fileName)) {
    case fkMissing: return CliBadInput("the file " + fileName + " does not exist");
    case fkOther: return CliBadInput(fileName + " is not a regular file");
    case fkRegular: break;
    }
    TGameLibrary library;
    switch (library.Open(fileName, TTerminalProgress("Indexing"))) {
    case loLoaded: break;
    case loSettings: return CliBadInput(fileName + " is a settings file, not a game file");
    case loUnknown:
        return CliBadInput(fileName + " does not hold a game in any format Velmor can read");
    default: return CliBadInput("the file " + fileName + " could not be read");
    }
    std::string out;
    size_t count = 0;
    const auto put = [&](const std::string& line) {
        out += line;
        out += '\n';
        ++count;
        if (out.size() >= OutputPiece) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    };
    if (library.Index()) {
        // A position's line says more than its row: the filter picks by the row, the line
        // is shown.
        const TLibraryTable table = library.Table();
        for (const size_t row : table.Filter(filter))
            put(table.HoldsPositions() ? library.Item(row) : table.Line(row));
    } else {
        for (const std::string& item : library.Items()) put(item);
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::printf("games %zu\n", count);
    return 0;
}

CliRegistration list({"list",
                      "FILE [--filter TEXT]   the games of a game file, as the select dialog "
                      "shows them",
                      ListCommand});

} // namespace

} // namespace velmor
