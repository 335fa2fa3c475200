// Fuzz target: any bytes read as a native game file, then written back and read again.
#include "fuzz_support.h"
#include "gamefiles/native.h"
#include "gamefiles/recordloader.h"
#include "platform/textcodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceMessageBoxes();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameText text;
    text.SetText(DecodeText(bytes), "fuzz.vmr");
    RecordLoader loader;
    LoadVelmor3(text, loader);
    GameText saved;
    saved.BeginWrite("saved.vmr");
    SaveVelmor3(saved, loader.Saved(), loader.Settings);
    RecordLoader again;
    LoadVelmor3(saved, again);
    return 0;
}
