// Starting and speaking to a child process over pipes with posix_spawn.
#include "platform/childprocess.h"

#include "platform/ticks.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmor {

namespace {

constexpr std::size_t MaxLineBytes = std::size_t{1} << 20;
// What is taken in from a child that has ended; processes it started may have written to the
// pipe until they were killed, and that must not be read for ever.
constexpr std::size_t MaxDrainBytes = std::size_t{16} << 20;
// Without a pidfd, how often a waiting read asks whether the child has ended.
constexpr int EndCheckMs = 20;

// The process groups of the children running now, for a signal that ends this program to end
// them too; a slot holds 0 when it is free.
constexpr std::size_t MaxLiveGroups = 256;
std::atomic<pid_t> LiveGroups[MaxLiveGroups];

void RegisterGroup(pid_t group) {
    for (std::atomic<pid_t>& slot : LiveGroups) {
        pid_t free = 0;
        if (slot.compare_exchange_strong(free, group)) return;
    }
}

void UnregisterGroup(pid_t group) {
    for (std::atomic<pid_t>& slot : LiveGroups) {
        pid_t held = group;
        if (slot.compare_exchange_strong(held, 0)) return;
    }
}

// A child runs before its group is registered: a signal that came in between would end this
// program and leave the child's group running. While a start is under way the signal waits,
// and the start that registers last ends the groups and raises it.
std::atomic<int> StartsUnderWay{0};
std::atomic<int> HeldSignal{0};

void EndGroupsAndRaise(int signal) {
    for (std::atomic<pid_t>& slot : LiveGroups) {
        const pid_t group = slot.load();
        if (group > 0) kill(-group, SIGKILL);
    }
    raise(signal);
}

// Only async-signal-safe calls; the handler was reset to the default on entry, so the
// signal raised again ends this program once the handler returns. The signal is noted before
// the starts are counted, so that a start finishing at the same moment still sees it.
extern "C" void EndGroupsAndDie(int signal) {
    const int saved = errno;
    HeldSignal.store(signal);
    if (StartsUnderWay.load() == 0) EndGroupsAndRaise(signal);
    errno = saved;
}

void BeginStart() {
    StartsUnderWay.fetch_add(1);
}

void EndStart() {
    if (StartsUnderWay.fetch_sub(1) == 1) {
        const int signal = HeldSignal.load();
        if (signal != 0) EndGroupsAndRaise(signal);
    }
}

void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

} // namespace

void EndChildrenOnSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = EndGroupsAndDie;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

ChildProcess::~ChildProcess() {
    Stop(0);
}

bool ChildProcess::Start(const std::vector<std::string>& args,
                         const std::vector<std::string>& environment,
                         const std::string& workingFolder) {
    if (Running() || args.empty()) return false;
    // 1. Three pipes, whose child ends become its 0, 1 and 2; every other descriptor is
    //    closed in the child, so nothing it starts can hold one of ours open.
    int ends[3][2] = {{-1, -1}, {-1, -1}, {-1, -1}};
    auto closePipes = [&ends] {
        for (auto& pair : ends)
            for (int& fd : pair) CloseFd(fd);
    };
    for (auto& pair : ends)
        if (pipe2(pair, O_CLOEXEC) != 0) {
            closePipes();
            return false;
        }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0][0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1][1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[2][1], STDERR_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    // 2. A process group of its own, led by the child, so that ending it ends whatever it
    //    started; no signal blocked, and a broken pipe ends it as it would anywhere.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigset_t defaultSignals;
    sigemptyset(&noSignals);
    sigemptyset(&defaultSignals);
    sigaddset(&defaultSignals, SIGPIPE);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                              POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &defaultSignals);
    // 3. The argument list and the environment.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view entry(*e);
        bool replaced = false;
        for (const std::string& added : environment) {
            std::size_t eq = added.find('=');
            if (eq != std::string::npos && entry.starts_with(added.substr(0, eq + 1)))
                replaced = true;
        }
        if (!replaced) env.emplace_back(entry);
    }
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    // 4. The child.
    pid_t pid = -1;
    BeginStart();
    int failed = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    CloseFd(ends[0][0]);
    CloseFd(ends[1][1]);
    CloseFd(ends[2][1]);
    if (failed != 0) {
        closePipes();
        EndStart();
        return false;
    }
    Pid = pid;
    RegisterGroup(pid);
    EndStart();
    Input = ends[0][1];
    Output = ends[1][0];
    Errors = ends[2][0];
    fcntl(Output, F_SETFL, fcntl(Output, F_GETFL) | O_NONBLOCK);
    fcntl(Errors, F_SETFL, fcntl(Errors, F_GETFL) | O_NONBLOCK);
    PidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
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
        ssize_t put = write(Input, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(put);
    }
    if (!ok) {
        timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return ok;
}

bool ChildProcess::ReadLine(std::string& line, int timeoutMs) {
    const int64_t deadline = MonotonicMs() + timeoutMs;
    for (;;) {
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
        // 1. Wait for output, error text or the child's end.
        pollfd waits[3];
        nfds_t count = 0;
        waits[count++] = {Output, POLLIN, 0};
        if (Errors >= 0) waits[count++] = {Errors, POLLIN, 0};
        if (PidFd >= 0) waits[count++] = {PidFd, POLLIN, 0};
        const int64_t wait = PidFd >= 0 ? left : std::min<int64_t>(left, EndCheckMs);
        int ready = poll(waits, count, static_cast<int>(wait));
        if (ready < 0 && errno != EINTR) return false;
        PassOnErrors();
        // 2. A child that has ended says no more, whoever still holds its output.
        if (Ended()) {
            EndGroup();
            continue;
        }
        // 3. What it wrote; the end of its output is the end of the conversation.
        if (!Drain(Output, Pending)) CloseFd(Output);
    }
}

bool ChildProcess::Ended() const {
    if (Pid <= 0) return true;
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(Pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == Pid;
}

bool ChildProcess::Drain(int fd, std::string& into) {
    const std::size_t limit = into.size() + MaxDrainBytes;
    char chunk[4096];
    while (into.size() < limit) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got > 0) {
            into.append(chunk, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
}

void ChildProcess::PassOnErrors() {
    if (Errors < 0) return;
    std::string text;
    const bool open = Drain(Errors, text);
    WriteAll(STDERR_FILENO, text);
    if (!open) CloseFd(Errors);
}

void ChildProcess::EndGroup() {
    // The child is not reaped yet, so its process id still names its group alone.
    if (Pid > 0) kill(-Pid, SIGKILL);
    PassOnErrors();
    CloseFd(Errors);
    if (Output >= 0) Drain(Output, Pending);
    CloseFd(Output);
}

void ChildProcess::Stop(int graceMs) {
    CloseFd(Input);
    if (Pid > 0) {
        // 1. Time to end by itself.
        const int64_t deadline = MonotonicMs() + graceMs;
        while (!Ended()) {
            const int64_t left = deadline - MonotonicMs();
            if (left <= 0) break;
            if (PidFd >= 0) {
                pollfd end{PidFd, POLLIN, 0};
                poll(&end, 1, static_cast<int>(left));
            } else {
                usleep(5000);
            }
        }
        // 2. Whatever is left of its group goes, the child with it, before it is reaped.
        EndGroup();
        UnregisterGroup(Pid);
        int status = 0;
        while (waitpid(Pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    Pid = -1;
    CloseFd(Output);
    CloseFd(Errors);
    CloseFd(PidFd);
    Pending.clear();
}

} // namespace velmor
