// Fuzz target: any bytes indexed as a library, in memory and from a file in small blocks; the
// games found and their move counts agree with the reader of the whole text, and every game
// read alone by its offset loads. As a position file the index has one entry a line of the
// whole text, as a native file each game read alone loads.
#include "fuzz_support.h"
#include "game/silentloader.h"
#include "gamefiles/gameindex.h"
#include "gamefiles/native.h"
#include "gamefiles/pgn.h"
#include "platform/files.h"
#include "platform/textcodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <unistd.h>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceMessageBoxes();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // 1. The index in memory against the whole text's reader.
    TGameIndex index;
    index.BuildFromBytes(bytes);
    GameText whole;
    whole.SetText(DecodeText(bytes), "fuzz.pgn");
    const std::vector<PgnGameEntry> games = PgnGameIndex(whole);
    if (games.size() != index.Count()) __builtin_trap();
    for (size_t game = 0; game < games.size(); ++game)
        if (games[game].Plies != index.Plies(game)) __builtin_trap();
    // 2. The same from a file read in blocks of a few bytes.
    char path[] = "/tmp/fuzz-gameindex-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return 0;
    const bool written = ::write(fd, data, size) == static_cast<ssize_t>(size);
    ::close(fd);
    TReadFile file;
    TGameIndex blocks;
    if (written && file.Open(path) && blocks.Build(file, {}, 5)) {
        if (blocks.Count() != index.Count()) __builtin_trap();
        for (size_t game = 0; game < index.Count(); ++game)
            if (blocks.Offset(game) != index.Offset(game)) __builtin_trap();
    }
    // 3. As positions, one entry a line of the whole text, in blocks too.
    TGameIndex lines;
    lines.BuildFromBytes(bytes, ifEPD);
    if (lines.Count() != whole.LineCount()) __builtin_trap();
    TGameIndex lineBlocks;
    if (written && file.IsOpen() && lineBlocks.Build(file, {}, 3, ifEPD)) {
        if (lineBlocks.Count() != lines.Count()) __builtin_trap();
        for (size_t line = 0; line < lines.Count(); ++line)
            if (lineBlocks.Offset(line) != lines.Offset(line)) __builtin_trap();
    }
    ::unlink(path);
    // 4. As native games, the first read alone.
    TGameIndex native;
    native.BuildFromBytes(bytes, ifNative);
    for (size_t game = 0; game < native.Count() && game < 3; ++game) {
        GameText alone;
        alone.SetText(DecodeText(bytes.substr(native.Offset(game), native.Length(game))), "");
        TSilentLoader loader;
        LoadVelmor3(alone, loader);
    }
    // 5. The first games read alone.
    for (size_t game = 0; game < index.Count() && game < 3; ++game) {
        GameText alone;
        alone.SetText(DecodeText(bytes.substr(index.Offset(game), index.Length(game))), "");
        TSilentLoader loader;
        LoadPGNAt(alone, 0, 0, loader);
    }
    return 0;
}
