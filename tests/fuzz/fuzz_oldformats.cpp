// Fuzz target: the older formats read into the game model. The first byte picks the
// byte-record variant; the same bytes are also read as a ".CHS" position file.
#include "fuzz_model.h"
#include "game/modelloader.h"
#include "gamefiles/native.h"
#include "platform/textcodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TGameModel& model = FuzzModel();
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    TModelLoader records(model);
    LoadVelmor(bytes, data[0] & 1, records);
    records.FinishLoad();
    GameText text;
    text.SetText(DecodeText(bytes), "fuzz.chs");
    TModelLoader position(model);
    LoadRapidChess(text, position);
    position.FinishLoad();
    return 0;
}
