// A scripted UCI engine for the player tests: it keeps every line it is sent in a log (its
// process id, its process group and the descriptors it was given first) and plays the first
// legal move of the position it is given, or misbehaves as its mode says:
//   play        answers everything
//   crash:N     ends without a word at its N-th go
//   forkcrash:N starts three helper processes that hold its pipes open and never end, and
//               ends without a word at its N-th go
//   noready     answers uci but never isready
//   silent      answers nothing
//   illegal     answers go with a move that is not legal
//   hang        stops reading at its first go, and must be killed
//   waitstop    answers go only once it is told to stop
//   options     answers as play, and offers an option of every type after uci
//   lines       answers go with three numbered lines, one for each of the first legal moves,
//               and with its move only once it is told to stop
//   unordered   as lines, but the second line scores above the first
#include "engine/interface.h"
#include "uci/coordinatemove.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace velmor;

namespace {

// The legal moves after the position command's moves.
std::vector<std::string> LegalMoves(const std::string& command) {
    static TEngine engine;
    engine.ResetEngine(nullptr, nullptr);
    std::istringstream words(command);
    std::string word;
    bool moves = false;
    while (words >> word) {
        if (moves) PlayCoordinateMove(engine, word);
        moves = moves || word == "moves";
    }
    TMoveInfo legal[256];
    engine.ListMoves(TMoveInfo{}, legal, 255);
    std::vector<std::string> legalWords;
    for (const TMoveInfo* m = legal; m->Piece != Empty; ++m)
        legalWords.push_back(CoordinateText(*m));
    return legalWords;
}

std::string FirstLegalMove(const std::string& command) {
    const std::vector<std::string> moves = LegalMoves(command);
    return moves.empty() ? "0000" : moves.front();
}

// "fds", then each open descriptor as number=what it leads to; read before the log is open.
std::string DescriptorList() {
    std::string list = "fds";
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr) return list;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || std::atoi(name.c_str()) == dirfd(dir)) continue;
        char target[256] = {};
        const std::string link = "/proc/self/fd/" + name;
        if (readlink(link.c_str(), target, sizeof target - 1) < 0) target[0] = '?';
        list += " " + name + "=" + target;
    }
    closedir(dir);
    return list;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "play";
    const std::string descriptors = DescriptorList();
    std::ofstream log(argc > 2 ? argv[2] : "/dev/null");
    log << getpid() << std::endl;
    log << "group " << getpgrp() << std::endl;
    log << descriptors << std::endl;
    if (mode.starts_with("forkcrash:")) {
        for (int i = 0; i < 3; ++i) {
            const pid_t helper = fork();
            if (helper == 0)
                for (;;) pause();
            log << "helper " << helper << std::endl;
        }
    }
    InitEngineTables();
    const size_t colon = mode.find(':');
    const int crashAt = colon != std::string::npos ? std::atoi(mode.c_str() + colon + 1) : 0;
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
            if (mode == "options") {
                say("option name Hash type spin default 16 min 1 max 1024");
                say("option name Ponder type check default false");
                say("option name Style type combo default Normal var Solid var Normal var Risky");
                say("option name Clear Hash type button");
                say("option name Book File type string default book.bin");
                say("option name broken type spin default 3");
            }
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
            if (mode == "lines" || mode == "unordered") {
                const int values[2][3] = {{60, 10, -40}, {10, 60, -40}};
                const std::vector<std::string> moves = LegalMoves(position);
                for (size_t i = 0; i < 3 && i < moves.size(); ++i)
                    say("info depth 5 multipv " + std::to_string(i + 1) + " score cp " +
                        std::to_string(values[mode == "unordered"][i]) + " nodes 99 pv " +
                        moves[i]);
            }
            if (mode == "waitstop" || mode == "lines" || mode == "unordered")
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
