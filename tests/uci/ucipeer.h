// A client for the protocol loop in tests: the loop runs on a thread of its own over two
// pipes, exactly as the program runs it over standard input and output, and the test writes
// commands and reads the answers line by line.
#pragma once

#include "uci/uciloop.h"

#include <poll.h>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

namespace velmor::testing {

class UciPeer {
public:
    UciPeer() {
        if (pipe(ToLoop) != 0 || pipe(FromLoop) != 0) return;
        Loop = std::thread([this] {
            RunUciLoop(ToLoop[0], FromLoop[1]);
            close(FromLoop[1]);
        });
    }
    ~UciPeer() {
        Send("quit");
        close(ToLoop[1]);
        // Drained, so that the loop never waits on a full pipe while it ends.
        std::string rest;
        while (Next(rest, 5000)) {
        }
        if (Loop.joinable()) Loop.join();
        close(ToLoop[0]);
        close(FromLoop[0]);
    }
    UciPeer(const UciPeer&) = delete;
    UciPeer& operator=(const UciPeer&) = delete;

    void Send(std::string_view line) {
        std::string text(line);
        text += '\n';
        std::size_t done = 0;
        while (done < text.size()) {
            ssize_t put = write(ToLoop[1], text.data() + done, text.size() - done);
            if (put <= 0) return;
            done += static_cast<std::size_t>(put);
        }
    }

    // The next output line, or false when none comes within timeoutMs or the loop ended.
    bool Next(std::string& line, int timeoutMs = 20000) {
        for (;;) {
            std::size_t end = Pending.find('\n');
            if (end != std::string::npos) {
                line = Pending.substr(0, end);
                Pending.erase(0, end + 1);
                return true;
            }
            pollfd p{FromLoop[0], POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return false;
            char chunk[4096];
            ssize_t got = read(FromLoop[0], chunk, sizeof chunk);
            if (got <= 0) return false;
            Pending.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // The next line that is not a search report (info lines other than info string).
    bool NextAnswer(std::string& line, int timeoutMs = 20000) {
        while (Next(line, timeoutMs))
            if (!IsSearchReport(line)) return true;
        return false;
    }

    static bool IsSearchReport(std::string_view line) {
        return line.starts_with("info ") && !line.starts_with("info string");
    }

private:
    int ToLoop[2] = {-1, -1};
    int FromLoop[2] = {-1, -1};
    std::thread Loop;
    std::string Pending;
};

} // namespace velmor::testing
