// The decisions of a save, apart from the dialogs that ask them.
#include "gamefiles/savechoice.h"

namespace velmor {

// The comparison is case-sensitive and includes the full stop, so the extension must come in the
// form UpperExtension returns.
std::string ProposedSaveExtension(const std::string& gameExt) {
    const bool exchangeFormat = gameExt == ".PGN" || gameExt == ".FEN" || gameExt == ".EPD";
    return exchangeFormat ? gameExt : ".PGN";
}

std::string ProposedSaveName(const std::string& gameFileName, const std::string& extension) {
    std::string name = gameFileName;
    const std::string own = UpperExtension(name);
    if (name.empty() || own == extension) return name;
    // "match.txt" has the four-character extension ".TXT", so four characters are cut and the
    // result is "match.pgn". A name without an extension loses nothing.
    name.resize(name.size() - own.size());
    return name + ".pgn";
}

bool AsksBeforeReplacing(const std::string& fileName, const std::string& gameFileName,
                         bool exists) {
    return !fileName.empty() && exists && fileName != gameFileName;
}

bool MayReplaceInPlace(const std::string& fileName, const std::string& libraryGameFile,
                       const std::string& gameFileName) {
    return !libraryGameFile.empty() && fileName == libraryGameFile && fileName == gameFileName;
}

bool KeepsLibraryPlace(size_t gameCount, TGameReader reader) {
    // With a single game there are no others to keep.
    return gameCount > 1 && reader == grPGN;
}

} // namespace velmor
