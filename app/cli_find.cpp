// velmor-cli find: the games of a library that reach a position, each as its row of list
// with the ply where the position stands.
#include "app/clicommand.h"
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
    switch (library.Open(args[0])) {
    case loLoaded: break;
    case loSettings: return CliBadInput(args[0] + " is a settings file, not a game file");
    default: return CliBadInput(args[0] + " could not be opened as a game file");
    }
    const std::vector<TLibraryRow> rows = MatchRows(library, FindPosition(library, key));
    std::string out;
    for (const TLibraryRow& row : rows) {
        if (library.Rows().empty()) {
            // A file without a table: its item stands for the row.
            out += library.Items()[row.Game] + '\t' + std::to_string(row.Ply);
        } else {
            out += LibraryLine(row);
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::printf("games %zu\n", rows.size());
    return 0;
}

CliRegistration find({"find", "FILE FEN   the games of a library that reach the position",
                      FindCommand});

} // namespace

} // namespace velmor
