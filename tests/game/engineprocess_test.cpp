// Another program's engine as a process: it holds nothing of ours but its three pipes, it
// leads a process group of its own, and when it crashes everything it started ends with it,
// the crash is told at once, and a match run into a pipe comes to its end; an interrupted
// match takes its engines with it.
#include "modelfixture.h"

#include "game/uciplayer.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmor {

namespace {

std::vector<std::string> LogLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The words after `prefix` on each line of the log that starts with it.
std::vector<std::string> Logged(const std::string& path, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : LogLines(path))
        if (line.starts_with(prefix + " ")) found.push_back(line.substr(prefix.size() + 1));
    return found;
}

// The state letter of a process (R, S, Z, ...); 0 when there is no such process.
char ProcessState(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return 0;
    const size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() ? text[close + 2] : 0;
}

// The processes of a group that still run (a zombie waits only for its reaper).
std::vector<pid_t> LiveMembers(pid_t group) {
    std::vector<pid_t> members;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) return members;
    while (const dirent* entry = readdir(proc)) {
        const pid_t pid = std::atoi(entry->d_name);
        if (pid <= 0) continue;
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string text;
        if (!std::getline(stat, text)) continue;
        const size_t close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(text.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        pid_t pgrp = 0;
        fields >> state >> parent >> pgrp;
        if (pgrp == group && state != 'Z' && state != 'X') members.push_back(pid);
    }
    closedir(proc);
    return members;
}

bool Gone(pid_t pid) {
    const char state = ProcessState(pid);
    return state == 0 || state == 'Z' || state == 'X';
}

// A killed process takes a moment to be torn down.
template <typename Condition> bool Soon(Condition condition) {
    for (int i = 0; i < 200 && !condition(); ++i) usleep(10000);
    return condition();
}

// Ends the helpers a failed test would leave behind.
void KillHelpers(const std::string& log) {
    for (const std::string& helper : Logged(log, "helper")) kill(std::stoi(helper), SIGKILL);
}

class EngineProcessTest : public ModelTest {
protected:
    void TearDown() override {
        KillHelpers(log);
        std::remove(log.c_str());
    }
    TUciEngineSetup EngineSetup(const std::string& mode) {
        TUciEngineSetup setup;
        setup.Command = {FAKE_UCI_ENGINE, mode, log};
        setup.HandshakeMs = 400;
        setup.GraceMs = 300;
        return setup;
    }

    std::string log = testing::TempDir() + "velmor-engine-process-" + std::to_string(getpid());
};

TEST_F(EngineProcessTest, TheEngineHoldsOnlyItsThreePipes) {
    // A descriptor this program holds without close-on-exec, as one inherited would be.
    const int stray = open("/dev/null", O_RDONLY);
    ASSERT_GE(stray, 0);
    TUciPlayer player(EngineSetup("play"));
    ASSERT_TRUE(player.Prepare());
    close(stray);
    std::map<int, std::string> descriptors;
    const std::vector<std::string> listed = Logged(log, "fds");
    ASSERT_EQ(listed.size(), 1u);
    std::istringstream words(listed[0]);
    for (std::string word; words >> word;)
        descriptors[std::stoi(word)] = word.substr(word.find('=') + 1);
    ASSERT_EQ(descriptors.size(), 3u) << listed[0];
    for (const auto& [fd, target] : descriptors)
        EXPECT_TRUE(target.starts_with("pipe:")) << fd << "=" << target;
    // Its standard error is a pipe of its own, not this program's.
    char ours[256] = {};
    ASSERT_GT(readlink("/proc/self/fd/2", ours, sizeof ours - 1), 0);
    EXPECT_NE(descriptors[2], ours);
}

