// The commands of velmor-cli. Each command lives in a file of its own and registers itself.
#pragma once

#include <string>
#include <vector>

namespace velmor {

// A command gets its arguments after the command word. It prints its result, the last line
// in the documented form, and returns the exit status: 0 done, 2 bad input.
using CliHandler = int (*)(const std::vector<std::string>& args);

struct CliCommand {
    const char* Name;
    const char* Usage;
    CliHandler Handler;
};

// Registration at start-up: a file declares one `static CliRegistration` per command.
struct CliRegistration {
    explicit CliRegistration(CliCommand command);
};

const std::vector<CliCommand>& CliCommands();

// Reports bad input on standard error and gives the exit status for it.
int CliBadInput(const std::string& message);

} // namespace velmor
