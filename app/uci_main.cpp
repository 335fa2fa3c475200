// velmor-uci: the built-in engine behind the UCI protocol on standard input and output.
#include "uci/uciloop.h"

#include <csignal>
#include <unistd.h>

int main() {
    // A client that goes away ends the loop through a failed write, not through a signal.
    std::signal(SIGPIPE, SIG_IGN);
    return velmor::RunUciLoop(STDIN_FILENO, STDOUT_FILENO);
}
