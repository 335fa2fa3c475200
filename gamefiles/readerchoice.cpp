// Choosing the reader of a game file and running it.
#include "gamefiles/readerchoice.h"

#include "gamefiles/native.h"
#include "gamefiles/pgn.h"
#include "gamefiles/pgnscan.h"
#include "gamefiles/positionfiles.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/messages.h"

namespace velmor {

namespace {

// The selected item: the only one, or the user's pick of many; -1 when none.
int Selected(const std::vector<std::string>& items, const SelectGame& select) {
    if (items.empty()) return -1;
    if (items.size() == 1) return 0;
    const int picked = select ? select(items) : -1;
    return picked >= 0 && static_cast<size_t>(picked) < items.size() ? picked : -1;
}

} // namespace

std::string UpperExtension(std::string_view fileName) {
    const size_t slash = fileName.find_last_of('/');
    const size_t dot = fileName.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return UpperCaseAscii(fileName.substr(dot));
}

TGameReader ChooseReader(std::string_view bytes, std::string_view fileName) {
    const std::string extension = UpperExtension(fileName);
    // 2. A settings file.
    if (extension == ".INI") return grSettings;
    // 4. The byte-record formats announce themselves exactly.
    std::string_view firstBytes = bytes.substr(0, ReaderChoiceBytes);
    if (firstBytes.starts_with("Borland Pascal Chess saved game")) return grVelmor0;
    if (firstBytes.starts_with("Vel-Mor!")) return grVelmor1;
    // 5. Text formats, after a byte-order mark (the text is read without it), then blanks,
    // line ends and control characters (at most 63).
    if (firstBytes.starts_with("\xEF\xBB\xBF")) firstBytes.remove_prefix(3);
    size_t skip = 0;
    while (skip < firstBytes.size() && skip < ReaderChoiceBytes - 1 &&
           static_cast<unsigned char>(firstBytes[skip]) < '!')
        ++skip;
    const std::string_view text = firstBytes.substr(skip);
    if (StartsWithNoCase(text, "[VEL-MOR GAME]") || StartsWithNoCase(text, "[VELMOR GAME]"))
        return grVelmor3;
    if (StartsWithNoCase(text, "WHITE TO PLAY") || StartsWithNoCase(text, "BLACK TO PLAY"))
        return grRapidChess;
    if (StartsWithNoCase(text, "[Event \"")) return grPGN;
    if (extension == ".EPD") return grEPD;
    if (extension == ".FEN") return grFEN;
    // 6. PGN as other programs write it: a leading comment or escape lines, any first tag,
    // games without tags.
    GameText whole;
    whole.SetText(DecodeText(bytes), std::string(fileName));
    return HoldsPgn(whole) ? grPGN : grUnknown;
}

TLoadOutcome LoadGameFile(GameText& text, const std::string& fileName, TGameLoader& loader,
                          const SelectGame& select) {
    // 1. The file must exist and be a file: a folder, a pipe or a device is not read.
    switch (KindOfFile(fileName)) {
    case fkMissing: ShowError(1017, fileName); return loNotFound;
    case fkOther: ShowError(1085, fileName); return loNotFound;
    case fkRegular: break;
    }
    // 3. Its first bytes decide; a held library is recognised from its text.
    TReadFile file;
    std::string bytes;
    if (!file.Open(fileName) || !file.ReadAt(0, ReaderChoiceWindow, bytes)) {
        ShowError(1025, fileName);
        return loUnreadable;
    }
    const TGameReader reader = ChooseReader(bytes, fileName);
    switch (reader) {
    case grSettings: return loSettings;
    case grUnknown: ShowError(1005); return loUnknown;
    case grVelmor0:
    case grVelmor1:
        if (!file.ReadAt(0, file.Size(), bytes)) {
            ShowError(1025, fileName);
            return loUnreadable;
        }
        LoadVelmor(bytes, reader == grVelmor0 ? 0 : 1, loader);
        return loLoaded;
    default: break;
    }
    bytes = std::string();
    if (!text.OpenRead(fileName)) return loUnreadable;
    // The text readers; the many-item ones pick one item first.
    bool loaded = true;
    switch (reader) {
    case grVelmor3: LoadVelmor3(text, loader); break;
    case grRapidChess: LoadRapidChess(text, loader); break;
    case grPGN: {
        const int picked = Selected(PgnSelectList(text), select);
        loaded = picked >= 0 && LoadPGN(text, static_cast<size_t>(picked), loader);
        break;
    }
    case grEPD:
    case grFEN: {
        const int picked = Selected(PositionSelectList(text), select);
        loaded =
            picked >= 0 && (reader == grEPD ? LoadEPD(text, static_cast<size_t>(picked), loader)
                                            : LoadFEN(text, static_cast<size_t>(picked), loader));
        break;
    }
    default: break;
    }
    return loaded ? loLoaded : loNoGame;
}

} // namespace velmor
