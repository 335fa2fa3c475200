// Fuzz target: any bytes read as a PGN library; the select list is built, the first games
// are loaded and written back, and the written text is read again.
#include "fuzz_support.h"
#include "gamefiles/pgn.h"
#include "gamefiles/readerchoice.h"
#include "gamefiles/recordloader.h"
#include "platform/textcodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceMessageBoxes();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ChooseReader(bytes, "fuzz.pgn");
    GameText text;
    text.SetText(DecodeText(bytes), "fuzz.pgn");
    const size_t games = PgnSelectList(text).size();
    for (size_t i = 0; i < games && i < 3; ++i) {
        RecordLoader loader;
        LoadPGN(text, i, loader);
        GameText saved;
        saved.BeginWrite("saved.pgn");
        SavePGN(saved, loader.Saved());
        RecordLoader again;
        LoadPGN(saved, 0, again);
    }
    return 0;
}
