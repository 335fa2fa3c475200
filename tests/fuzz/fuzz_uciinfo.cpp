// Fuzz target: any text read as the info lines of another program's engine. Nothing may
// crash, read or write out of bounds, or hang, and the line kept stays bounded.
#include "game/uciinfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    TSearchWorking working;
    while (!input.empty()) {
        const size_t end = input.find('\n');
        ReadSearchInfo(input.substr(0, end), working);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    if (working.Line.size() > 64 || working.Nodes < 0) std::abort();
    return 0;
}
