// velmor-cli latency: how long a UCI engine takes to answer isready in the middle of a
// search, and to give its bestmove after stop, measured over pipes as a client sees it. The
// engine searches the position with the lines asked for (MultiPV) while it is asked.
#include "app/clicommand.h"
#include "platform/childprocess.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ticks.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace velmor {

namespace {

// How long an engine may take before the measurement gives up on it.
constexpr int AnswerLimitMs = 10000;
const char* const LatencyPosition =
    "position startpos moves e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7";

// Milliseconds until a line that starts with the answer; -1 when none came.
double AnswerMs(ChildProcess& engine, const std::string& command, const std::string& answer) {
    const auto start = std::chrono::steady_clock::now();
    if (!engine.WriteLine(command)) return -1;
    std::string line;
    while (engine.ReadLine(line, AnswerLimitMs))
        if (line.starts_with(answer))
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                             start)
                .count();
    return -1;
}

struct Figures {
    double Max = 0;
    double Sum = 0;
    void Add(double ms) {
        Max = std::max(Max, ms);
        Sum += ms;
    }
};

int LatencyCommand(const std::vector<std::string>& args) {
    std::string command = ProgramFolder() + "velmor-uci";
    int lines = 4;
    int rounds = 50;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i + 1 >= args.size()) return CliBadInput("missing value after " + args[i]);
        const std::string& value = args[++i];
        if (args[i - 1] == "--engine")
            command = value;
        else if (args[i - 1] == "--multipv")
            lines = ParseNumber<int>(value).value_or(0);
        else if (args[i - 1] == "--rounds")
            rounds = ParseNumber<int>(value).value_or(0);
        else
            return CliBadInput("unknown argument " + args[i - 1]);
    }
    if (lines < 1 || lines > 10) return CliBadInput("--multipv takes 1..10");
    if (rounds < 1 || rounds > 10000) return CliBadInput("--rounds takes 1..10000");
    // 1. The engine, ready, on a middlegame position with the lines asked for.
    ChildProcess engine;
    if (!engine.Start({command})) return CliBadInput("cannot start " + command);
    if (AnswerMs(engine, "uci", "uciok") < 0) return CliBadInput(command + " does not answer uci");
    engine.WriteLine("setoption name OwnBook value false");
    engine.WriteLine("setoption name MultiPV value " + std::to_string(lines));
    engine.WriteLine(LatencyPosition);
    // 2. isready in the middle of one long search, at uneven moments.
    Figures ready;
    engine.WriteLine("go infinite");
    for (int r = 0; r < rounds; ++r) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10 + (r * 37) % 50));
        const double ms = AnswerMs(engine, "isready", "readyok");
        if (ms < 0) return CliBadInput(command + " does not answer isready while searching");
        ready.Add(ms);
    }
    if (AnswerMs(engine, "stop", "bestmove") < 0) return CliBadInput(command + " ignores stop");
    // 3. stop after searches of uneven lengths.
    Figures stop;
    for (int r = 0; r < rounds; ++r) {
        engine.WriteLine("go infinite");
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + (r * 53) % 150));
        const double ms = AnswerMs(engine, "stop", "bestmove");
        if (ms < 0) return CliBadInput(command + " ignores stop");
        stop.Add(ms);
    }
    engine.WriteLine("quit");
    engine.Stop(1000);
    std::printf("isready max %.1f mean %.2f stop max %.1f mean %.2f multipv %d rounds %d\n",
                ready.Max, ready.Sum / rounds, stop.Max, stop.Sum / rounds, lines, rounds);
    return 0;
}

CliRegistration LatencyRegistration(
    {"latency",
     "[--engine CMD] [--multipv N] [--rounds R]   how fast a UCI engine answers "
     "isready while it searches, and stop",
     LatencyCommand});

} // namespace

} // namespace velmor