TEST_F(EngineProcessTest, ACrashTakesTheEnginesHelpersWithItAndIsToldAtOnce) {
    model.SetPlayer(Black, std::make_shared<TUciPlayer>(EngineSetup("forkcrash:2")));
    ASSERT_TRUE(model.SetGamePlay(plPlayWhite));
    Enter("e4");
    ASSERT_TRUE(IdleUntil([&] { return model.Record().EndPly >= 2 || !heard.Errors.empty(); }));
    ASSERT_TRUE(heard.Errors.empty());
    const std::vector<std::string> lines = LogLines(log);
    ASSERT_FALSE(lines.empty());
    const pid_t engine = std::stoi(lines[0]);
    const std::vector<std::string> helpers = Logged(log, "helper");
    ASSERT_EQ(helpers.size(), 3u);
    EXPECT_EQ(Logged(log, "group"), std::vector<std::string>{std::to_string(engine)})
        << "the engine leads a group of its own";

    Enter("d4");
    ASSERT_TRUE(IdleUntil([&] { return !heard.Errors.empty(); }));
    // It ended: not an engine that ran out of time.
    EXPECT_EQ(heard.Errors, std::vector<int>{pfEnded});
    for (const std::string& helper : helpers)
        EXPECT_TRUE(Soon([&] { return Gone(std::stoi(helper)); })) << "helper " << helper;
    EXPECT_TRUE(Soon([&] { return LiveMembers(engine).empty(); }));
    EXPECT_TRUE(Gone(engine));
}

// velmor-cli with its standard output and error on one pipe, as `velmor-cli ... 2>&1 | tail`
// runs it: all it wrote, once the pipe has ended, or what came before the wait gave up.
struct PipedRun {
    std::string Output;
    bool Ended = false;
};

PipedRun RunCliIntoPipe(const std::vector<std::string>& arguments, int waitMs) {
    const char* bin = std::getenv("VELMOR_BIN");
    const std::string program = std::string(bin ? bin : ".") + "/velmor-cli";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    PipedRun run;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    for (int waited = 0; spawned == 0 && !run.Ended && waited < waitMs; waited += 100) {
        pollfd wait{ends[0], POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(ends[0], buffer, sizeof buffer);
        if (n > 0)
            run.Output.append(buffer, static_cast<size_t>(n));
        else
            run.Ended = true;
    }
    close(ends[0]);
    if (spawned == 0) waitpid(pid, nullptr, 0);
    return run;
}

TEST_F(EngineProcessTest, AMatchWithACrashingEngineEndsItsPipe) {
    const PipedRun run = RunCliIntoPipe({"match", "--engine1", "builtin", "--engine2",
                                         std::string(FAKE_UCI_ENGINE) + " forkcrash:2 " + log,
                                         "--games", "1", "--tc", "5+0"},
                                        30000);
    EXPECT_TRUE(run.Ended) << "what the engine started still holds the pipe:\n" << run.Output;
    EXPECT_NE(run.Output.find("engine ended"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find("score 1-0-0"), std::string::npos) << run.Output;
}

TEST_F(EngineProcessTest, AnInterruptedMatchEndsItsEngines) {
    // An engine that would play on for long, with helpers of its own.
    const char* bin = std::getenv("VELMOR_BIN");
    const std::string program = std::string(bin ? bin : ".") + "/velmor-cli";
    const std::string engine = std::string(FAKE_UCI_ENGINE) + " forkcrash:100000 " + log;
    const char* argv[] = {program.c_str(), "match",        "--engine1", "builtin",
                          "--engine2",     engine.c_str(), "--games",   "1",
                          "--tc",          "600+0",        nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t cli = 0;
    ASSERT_EQ(
        posix_spawn(&cli, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ),
        0);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_TRUE(Soon([&] { return Logged(log, "helper").size() == 3; }));
    const pid_t enginePid = std::stoi(LogLines(log)[0]);

    // Ctrl-C reaches the command, not the engine's group.
    ASSERT_EQ(kill(cli, SIGINT), 0);
    int status = 0;
    ASSERT_EQ(waitpid(cli, &status, 0), cli);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "it ends as interrupted";
    EXPECT_TRUE(Soon([&] { return Gone(enginePid); }));
    for (const std::string& helper : Logged(log, "helper"))
        EXPECT_TRUE(Soon([&] { return Gone(std::stoi(helper)); })) << "helper " << helper;
}

} // namespace

} // namespace velmor
