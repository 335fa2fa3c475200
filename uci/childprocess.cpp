// Starting and speaking to a child process over pipes with posix_spawn.
#include "uci/childprocess.h"

#include "platform/ticks.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs another program with pipes on its standard input and output and exchanges text lines with
// it. Start sets Pid, Input and Output together; WriteLine sends through Input, while ReadLine
// gathers raw bytes in Pending and cuts lines from them. Running looks at Pid alone, so a child
// that exited by itself still counts as running until Stop reaps it, and Start refuses until then.
// Stop returns every field to its idle value, after which Start may be used again.
extern char** environ;

namespace velmor {

namespace {

// 1048576 bytes. ReadLine tests this before each read of at most 4096 bytes, so Pending can pass
// it by less than one chunk.
constexpr std::size_t MaxLineBytes = std::size_t{1} << 20;

} // namespace

ChildProcess::~ChildProcess() {
    // With no grace, a child still alive at the first check is killed at once.
    Stop(0);
}

bool ChildProcess::Start(const std::vector<std::string>& args,
                         const std::vector<std::string>& environment,
                         const std::string& workingFolder) {
    if (Running() || args.empty()) return false;
    // 1. The pipes, closed in the child after they are duplicated onto 0 and 1.
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the parent's ends out of the child; holding the write end of its own
    // input, it would never see end of file when Stop closes Input. The duplicates on 0 and 1
    // don't inherit the flag.
    if (pipe2(toChild, O_CLOEXEC) != 0) return false;
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    // 2. The argument list and the environment.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view entry(*e);
        bool replaced = false;
        // The compared prefix includes the '=', so "PATH=/x" replaces "PATH=/bin" but leaves
        // "PATHEXT=y" alone.
        for (const std::string& added : environment) {
            std::size_t eq = added.find('=');
            if (eq != std::string::npos && entry.starts_with(added.substr(0, eq + 1)))
                replaced = true;
        }
        if (!replaced) env.emplace_back(entry);
    }
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    // Pointers are taken once env is complete, since a later insertion could move the strings.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // 3. The child.
    pid_t pid = -1;
    int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends must go here too: while the parent held fromChild[1], ReadLine would never
    // meet end of file.
    close(toChild[0]);
    close(fromChild[1]);
    if (failed != 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return false;
    }
    Pid = pid;
    Input = toChild[1];
    Output = fromChild[0];
    Pending.clear();
    return true;
}

bool ChildProcess::WriteLine(std::string_view line) {
    if (Input < 0) return false;
    std::string text(line);
    text += '\n';
    // A child that has gone must not end this program with SIGPIPE: the signal is blocked
    // for the write and a pending one taken away before it is unblocked.
    sigset_t pipeSignal;
    sigset_t before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        // A pipe may accept part of the text, so the loop carries on from done.
        ssize_t put = write(Input, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(put);
    }
    if (!ok) {
        // The zero timeout keeps this from blocking when the write failed without raising SIGPIPE.
        timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return ok;
}

bool ChildProcess::ReadLine(std::string& line, int timeoutMs) {
    // Fixed once, so interrupted polls and partial lines don't extend the wait.
    const int64_t deadline = MonotonicMs() + timeoutMs;
    for (;;) {
        // Buffered text comes first, so complete lines are still delivered after the output closed
        // or with a timeout of 0.
        std::size_t end = Pending.find('\n');
        // A child that never ends its line must not fill the memory: a line this long is
        // given as it stands.
        if (end == std::string::npos && Pending.size() >= MaxLineBytes) {
            line.assign(Pending, 0, MaxLineBytes);
            Pending.erase(0, MaxLineBytes);
            return true;
        }
        if (end != std::string::npos) {
            line.assign(Pending, 0, end);
            Pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        if (Output < 0) return false;
        int64_t left = deadline - MonotonicMs();
        if (left <= 0) return false;
        pollfd p{Output, POLLIN, 0};
        int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        char chunk[4096];
        ssize_t got = read(Output, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            close(Output);
            Output = -1;
            continue;
        }
        Pending.append(chunk, static_cast<std::size_t>(got));
    }
}

void ChildProcess::Stop(int graceMs) {
    // End of file on its input is the child's cue to finish.
    if (Input >= 0) close(Input);
    Input = -1;
    if (Pid > 0) {
        int status = 0;
        const int64_t deadline = MonotonicMs() + graceMs;
        // Zero means still running; the child's pid means it has been reaped, and an error also
        // ends the loop.
        while (waitpid(Pid, &status, WNOHANG) == 0) {
            if (MonotonicMs() >= deadline) {
                kill(Pid, SIGKILL);
                // SIGKILL can't be caught, so this blocking wait collects the child and leaves no
                // zombie.
                waitpid(Pid, &status, 0);
                break;
            }
            usleep(5000);
        }
    }
    Pid = -1;
    if (Output >= 0) close(Output);
    Output = -1;
    Pending.clear();
}

} // namespace velmor
