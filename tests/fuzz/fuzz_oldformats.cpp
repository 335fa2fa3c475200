// Fuzz target: the older formats. The first byte picks the byte-record variant; the same
// bytes are also read as a ".CHS" position file.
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
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    RecordLoader records;
    LoadVelmor(bytes, data[0] & 1, records);
    GameText text;
    text.SetText(DecodeText(bytes), "fuzz.chs");
    RecordLoader position;
    LoadRapidChess(text, position);
    return 0;
}
