// velmor-uci: the built-in engine behind the UCI protocol on standard input and output.
#include "uci/uciloop.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("velmor-uci %s\n", VELMOR_VERSION);
        return 0;
    }
    // A client that goes away ends the loop through a failed write, not through a signal.
    std::signal(SIGPIPE, SIG_IGN);
    return velmor::RunUciLoop(STDIN_FILENO, STDOUT_FILENO);
}
