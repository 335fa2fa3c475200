// Fuzz target: any bytes read as FEN and EPD files; the first lines are loaded as games and
// the positions reached written back as FEN and EPD.
#include "fuzz_support.h"
#include "gamefiles/positionfiles.h"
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
    text.SetText(DecodeText(bytes), "fuzz.epd");
    const size_t lines = PositionSelectList(text).size();
    for (size_t i = 0; i < lines && i < 3; ++i) {
        for (bool epd : {false, true}) {
            RecordLoader loader;
            if (epd)
                LoadEPD(text, i, loader);
            else
                LoadFEN(text, i, loader);
            const PositionText& start = loader.Start;
            BoardStartFEN(start);
            BoardCurrentEPD(start.Board, start.Info, start.FirstPly - 1, loader.CommentBox,
                            loader.Info, false);
        }
    }
    return 0;
}
