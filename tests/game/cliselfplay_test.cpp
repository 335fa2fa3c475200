// velmor-cli selfplay end to end: every game it prints is a legal game that ends by the
// rules, and the totals add up. The games are replayed through velmor-cli play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velmor {
namespace {

struct CliRun {
    std::string Output;
    int Status = -1;
};

// Runs velmor-cli with an argument list and gives its standard output and exit status.
CliRun RunCli(const std::vector<std::string>& arguments) {
    const char* bin = std::getenv("VELMOR_BIN");
    const std::string program = std::string(bin ? bin : ".") + "/velmor-cli";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    CliRun run;
    if (pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.Output.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.Status = WEXITSTATUS(status);
    return run;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(CliSelfPlay, PlaysLegalGamesToTheirEnd) {
    const CliRun run = RunCli({"selfplay", "--games", "3", "--seed", "11"});
    ASSERT_EQ(run.Status, 0);
    const std::string& output = run.Output;
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << output;

    std::map<std::string, int> results;
    int plies = 0;
    for (size_t g = 0; g < 3; ++g) {
        std::vector<std::string> words = Words(lines[g]);
        ASSERT_GE(words.size(), 2u) << lines[g];
        const std::string result = words.back();
        words.pop_back();
        ASSERT_TRUE(result == "1-0" || result == "0-1" || result == "1/2-1/2") << lines[g];
        ++results[result];
        std::vector<std::string> moves{"play"};
        for (const std::string& w : words)
            if (w.back() != '.') moves.push_back(w);
        plies += static_cast<int>(moves.size()) - 1;
        // A mate decides the game for the side that gave it.
        const std::string& last = moves.back();
        if (last.back() == '#') {
            EXPECT_EQ(result, moves.size() % 2 == 0 ? "1-0" : "0-1");
        }

        // Replayed, every move is read and played again exactly as printed.
        const std::vector<std::string> replay = [&] {
            std::vector<std::string> printed;
            std::istringstream out(RunCli(moves).Output);
            for (std::string line; std::getline(out, line);) printed.push_back(line);
            return printed;
        }();
        ASSERT_EQ(replay.size(), moves.size()) << lines[g];
        for (size_t i = 1; i < moves.size(); ++i) EXPECT_EQ(replay[i - 1], moves[i]) << lines[g];
    }
    EXPECT_EQ(lines[3], "games 3 plies " + std::to_string(plies) + " results " +
                            std::to_string(results["1-0"]) + "-" +
                            std::to_string(results["1/2-1/2"]) + "-" +
                            std::to_string(results["0-1"]));
}

TEST(CliSelfPlay, RejectsBadArguments) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"selfplay", "--games", "0"},
                                               {"selfplay", "--ticks", "-1"},
                                               {"selfplay", "--seed"},
                                               {"selfplay", "--colour", "1"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.Status, 2) << arguments[1];
        EXPECT_EQ(run.Output, "") << arguments[1];
    }
}

} // namespace
} // namespace velmor
