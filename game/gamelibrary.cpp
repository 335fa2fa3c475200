// Opening game files and libraries and picking one game out of them.
#include "game/gamelibrary.h"

#include "gamefiles/native.h"
#include "gamefiles/pgn.h"
#include "gamefiles/positionfiles.h"
#include "platform/files.h"
#include "platform/text.h"
#include "settings/messages.h"

namespace velmor {

TLoadOutcome TGameLibrary::Open(const std::string& fileName) {
    // 1. The file must exist and be a file: a folder, a pipe or a device is not read (a pipe
    //    would never end).
    switch (KindOfFile(fileName)) {
    case fkMissing: ShowError(1017, fileName); return loNotFound;
    case fkOther: ShowError(1085, fileName); return loNotFound;
    case fkRegular: break;
    }
    // 2. A text held under this name stands for the file.
    if (open && !fileName.empty() && fileName == text.FileName()) return loLoaded;
    Close();
    // 3. The first bytes and the extension choose the reader.
    if (!ReadFileBytes(fileName, bytes)) {
        bytes.clear();
        ShowError(1025, fileName);
        return loUnreadable;
    }
    reader = ChooseReader(bytes, fileName);
    switch (reader) {
    case grSettings: bytes.clear(); return loSettings;
    case grUnknown:
        bytes.clear();
        ShowError(1005);
        return loUnknown;
    case grVelmor0:
    case grVelmor1:
        // The name goes with the bytes so that a second open finds them.
        text.SetText({}, fileName);
        break;
    default:
        bytes.clear();
        if (!text.OpenRead(fileName)) return loUnreadable;
        break;
    }
    ListItems();
    open = true;
    return loLoaded;
}

namespace {

// The first field of a FEN: eight ranks of piece letters and counts of empty squares.
bool LooksLikeFen(std::string_view line) {
    line = TrimBlanks(line);
    const std::string_view board = line.substr(0, line.find(' '));
    int ranks = 1;
    for (const char c : board) {
        if (c == '/')
            ++ranks;
        else if (std::string_view("pnbrqkPNBRQK12345678").find(c) == std::string_view::npos)
            return false;
    }
    return ranks == 8;
}

} // namespace

bool TGameLibrary::OpenClipboard() {
    Close();
    if (!text.OpenRead("")) return false;
    // 1. Positions, one a line, are read as a FEN file; blank lines would be items of their
    //    own.
    size_t first = 0;
    while (first < text.LineCount() && TrimBlanks(text.Line(first)).empty()) ++first;
    if (first < text.LineCount() && LooksLikeFen(text.Line(first))) {
        std::string lines;
        for (size_t i = first; i < text.LineCount(); ++i)
            if (!TrimBlanks(text.Line(i)).empty()) (lines += TrimBlanks(text.Line(i))) += '\n';
        text.SetText(std::move(lines), "");
        reader = grFEN;
    } else {
        // 2. Anything else is PGN; moves copied without their tags are one game, which its
        //    reader finds by an "Event" tag.
        reader = grPGN;
        bool tagged = false;
        for (size_t i = 0; i < text.LineCount() && !tagged; ++i)
            tagged = IsTagLine(TrimBlanks(text.Line(i)), "Event");
        if (!tagged && first < text.LineCount())
            text.SetText("[Event \"\"]\n" + text.JoinedText(), "");
    }
    ListItems();
    open = true;
    return true;
}

void TGameLibrary::Close() {
    text.CloseText();
    bytes.clear();
    items.clear();
    rows.clear();
    gameStarts.clear();
    reader = grUnknown;
    open = false;
}

void TGameLibrary::ListItems() {
    items.clear();
    rows.clear();
    gameStarts.clear();
    switch (reader) {
    case grPGN: {
        std::vector<PgnGameEntry> games = PgnGameIndex(text);
        rows = LibraryRows(games);
        for (PgnGameEntry& game : games) {
            items.push_back(std::move(game.Item));
            gameStarts.push_back({game.Line, game.Column});
        }
        break;
    }
    case grFEN:
    case grEPD: items = PositionSelectList(text); break;
    default: items.push_back("1. " + text.FileName()); break;
    }
}

bool TGameLibrary::Load(size_t index, TGameLoader& loader) const {
    if (!open || index >= items.size()) return false;
    switch (reader) {
    case grVelmor0:
    case grVelmor1: LoadVelmor(bytes, reader == grVelmor0 ? 0 : 1, loader); return true;
    case grVelmor3: LoadVelmor3(text, loader); return true;
    case grRapidChess: LoadRapidChess(text, loader); return true;
    case grFEN: return LoadFEN(text, index, loader);
    case grEPD: return LoadEPD(text, index, loader);
    // The reader starts where the game does: it need not walk the games before it.
    case grPGN: return LoadPGNAt(text, gameStarts[index].Line, gameStarts[index].Column, loader);
    default: return false;
    }
}

} // namespace velmor
