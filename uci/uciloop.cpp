// The protocol loop over two file descriptors: a line reader with poll(), a writer that
// writes whole lines, and the session between them.
#include "uci/uciloop.h"

#include "uci/ucicommand.h"
#include "uci/ucisession.h"

#include <cerrno>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace velmor {

namespace {

// The longest slice between two looks at the input.
constexpr int SliceMs = 1;
// A line longer than this (some 40000 moves) is dropped whole instead of growing the buffer.
constexpr std::size_t MaxLineBytes = 256 * 1024;

class LineReader {
public:
    explicit LineReader(int fd) : Fd(fd) {}

    // Waits up to timeoutMs (-1: for ever) for input and takes what has come.
    void Wait(int timeoutMs) {
        pollfd p{Fd, POLLIN, 0};
        int ready = poll(&p, 1, timeoutMs);
        if (ready < 0) {
            if (errno != EINTR) Ended = true;
            return;
        }
        if (ready == 0) return;
        char chunk[16384];
        ssize_t got = read(Fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno != EINTR && errno != EAGAIN) Ended = true;
        } else if (got == 0) {
            Ended = true;
        } else {
            Take(std::string_view(chunk, static_cast<std::size_t>(got)));
        }
    }

    // The next complete line without its line end; at the end of the input the unfinished
    // rest counts as a line.
    bool NextLine(std::string& line) {
        std::size_t end = Buffer.find('\n');
        if (end == std::string::npos) {
            if (!Ended || Buffer.empty()) return false;
            end = Buffer.size();
        }
        line.assign(Buffer, 0, end);
        Buffer.erase(0, end + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }

    bool AtEnd() const { return Ended && Buffer.empty(); }

private:
    // Appends input; an overlong line is dropped up to its line end.
    void Take(std::string_view input) {
        for (char c : input) {
            if (Skipping) {
                Skipping = c != '\n';
                continue;
            }
            Buffer += c;
            if (c == '\n') {
                Open = 0;
            } else if (++Open > MaxLineBytes) {
                Buffer.resize(Buffer.size() - Open);
                Open = 0;
                Skipping = true;
            }
        }
    }

    int Fd;
    std::string Buffer;
    // The length of the unfinished line at the end of Buffer.
    std::size_t Open = 0;
    bool Skipping = false;
    bool Ended = false;
};

class LineWriter {
public:
    explicit LineWriter(int fd) : Fd(fd) {}

    void Write(std::string_view line) {
        if (Failed) return;
        std::string text(line);
        text += '\n';
        std::size_t done = 0;
        while (done < text.size()) {
            ssize_t put = write(Fd, text.data() + done, text.size() - done);
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                Failed = true;
                return;
            }
            done += static_cast<std::size_t>(put);
        }
    }

    bool Failed = false;

private:
    int Fd;
};

} // namespace

int RunUciLoop(int inFd, int outFd) {
    LineReader reader(inFd);
    LineWriter writer(outFd);
    UciSession session([&writer](std::string_view line) { writer.Write(line); });
    std::string line;
    for (;;) {
        // 1. Every command that has come, in order.
        while (reader.NextLine(line))
            if (!session.Handle(ParseUciCommand(line))) return 0;
        // 2. The client is gone: stop as on quit.
        if (reader.AtEnd() || writer.Failed) {
            UciCommand quit;
            quit.Verb = UciVerb::Quit;
            session.Handle(quit);
            return 0;
        }
        // 3. A slice of thinking and a quick look at the input, or wait for the next command.
        if (session.Thinking()) {
            session.Slice(SliceMs);
            reader.Wait(0);
        } else {
            reader.Wait(-1);
        }
    }
}

} // namespace velmor
