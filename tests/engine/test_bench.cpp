// The bench's node count is the search's signature: velmor-cli bench at a low depth, with the
// command's own fixed positions, seed and settings, must count exactly these nodes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velmor::test {
namespace {

// Runs velmor-cli from the build's program folder with an argument list; its standard output.
std::string RunCli(std::initializer_list<const char*> arguments, int& status) {
    const char* folder = std::getenv("VELMOR_BIN");
    const std::string program = std::string(folder ? folder : ".") + "/velmor-cli";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const char* argument : arguments) argv.push_back(const_cast<char*>(argument));
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[512];
    for (ssize_t n; spawned == 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    status = -1;
    if (spawned == 0 && waitpid(child, &status, 0) == child)
        status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

TEST(Bench, NodeCountIsTheSearchSignature) {
    int status = -1;
    const std::string output = RunCli({"bench", "--depth", "3"}, status);
    ASSERT_EQ(status, 0) << "velmor-cli did not run from the program folder";
    EXPECT_EQ(output.rfind("nodes 306982 ms ", 0), 0u) << output;
}

// The strong search has a signature of its own; the table starts empty for the run.
TEST(Bench, StrongSearchNodeCountIsItsSignature) {
    int status = -1;
    const std::string output = RunCli({"bench", "--strong", "--depth", "6"}, status);
    ASSERT_EQ(status, 0) << "velmor-cli did not run from the program folder";
    EXPECT_EQ(output.rfind("nodes 316461 ms ", 0), 0u) << output;
}

} // namespace
} // namespace velmor::test
