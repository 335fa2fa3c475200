// velmor-cli list end to end: the items of a library and of a position file, and bad input.
#include "gamefiles_helpers.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts velmor-cli as a child process, collects what it writes to standard output through a pipe,
// and compares that text and the exit status with what is expected. RunCli does the whole round
// from building the arguments to reaping the child, and hands back a CliRun. The program is found
// through VELMOR_BIN, and the input files through FixturePath.
extern char** environ;

namespace velmor {
namespace {

struct CliRun {
    std::string Output;
    // Stays -1 when the pipe or the spawn fails or a signal ends the program, so it cannot pass
    // for an expected exit status.
    int Status = -1;
};

// Runs velmor-cli with an argument list (no shell); standard error is dropped.
CliRun RunCli(std::vector<std::string> arguments) {
    const char* bin = std::getenv("VELMOR_BIN");
    const std::string program = std::string(bin ? bin : ".") + "/velmor-cli";
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, so the list must be complete, program
    // name included, before this loop and must stay unchanged until the spawn.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    CliRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its copy of the write end, or the reading loop would never see the
    // end of the output.
    close(out[1]);
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) run.Output.append(buffer, n);
        int status = 0;
        // Waiting comes after the pipe is drained; a child with more output than the pipe holds
        // would otherwise block while the parent waits for it.
        waitpid(pid, &status, 0);
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(out[0]);
    return run;
}

TEST(CliList, ItemsOfALibraryAndOfAPositionFile) {
    const CliRun library = RunCli({"list", FixturePath("library.pgn")});
    EXPECT_EQ(library.Status, 0);
    EXPECT_EQ(library.Output,
              "1. Club Championship at Leeds on 2024.03.17 round 4; Ames, Rita vs Brook, Sam 1-0\n"
              "2. Endgame study in 2023; ? vs ? *\n"
              "3. Blitz at Online in 2022.05; Cole vs Dane 1-0\n"
              "games 3\n");
    const CliRun positions = RunCli({"list", FixturePath("positions.fen")});
    EXPECT_EQ(positions.Status, 0);
    EXPECT_TRUE(positions.Output.starts_with("1. 4k3/8/8/8/8/8/8/4K3 b - - 0 30\n"));
    EXPECT_TRUE(positions.Output.ends_with("\ngames 3\n"));
}

TEST(CliList, BadInputExitsWithTwo) {
    // In turn: no file, a file that does not exist, one argument too many, and a path that goes
    // below a regular file.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"list"},
          {"list", FixturePath("missing.pgn")},
          {"list", FixturePath("library.pgn"), "extra"},
          {"list", FixturePath("annotated.pgn") + "/x"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.Status, 2) << arguments.back();
        EXPECT_EQ(run.Output, "") << arguments.back();
    }
}

} // namespace
} // namespace velmor
