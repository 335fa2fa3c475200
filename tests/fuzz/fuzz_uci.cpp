// Fuzz target: any text read as UCI command lines and handed to the session, positions with
// their move lists and options included; searches are cut to one ply so that every input
// ends quickly. Nothing may crash, read or write out of bounds, or hang.
#include "uci/ucicommand.h"
#include "uci/ucisession.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One session for the whole run: starting the engine for every input would cost more
    // than the input itself.
    static UciSession session([](std::string_view) {});
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        UciCommand command = ParseUciCommand(line);
        if (command.Verb == UciVerb::Quit) continue;
        if (command.Verb == UciVerb::Go) {
            command.Go.Depth = 1;
            command.Go.Infinite = false;
            command.Go.Ponder = false;
        }
        session.Handle(command);
        while (session.Thinking()) session.Slice(1);
    }
    return 0;
}
