// A game file opened for loading: the reader its first bytes and extension choose, its text
// held (so a library kept in memory is not read again), the select list of its games, and
// any one game handed to a loader without reading the games before it again.
#pragma once

#include "game/libraryrows.h"
#include "gamefiles/gameloader.h"
#include "gamefiles/gametext.h"
#include "gamefiles/readerchoice.h"

#include <string>
#include <vector>

namespace velmor {

class TGameLibrary {
public:
    // Opens the file (messages 1017, 1025, 1005 as the window shows them). A text already
    // held under this name is kept as it is, even when the file changed since. loLoaded means
    // opened; loSettings is a settings file, not opened.
    TLoadOutcome Open(const std::string& fileName);
    // The clipboard's text: positions one a line as FEN, anything else as PGN (moves without
    // tags as one game); false when it holds no text.
    bool OpenClipboard();
    void Close();
    bool IsOpen() const { return open; }

    const std::string& FileName() const { return text.FileName(); }
    TGameReader Reader() const { return reader; }
    // One item a game (the select list); files of one game have one item.
    const std::vector<std::string>& Items() const { return items; }
    // PGN: one row a game, in the order of the items; other files have none.
    const std::vector<TLibraryRow>& Rows() const { return rows; }
    // Hands game `index` (0-based, as the select list) to the loader; false when there is
    // no such game.
    bool Load(size_t index, TGameLoader& loader) const;

    const GameText& Text() const { return text; }

private:
    void ListItems();

    GameText text;
    // The byte-record formats are kept as bytes.
    std::string bytes;
    TGameReader reader = grUnknown;
    std::vector<std::string> items;
    std::vector<TLibraryRow> rows;
    // PGN: where each game's first token stands.
    struct GameStart {
        size_t Line = 0;
        size_t Column = 0;
    };
    std::vector<GameStart> gameStarts;
    bool open = false;
};

} // namespace velmor
