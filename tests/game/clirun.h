// Runs velmor-cli from the build's program folder with an argument list (no shell), for the
// tests of its commands end to end.
#pragma once

#include "testfiles.h"

#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velmor {

struct CliRun {
    std::string Output;
    // Standard error: the message boxes of a run without windows.
    std::string Errors;
    int Status = -1;
};

// Runs velmor-cli with an argument list and gives its standard output, its standard error
// (through a file, so that a flood of messages cannot stall the pipe) and exit status.
inline CliRun RunCli(const std::vector<std::string>& arguments) {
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
    char errorsPath[] = "/tmp/velmor-cli-errors-XXXXXX";
    const int errorsFile = mkstemp(errorsPath);
    if (errorsFile >= 0) posix_spawn_file_actions_adddup2(&actions, errorsFile, 2);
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
    if (errorsFile >= 0) {
        lseek(errorsFile, 0, SEEK_SET);
        for (ssize_t n; (n = read(errorsFile, buffer, sizeof buffer)) > 0;)
            run.Errors.append(buffer, static_cast<size_t>(n));
        close(errorsFile);
        unlink(errorsPath);
    }
    return run;
}

// The last line of a command's output, where its result stands.
inline std::string LastLine(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t cut = text.find_last_of('\n');
    return cut == std::string::npos ? text : text.substr(cut + 1);
}

} // namespace velmor
