// A scripted UCI engine for the player tests: it keeps every line it is sent in a log (its
// process id first) and plays the first legal move of the position it is given, or misbehaves
// as its mode says:
//   play        answers everything
//   crash:N     ends without a word at its N-th go
//   noready     answers uci but never isready
//   silent      answers nothing
//   illegal     answers go with a move that is not legal
//   hang        stops reading at its first go, and must be killed
//   waitstop    answers go only once it is told to stop
#include "engine/interface.h"
#include "uci/coordinatemove.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace velmor;

namespace {

// The first legal move after the position command's moves.
std::string FirstLegalMove(const std::string& command) {
    ResetEngine(nullptr, nullptr);
    std::istringstream words(command);
    std::string word;
    bool moves = false;
    while (words >> word) {
        if (moves) PlayCoordinateMove(word);
        moves = moves || word == "moves";
    }
    TMoveInfo legal[256];
    ListMoves(TMoveInfo{}, legal, 255);
    return legal[0].Piece != Empty ? CoordinateText(legal[0]) : "0000";
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "play";
    std::ofstream log(argc > 2 ? argv[2] : "/dev/null");
    log << getpid() << std::endl;
    InitEngineTables();
    const int crashAt = mode.starts_with("crash:") ? std::atoi(mode.c_str() + 6) : 0;
    int goes = 0;
    std::string position = "position startpos";
    std::string pending;
    std::string line;
    auto say = [](const std::string& text) { std::cout << text << std::endl; };
    while (std::getline(std::cin, line)) {
        log << line << std::endl;
        if (mode == "silent") continue;
        if (line == "uci") {
            say("id name Fake " + mode);
            say("uciok");
        } else if (line == "isready") {
            if (mode != "noready") say("readyok");
        } else if (line.starts_with("position")) {
            position = line;
        } else if (line.starts_with("go")) {
            if (++goes == crashAt) return 3;
            const std::string move = mode == "illegal" ? "a1a1" : FirstLegalMove(position);
            while (mode == "hang") pause();
            say("info depth 3 score cp 42 nodes 1234 pv " + move);
            if (mode == "waitstop")
                pending = move;
            else
                say("bestmove " + move);
        } else if (line == "stop" && !pending.empty()) {
            say("bestmove " + pending);
            pending.clear();
        } else if (line == "quit") {
            return 0;
        }
    }
    return 0;
}
