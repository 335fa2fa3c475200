// velmor-cli list: the select list of a game file, one item a line, read from the tags
// alone so that large libraries list quickly.
#include "app/clicommand.h"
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
    if (args.size() != 1) return CliBadInput("list takes one file name");
    const std::string& fileName = args[0];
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

    std::vector<std::string> items;
    if (reader == grPGN || reader == grFEN || reader == grEPD) {
        GameText text;
        std::string decoded = DecodeText(bytes);
        bytes = std::string();
        text.SetText(std::move(decoded), fileName);
        items = reader == grPGN ? PgnSelectList(text) : PositionSelectList(text);
    } else {
        // The other formats hold one game each.
        items.push_back("1. " + fileName);
    }
    std::string out;
    for (const std::string& item : items) {
        out += item;
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::printf("games %zu\n", items.size());
    return 0;
}

CliRegistration list({"list", "FILE   the games of a game file, as the select list shows them",
                      ListCommand});

} // namespace

} // namespace velmor
