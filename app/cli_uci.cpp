// velmor-cli uci: the built-in engine behind the UCI protocol on standard input and output
// (the program velmor-uci runs the same).
#include "app/clicommand.h"
#include "uci/uciloop.h"

#include <csignal>
#include <unistd.h>

namespace velmor {

namespace {

int UciProtocolCommand(const std::vector<std::string>& args) {
    if (!args.empty()) return CliBadInput("uci takes no arguments");
    // A client that goes away ends the loop through a failed write, not through a signal.
    std::signal(SIGPIPE, SIG_IGN);
    return RunUciLoop(STDIN_FILENO, STDOUT_FILENO);
}

CliRegistration UciRegistration({"uci", "   the engine on the UCI protocol", UciProtocolCommand});

} // namespace

} // namespace velmor
