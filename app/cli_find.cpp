// velmor-cli find: the games of a library that reach a position, each as its row of list
// with the ply where the position stands.
#include "app/clicommand.h"
#include "app/cliprogress.h"
#include "engine/interface.h"
#include "game/gamelibrary.h"
#include "game/positionsearch.h"

#include <cstdio>
#include <string>

namespace velmor {

namespace {

int FindCommand(const std::vector<std::string>& args) {
    if (args.size() != 2) return CliBadInput("find takes a file name and a FEN");
    TPositionKey key;
    if (!PositionKeyOfFen(args[1], key)) return CliBadInput(args[1] + " is not a FEN position");
    InitEngineTables();
    TGameLibrary library;
    switch (library.Open(args[0], TTerminalProgress("Indexing"))) {
    case loLoaded: break;
    case loSettings: return CliBadInput(args[0] + " is a settings file, not a game file");
    default: return CliBadInput(args[0] + " could not be opened as a game file");
    }
    std::vector<TPositionMatch> matches;
    TTerminalProgress("Searching").Run([&](const TProgress& progress) {
        matches = FindPosition(library, key, 0, progress);
        return true;
    });
    const TLibraryTable rows = MatchRows(library, matches);
    std::string out;
    for (size_t row = 0; row < rows.Size(); ++row) {
        if (!library.Index() || rows.HoldsPositions()) {
            // A file without a table: its item stands for the row.
            out += library.Item(rows.Row(row).Game) + '\t' + std::to_string(rows.Row(row).Ply);
        } else {
            out += rows.Line(row);
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::printf("games %zu\n", rows.Size());
    return 0;
}

CliRegistration find({"find", "FILE FEN   the games of a library that reach the position",
                      FindCommand});

} // namespace

} // namespace velmor
