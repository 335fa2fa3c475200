// Another program as a child process with its standard input, output and error on pipes,
// started from an argument list (never through a shell), spoken to line by line. The child
// leads a process group of its own, and whatever it starts goes with it when it ends.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace velmor {

// Makes an interrupt, a terminate, a hang-up or a quit signal end the process groups of the
// children running at that moment before it ends this program as it would have: they lead
// groups of their own, which the terminal's signals no longer reach. A signal this program
// ignores stays ignored.
void EndChildrenOnSignals();

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts args[0] (looked up on PATH when it has no slash) with the arguments after it;
    // environment entries NAME=VALUE are added to or replace the inherited ones. The child
    // holds no descriptor of ours but its three pipes; what it writes to its standard error
    // is passed on to ours. A working folder, when given, is the child's current folder (a
    // relative program path is then found from there). False when it could not be started.
    bool Start(const std::vector<std::string>& args,
               const std::vector<std::string>& environment = {},
               const std::string& workingFolder = {});
    bool Running() const { return Pid > 0; }
    // False when the child no longer reads.
    bool WriteLine(std::string_view line);
    // The next line from the child, without its line end (a line of a megabyte or more comes
    // in pieces of that size); false when none came within timeoutMs or the child closed its
    // output. When the child ends, its process group is killed and its output counts as
    // closed once what it wrote before is read, even if processes it started held it open.
    bool ReadLine(std::string& line, int timeoutMs);
    // The child closed its output: it ended, or will never say anything again.
    bool OutputClosed() const { return Output < 0; }
    // Closes the child's input, gives it graceMs to end, then kills its process group, and
    // reaps it.
    void Stop(int graceMs = 1000);

private:
    // Whether the child has ended; it is left unreaped, so its process group id stays its own.
    bool Ended() const;
    // Kills the child's process group and takes in what is left in its output and error.
    void EndGroup();
    // Reads what the pipe holds without waiting; false at its end.
    bool Drain(int fd, std::string& into);
    void PassOnErrors();

    pid_t Pid = -1;
    int Input = -1;
    int Output = -1;
    int Errors = -1;
    // Readable once the child has ended; -1 where the system has none, and then the child is
    // asked after at every wait.
    int PidFd = -1;
    std::string Pending;
};

} // namespace velmor
