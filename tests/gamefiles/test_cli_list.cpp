// velmor-cli list end to end: the items of a library and of a position file, and bad input.
#include "gamefiles_helpers.h"

#include <gtest/gtest.h>

#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs velmor-cli as a child process, catches its standard output in a pipe, and compares the text
// and the exit status with what the list command should give. RunCli does all the process work and
// hands back a CliRun, so the tests look only at results. VELMOR_BIN names the folder of the
// program, and the current folder serves when it is unset.
extern char** environ;

namespace velmor {
namespace {

struct CliRun {
    std::string Output;
    // Stays -1 when the pipe or the spawn fails, a value no normal exit can give.
    int Status = -1;
};

// Runs velmor-cli with an argument list (no shell); standard error is dropped.
CliRun RunCli(std::vector<std::string> arguments) {
    const char* bin = std::getenv("VELMOR_BIN");
    const std::string program = std::string(bin ? bin : ".") + "/velmor-cli";
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    // The pointers reach into the strings of arguments, so the program name had to be inserted
    // before this and the vector must not change until the spawn.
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
    // The read below sees the end only when no write end is left open; with the parent's own still
    // open it would wait forever.
    close(out[1]);
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) run.Output.append(buffer, n);
        int status = 0;
        waitpid(pid, &status, 0);
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(out[0]);
    return run;
}

TEST(CliList, RowsOfALibraryAndItemsOfAPositionFile) {
    // A missing tag leaves its cell empty; the moves are counted from the move text, a game
    // that starts with Black to move included.
    const CliRun library = RunCli({"list", FixturePath("library.pgn")});
    EXPECT_EQ(library.Status, 0);
    EXPECT_EQ(library.Output,
              "1\tAmes, Rita\tBrook, Sam\t1-0\t2024.03.17\tClub Championship\tC84\t11\n"
              "2\t?\t?\t*\t2023.??.??\tEndgame study\t\t3\n"
              "3\tCole\tDane\t1-0\t2022.05.??\tBlitz\t\t4\n"
              "games 3\n");
    const CliRun positions = RunCli({"list", FixturePath("positions.fen")});
    EXPECT_EQ(positions.Status, 0);
    EXPECT_TRUE(positions.Output.starts_with("1. 4k3/8/8/8/8/8/8/4K3 b - - 0 30\n"));
    EXPECT_TRUE(positions.Output.ends_with("\ngames 3\n"));
}

TEST(CliList, TheFilterMatchesPlayerEventYearEcoOrResultWithoutCase) {
    // The star is matched as the result of game 2 and not as a wildcard, which would list all
    // three. Leeds matches nothing, which is still status 0 with a count of 0.
    const struct {
        const char* Filter;
        const char* Numbers;
    } cases[] = {
        {"brook", "1"}, {"COLE", "3"},  {"study", "2"}, {"2022", "3"},
        {"c84", "1"},   {"1-0", "1 3"}, {"*", "2"},     {"Leeds", ""},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({"list", FixturePath("library.pgn"), "--filter", c.Filter});
        EXPECT_EQ(run.Status, 0) << c.Filter;
        std::string numbers;
        size_t count = 0;
        std::istringstream lines(run.Output);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("games ")) {
                EXPECT_EQ(line, "games " + std::to_string(count)) << c.Filter;
                continue;
            }
            if (!numbers.empty()) numbers += ' ';
            numbers += line.substr(0, line.find('\t'));
            ++count;
        }
        EXPECT_EQ(numbers, c.Numbers) << c.Filter;
        // The check in the loop is skipped when no count line comes at all; this one demands it,
        // and as the last line.
        EXPECT_TRUE(run.Output.ends_with("games " + std::to_string(count) + "\n")) << c.Filter;
    }
}

TEST(CliList, BadInputExitsWithTwo) {
    // The last case uses a file as if it were a folder, so the path cannot be opened.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"list"},
          {"list", FixturePath("missing.pgn")},
          {"list", FixturePath("library.pgn"), "extra"},
          {"list", FixturePath("library.pgn"), "--filter"},
          {"list", FixturePath("annotated.pgn") + "/x"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.Status, 2) << arguments.back();
        EXPECT_EQ(run.Output, "") << arguments.back();
    }
}

} // namespace
} // namespace velmor
