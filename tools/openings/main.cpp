// velmor-openings: reads the ECO classification file and writes the openings list eco.dat
// and the generated source of the opening book.
//   velmor-openings ECO_PGN ECO_DAT BOOK_SOURCE
#include "tools/openings/booksource.h"
#include "tools/openings/booktree.h"
#include "tools/openings/ecoreader.h"
#include "tools/openings/openingslist.h"

#include "engine/interface.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velmor;

int Fail(const std::string& message) {
    std::fprintf(stderr, "velmor-openings: %s\n", message.c_str());
    return 1;
}

bool ReadFile(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

// Written beside the target and renamed over it, so a failed run leaves the old file whole.
bool WriteFile(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text;
        out.close();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: velmor-openings ECO_PGN ECO_DAT BOOK_SOURCE");
    InitEngineTables();

    // 1. The classification file, one game per opening.
    std::string text;
    if (!ReadFile(argv[1], text))
        return Fail(std::string("cannot read ") + argv[1] +
                    "; it comes with Debian's pgn-extract package (apt-get install pgn-extract)");
    const std::vector<EcoGame> games = ReadEcoGames(text);

    // 2. Each opening replayed with the move parser; one that does not replay is left out.
    std::vector<OpeningLine> lines;
    int rejected = 0;
    for (const EcoGame& game : games) {
        OpeningLine line;
        std::string word;
        if (ReplayEcoGame(game, line, word)) {
            lines.push_back(std::move(line));
        } else {
            ++rejected;
            std::fprintf(stderr, "velmor-openings: %s line %d: %s is not a legal move there\n",
                         argv[1], game.LineNumber, word.c_str());
        }
    }
    if (lines.empty()) return Fail(std::string("no openings in ") + argv[1]);

    // 3. The openings list.
    const std::vector<std::string> records = OpeningRecords(lines);
    std::string list;
    for (const std::string& record : records) list += record + "\n";
    if (!WriteFile(argv[2], list)) return Fail(std::string("cannot write ") + argv[2]);

    // 4. The opening book.
    std::vector<uint8_t> book;
    BookFigures figures;
    std::string error;
    if (!BuildOpeningBook(lines, book, figures, error)) return Fail(error);
    if (!WriteFile(argv[3], OpeningBookSource(book)))
        return Fail(std::string("cannot write ") + argv[3]);

    std::printf("openings %zu (rejected %d), list lines %zu; book openings %d (outside the "
                "first moves %d, cut short %d), bytes %d markers %d longest %d maxindex %d\n",
                lines.size(), rejected, records.size(), figures.Openings, figures.OutsideRoot,
                figures.CutShort, figures.Nodes, figures.Markers, figures.Longest,
                figures.MaxIndex);
    return 0;
}
