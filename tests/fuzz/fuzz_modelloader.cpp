// Fuzz target: any bytes opened as a game file the way the window opens one, under each of
// the extensions that choose a reader; the first games are loaded into the game model and
// written with every writer.
#include "fuzz_model.h"
#include "game/gamelibrary.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TGameModel* model = &FuzzModel();
    // 1. The bytes under one extension, chosen by the first byte, as a file of its own.
    static const char* const extensions[] = {".pgn", ".vmr", ".fen", ".epd", ".chs"};
    const std::string path = "/tmp/velmor-fuzz-modelloader-" + std::to_string(getpid()) +
                             extensions[size > 0 ? data[0] % 5 : 0];
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    // 2. Opened, its first games loaded through the model and written again.
    TGameLibrary library;
    if (library.Open(path) == loLoaded) {
        for (size_t index = 0; index < library.GameCount() && index < 3; ++index) {
            TModelLoader loader(*model, nullptr);
            library.Load(index, loader);
            loader.FinishLoad();
            for (const TGameWriter writer : {gwPGN, gwEPD, gwFEN, gwVelmor3}) {
                GameText text;
                text.BeginWrite("written");
                WriteGame(text, *model, writer, {});
            }
        }
    }
    std::remove(path.c_str());
    return 0;
}
