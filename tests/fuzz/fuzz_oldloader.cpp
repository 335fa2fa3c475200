// Fuzz target: the older formats opened as the window opens them, through the game library
// and the game model's loader (refused positions, repeated bad records and their count). The
// first byte picks the format whose announcement the rest of the bytes follow.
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
    if (size == 0) return 0;
    // 1. An announcement, then the bytes, as a file of its own.
    static const char* const announcements[] = {"Borland Pascal Chess saved game", "Vel-Mor!",
                                                "WHITE TO PLAY\n", "BLACK TO PLAY\n"};
    const std::string path = "/tmp/velmor-fuzz-oldloader-" + std::to_string(getpid()) + ".chs";
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        const char* announcement = announcements[data[0] % 4];
        std::fputs(announcement, file);
        std::fwrite(data + 1, 1, size - 1, file);
        std::fclose(file);
    }
    // 2. Opened and loaded through the model, then written as the window saves.
    TGameLibrary library;
    if (library.Open(path) == loLoaded) {
        TModelLoader loader(*model, nullptr);
        library.Load(0, loader);
        loader.FinishLoad();
        for (const TGameWriter writer : {gwPGN, gwVelmor3}) {
            GameText text;
            text.BeginWrite("written");
            WriteGame(text, *model, writer, {});
        }
    }
    std::remove(path.c_str());
    return 0;
}
