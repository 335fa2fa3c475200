// velmor-cli play end to end: the printed move lines, the errors and the FEN line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace velmor {
namespace {

// Status starts at -1, which no exit code equals, so a run that never started cannot pass for one
// that ended normally.
struct CliRun {
    std::string Output;
    int Status = -1;
};

// The command goes through the shell, so quotes in the arguments keep a FEN with spaces together.
// Standard error is thrown away and Output holds standard output alone. VELMOR_BIN names the
// program's folder; when it is unset the current folder is used.
CliRun RunPlay(const std::string& arguments) {
    const char* bin = std::getenv("VELMOR_BIN");
    const std::string command =
        std::string(bin ? bin : ".") + "/velmor-cli play " + arguments + " 2>/dev/null";
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.Output.append(buffer, n);
    const int status = pclose(pipe);
    // A program ended by a signal has no exit code, so it is reported as -1.
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CliPlay, PrintsTheMovesAndThePosition) {
    struct PlayCase {
        const char* Arguments;
        const char* Expected;
    };
    // A word that cannot be played, a result or a draw ends the reading: in "e4 zz e5" the e5 is
    // never played. The position reached so far is still printed and the exit status stays 0.
    const PlayCase cases[] = {
        {"e4 e5 Nf3 Nc6 Bb5 a6 Bxc6 dxc6 O-O",
         "e4\ne5\nNf3\nNc6\nBb5\na6\nBxc6\ndxc6\nO-O\n"
         "r1bqkbnr/1pp2ppp/p1p5/4p3/4P3/5N2/PPPP1PPP/RNBQ1RK1 b kq - 1 5\n"},
        {"--notation 1 P-K4 P-K4 N-KB3",
         "e2-e4\ne7-e5\nNg1-f3\nrnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2\n"},
        {"f3 e5 g4 Qh4",
         "f3\ne5\ng4\nQh4#\nrnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3\n"},
        {"--notation 2 f3 e5 g4 Qh4",
         "f2f3\ne7e5\ng2g4\nd8h4*\n"
         "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3\n"},
        {"e4 zz e5",
         "e4\nerror 1014 zz\nrnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n"},
        {"e4 1-0 e5", "e4\n1-0\nrnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n"},
        {"--notation 1 e4 draw",
         "e2-e4\nDraw\nrnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1\n"},
        // Custom letters for the moves; the FEN keeps the standard ones.
        {"--letters WBKQRBSP --notation 1 Sf3 e5 Nc3",
         "Sg1-f3\ne7-e5\nerror 1014 Nc3\n"
         "rnbqkbnr/pppp1ppp/8/4p3/8/5N2/PPPPPPPP/RNBQKB1R w KQkq e6 0 2\n"},
        {"--fen '4k3/1P6/8/8/8/8/8/4K3 w - - 0 60' b8=N b8", "b8=N\nerror 1014 b8\n"
                                                             "1N2k3/8/8/8/8/8/8/4K3 b - - 0 60\n"},
    };
    for (const PlayCase& c : cases) {
        const CliRun run = RunPlay(c.Arguments);
        EXPECT_EQ(run.Status, 0) << c.Arguments;
        EXPECT_EQ(run.Output, c.Expected) << c.Arguments;
    }
}

// Faulty options, unlike an unreadable move, end with status 2 and print nothing on standard
// output. The cases include a missing value, too few letters, a digit among the letters and a
// board without kings.
TEST(CliPlay, RejectsBadArguments) {
    for (const char* arguments :
         {"--notation 7 e4", "--notation x e4", "--letters WB e4", "--letters WBKQRB1P e4", "--fen",
          "--colour 1 e4", "--fen '8/8/8/8/8/8/8/8 w - - 0 1' e4"}) {
        const CliRun run = RunPlay(arguments);
        EXPECT_EQ(run.Status, 2) << arguments;
        EXPECT_EQ(run.Output, "") << arguments;
    }
}

} // namespace
} // namespace velmor
