// Fuzz target: any bytes read as a native game file into the game model, then written back
// as the window saves it and read again.
#include "fuzz_model.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "gamefiles/native.h"
#include "platform/textcodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TGameModel& model = FuzzModel();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameText text;
    text.SetText(DecodeText(bytes), "fuzz.vmr");
    TModelLoader loader(model);
    LoadVelmor3(text, loader);
    loader.FinishLoad();
    GameText saved;
    saved.BeginWrite("saved.vmr");
    WriteGame(saved, model, gwVelmor3, {});
    TModelLoader again(model);
    LoadVelmor3(saved, again);
    again.FinishLoad();
    return 0;
}
