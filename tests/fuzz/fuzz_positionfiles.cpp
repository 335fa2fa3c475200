// Fuzz target: any bytes read as FEN and EPD files; the first lines are loaded into the game
// model and the positions reached written back as FEN and EPD.
#include "fuzz_model.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "gamefiles/positionfiles.h"
#include "platform/textcodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TGameModel& model = FuzzModel();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameText text;
    text.SetText(DecodeText(bytes), "fuzz.epd");
    const size_t lines = PositionSelectList(text).size();
    for (size_t i = 0; i < lines && i < 3; ++i) {
        for (bool epd : {false, true}) {
            TModelLoader loader(model);
            if (epd)
                LoadEPD(text, i, loader);
            else
                LoadFEN(text, i, loader);
            loader.FinishLoad();
            BoardStartFEN(GameStartPosition(model));
            for (const TGameWriter writer : {gwFEN, gwEPD}) {
                GameText saved;
                saved.BeginWrite("saved");
                WriteGame(saved, model, writer, {});
            }
        }
    }
    return 0;
}
