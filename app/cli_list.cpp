// velmor-cli list: the games of a game file, read from the tags alone so that large
// libraries list quickly. A PGN file gives the select dialog's table, a row a line with its
// cells split by tabs; other files give their select list.
#include "app/clicommand.h"
#include "game/libraryrows.h"
#include "gamefiles/gametext.h"
#include "gamefiles/pgn.h"
#include "gamefiles/positionfiles.h"
#include "gamefiles/readerchoice.h"
#include "platform/files.h"
#include "platform/textcodec.h"

#include <cstdio>
#include <string>
#include <utility>

namespace velmor {

namespace {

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
    std::string bytes;
    switch (KindOfFile(fileName)) {
    case fkMissing: return CliBadInput("the file " + fileName + " does not exist");
    case fkOther: return CliBadInput(fileName + " is not a regular file");
    case fkRegular: break;
    }
    if (!ReadFileBytes(fileName, bytes))
        return CliBadInput("the file " + fileName + " could not be read");
    const TGameReader reader = ChooseReader(bytes, fileName);
    if (reader == grSettings) return CliBadInput(fileName + " is a settings file, not a game file");
    if (reader == grUnknown)
        return CliBadInput(fileName + " does not hold a game in any format Velmor can read");

    std::vector<std::string> lines;
    if (reader == grPGN || reader == grFEN || reader == grEPD) {
        GameText text;
        std::string decoded = DecodeText(bytes);
        bytes = std::string();
        text.SetText(std::move(decoded), fileName);
        if (reader == grPGN) {
            const std::vector<TLibraryRow> rows = LibraryRows(PgnGameIndex(text));
            for (const size_t row : FilterRows(rows, filter))
                lines.push_back(LibraryLine(rows[row]));
        } else {
            lines = PositionSelectList(text);
        }
    } else {
        // The other formats hold one game each.
        lines.push_back("1. " + fileName);
    }
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::printf("games %zu\n", lines.size());
    return 0;
}

CliRegistration list({"list",
                      "FILE [--filter TEXT]   the games of a game file, as the select dialog "
                      "shows them",
                      ListCommand});

} // namespace

} // namespace velmor
