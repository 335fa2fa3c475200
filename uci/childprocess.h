// Another program as a child process with its standard input and output on pipes, started
// from an argument list (never through a shell), spoken to line by line.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace velmor {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts args[0] (looked up on PATH when it has no slash) with the arguments after it;
    // environment entries NAME=VALUE are added to or replace the inherited ones. Its
    // standard error is inherited. A working folder, when given, is the child's current
    // folder (a relative program path is then found from there). False when it could not be
    // started.
    bool Start(const std::vector<std::string>& args,
               const std::vector<std::string>& environment = {},
               const std::string& workingFolder = {});
    bool Running() const { return Pid > 0; }
    // False when the child no longer reads.
    bool WriteLine(std::string_view line);
    // The next line from the child, without its line end (a line of a megabyte or more comes
    // in pieces of that size); false when none came within timeoutMs or the child closed its
    // output.
    bool ReadLine(std::string& line, int timeoutMs);
    // The child closed its output: it ended, or will never say anything again.
    bool OutputClosed() const { return Output < 0; }
    // Closes the child's input, gives it graceMs to end, then kills it, and reaps it.
    void Stop(int graceMs = 1000);

private:
    pid_t Pid = -1;
    int Input = -1;
    int Output = -1;
    std::string Pending;
};

} // namespace velmor
