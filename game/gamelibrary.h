// A game file opened for loading: the reader its first bytes and extension choose, and for a
// library (PGN, FEN or EPD positions, native games) its index, so that a library kept in
// memory is not read again and a file of any size opens without being read whole; the
// select list of its games, and any one game handed to a loader by reading that game alone.
#pragma once

#include "game/libraryrows.h"
#include "game/longwork.h"
#include "gamefiles/gameindex.h"
#include "gamefiles/gameloader.h"
#include "gamefiles/gametext.h"
#include "gamefiles/readerchoice.h"
#include "platform/files.h"

#include <memory>
#include <string>
#include <vector>

namespace velmor {

class TGameLibrary {
public:
    // Opens the file (messages 1017, 1025, 1005 as the window shows them), indexing a PGN
    // library as `work` runs it. A library already held under this name is kept as it is,
    // even when the file changed since. loLoaded means opened; loSettings is a settings file,
    // not opened; loCancelled an index the user stopped.
    TLoadOutcome Open(const std::string& fileName, const TLongWork& work = TLongWork());
    // The clipboard's text: positions one a line as FEN, anything else as PGN (moves without
    // tags as one game); false when it holds no text.
    bool OpenClipboard();
    void Close();
    bool IsOpen() const { return open; }

    const std::string& FileName() const { return name; }
    TGameReader Reader() const { return reader; }
    size_t GameCount() const;
    // The select list's item of a game: "N. Event at Site ..." for PGN, "N. line" for a
    // position.
    std::string Item(size_t game) const;
    // The items of a file that is no library (empty for one).
    const std::vector<std::string>& Items() const { return items; }
    // A library: the index of its games; null for other files.
    const std::shared_ptr<const TGameIndex>& Index() const { return index; }
    // A library: one row a game, in the order of the file; empty for other files.
    TLibraryTable Table() const;
    // Hands game `game` (0-based, as the select list) to the loader; false when there is no
    // such game. Several threads may load games of one library at once.
    bool Load(size_t game, TGameLoader& loader) const;
    // The text of one game of a library, alone; false when it cannot be read.
    bool ReadGame(size_t game, GameText& text) const;

private:
    void ListItems();

    std::string name;
    TReadFile file;
    // The clipboard's PGN, which has no file to read from.
    std::string held;
    GameText text;
    // The byte-record formats are kept as bytes.
    std::string bytes;
    TGameReader reader = grUnknown;
    std::vector<std::string> items;
    std::shared_ptr<const TGameIndex> index;
    bool open = false;
};

} // namespace velmor
