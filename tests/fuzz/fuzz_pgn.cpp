// Fuzz target: any bytes read as a PGN library; the select list is built, the first games
// are loaded into the game model and written back, and the written text is read again.
#include "fuzz_model.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "gamefiles/pgn.h"
#include "gamefiles/readerchoice.h"
#include "platform/textcodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TGameModel& model = FuzzModel();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ChooseReader(bytes, "fuzz.pgn");
    GameText text;
    text.SetText(DecodeText(bytes), "fuzz.pgn");
    const size_t games = PgnSelectList(text).size();
    for (size_t i = 0; i < games && i < 3; ++i) {
        TModelLoader loader(model);
        LoadPGN(text, i, loader);
        loader.FinishLoad();
        GameText saved;
        saved.BeginWrite("saved.pgn");
        WriteGame(saved, model, gwPGN, {});
        TModelLoader again(model);
        LoadPGN(saved, 0, again);
        again.FinishLoad();
    }
    return 0;
}
