// Opening game files and libraries and picking one game out of them.
#include "game/gamelibrary.h"

#include "gamefiles/native.h"
#include "gamefiles/pgn.h"
#include "gamefiles/positionfiles.h"
#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/messages.h"

namespace velmor {

namespace {

constexpr uint64_t SmallLibraryBytes = 8u << 20;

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

TIndexFormat IndexFormatOf(TGameReader reader) {
    switch (reader) {
    case grFEN: return ifFEN;
    case grEPD: return ifEPD;
    case grVelmor3: return ifNative;
    default: return ifPGN;
    }
}

} // namespace

TLoadOutcome TGameLibrary::Open(const std::string& fileName, const TLongWork& work) {
    // 1. The file must exist and be a file: a folder, a pipe or a device is not read (a pipe
    //    would never end).
    switch (KindOfFile(fileName)) {
    case fkMissing: ShowError(1017, fileName); return loNotFound;
    case fkOther: ShowError(1085, fileName); return loNotFound;
    case fkRegular: break;
    }
    // 2. A library held under this name stands for the file.
    if (open && !fileName.empty() && fileName == name) return loLoaded;
    Close();
    // 3. The first bytes and the extension choose the reader.
    std::string first;
    if (!file.Open(fileName) || !file.ReadAt(0, ReaderChoiceWindow, first)) {
        file.Close();
        ShowError(1025, fileName);
        return loUnreadable;
    }
    reader = ChooseReader(first, fileName);
    switch (reader) {
    case grSettings: file.Close(); return loSettings;
    case grUnknown:
        file.Close();
        ShowError(1005);
        return loUnknown;
    case grPGN:
    case grFEN:
    case grEPD:
    case grVelmor3: {
        // 4. A library is indexed; the index is all that is kept of it.
        auto built = std::make_shared<TGameIndex>();
        bool stopped = false;
        // A small library is read before the eye notices: only a larger one is long work.
        const TLongWork now;
        const TLongWork& runner = file.Size() > SmallLibraryBytes ? work : now;
        const bool indexed = runner.Run([&](const TProgress& progress) {
            return built->Build(
                file,
                [&](uint64_t done, uint64_t total) {
                    stopped = !progress(done, total);
                    return !stopped;
                },
                IndexBlockBytes, IndexFormatOf(reader));
        });
        if (!indexed) {
            file.Close();
            if (stopped) return loCancelled;
            ShowError(1025, fileName);
            return loUnreadable;
        }
        index = std::move(built);
        break;
    }
    case grVelmor0:
    case grVelmor1:
        if (!file.ReadAt(0, file.Size(), bytes)) {
            file.Close();
            ShowError(1025, fileName);
            return loUnreadable;
        }
        file.Close();
        break;
    default:
        file.Close();
        if (!text.OpenRead(fileName)) return loUnreadable;
        break;
    }
    name = fileName;
    ListItems();
    open = true;
    return loLoaded;
}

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
        text.CloseText();
        held = std::move(lines);
        reader = grFEN;
        auto built = std::make_shared<TGameIndex>();
        built->BuildFromBytes(held, ifFEN);
        index = std::move(built);
    } else {
        // 2. Anything else is PGN; moves copied without their tags are one game, which its
        //    reader finds by an "Event" tag.
        reader = grPGN;
        bool tagged = false;
        for (size_t i = 0; i < text.LineCount() && !tagged; ++i)
            tagged = IsTagLine(TrimBlanks(text.Line(i)), "Event");
        held = !tagged && first < text.LineCount() ? "[Event \"\"]\n" + text.JoinedText()
                                                   : text.JoinedText();
        text.CloseText();
        auto built = std::make_shared<TGameIndex>();
        built->BuildFromBytes(held);
        index = std::move(built);
    }
    ListItems();
    open = true;
    return true;
}

void TGameLibrary::Close() {
    text.CloseText();
    file.Close();
    name.clear();
    held.clear();
    bytes.clear();
    items.clear();
    index.reset();
    reader = grUnknown;
    open = false;
}

void TGameLibrary::ListItems() {
    items.clear();
    if (!index) items.push_back("1. " + name);
}

size_t TGameLibrary::GameCount() const {
    return index ? index->Count() : items.size();
}

TLibraryTable TGameLibrary::Table() const {
    return index ? TLibraryTable(index) : TLibraryTable();
}

bool TGameLibrary::ReadGame(size_t game, GameText& gameText) const {
    if (!open || !index || game >= index->Count()) return false;
    const uint64_t offset = index->Offset(game);
    const size_t length = static_cast<size_t>(index->Length(game));
    std::string raw;
    if (file.IsOpen()) {
        if (!file.ReadAt(offset, length, raw)) return false;
    } else {
        raw = held.substr(static_cast<size_t>(offset), length);
    }
    // Each game is decoded by itself: a library may mix UTF-8 and Windows-1252 games.
    gameText.SetText(DecodeText(raw), name);
    return true;
}

std::string TGameLibrary::Item(size_t game) const {
    if (!index) return game < items.size() ? items[game] : std::string();
    GameText gameText;
    if (!ReadGame(game, gameText)) return {};
    // A position's item is its line; a native game is named by its file.
    if (index->HoldsPositions())
        return std::to_string(game + 1) + ". " + std::string(gameText.Line(0));
    if (index->Format() == ifNative) return std::to_string(game + 1) + ". " + name;
    const std::vector<PgnGameEntry> entries = PgnGameIndex(gameText);
    if (entries.empty()) return {};
    // The game read alone is the first of its text; its item is numbered as in the file.
    const std::string& item = entries.front().Item;
    const size_t dot = item.find(". ");
    return std::to_string(game + 1) + item.substr(dot == std::string::npos ? 0 : dot);
}

bool TGameLibrary::Load(size_t game, TGameLoader& loader) const {
    if (!open || game >= GameCount()) return false;
    switch (reader) {
    case grVelmor0:
    case grVelmor1: LoadVelmor(bytes, reader == grVelmor0 ? 0 : 1, loader); return true;
    case grRapidChess: LoadRapidChess(text, loader); return true;
    default: break;
    }
    // Only the game's own bytes are read; its reader starts where it does.
    GameText gameText;
    if (!ReadGame(game, gameText)) return false;
    switch (reader) {
    case grVelmor3: LoadVelmor3(gameText, loader); return true;
    case grFEN: return LoadFEN(gameText, 0, loader);
    case grEPD: return LoadEPD(gameText, 0, loader);
    case grPGN: return LoadPGNAt(gameText, 0, 0, loader);
    default: return false;
    }
}

} // namespace velmor
