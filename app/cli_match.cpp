// velmor-cli match: two UCI engines play a match as child processes; the last line is the
// score of the first engine. "builtin" stands for this program's own engine (velmor-cli uci).
#include "app/clicommand.h"
#include "platform/files.h"
#include "uci/match.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <unistd.h>

namespace velmor {

namespace {

// Seconds with up to three decimals ("1", "0.01") as milliseconds; -1 when malformed.
int64_t Milliseconds(std::string_view text) {
    std::size_t dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? "" : text.substr(dot + 1);
    if (whole.empty() || fraction.size() > 3 || (dot != std::string_view::npos && fraction.empty()))
        return -1;
    int64_t seconds = 0;
    auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), seconds);
    if (error != std::errc() || end != whole.data() + whole.size() || seconds > 100'000'000)
        return -1;
    int64_t ms = seconds * 1000;
    int64_t scale = 100;
    for (char c : fraction) {
        if (c < '0' || c > '9') return -1;
        ms += (c - '0') * scale;
        scale /= 10;
    }
    return ms;
}

// The engine command split on blanks; builtin is this program on the UCI protocol.
std::vector<std::string> EngineCommand(const std::string& text) {
    if (text == "builtin") {
        char self[4096];
        ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
        if (length <= 0) return {};
        return {std::string(self, static_cast<std::size_t>(length)), "uci"};
    }
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

int MatchCommand(const std::vector<std::string>& args) {
    MatchSettings settings;
    std::string openingsPath;
    bool timed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) return CliBadInput("missing value after " + a);
        const std::string& value = args[++i];
        if (a == "--engine1" || a == "--engine2") {
            settings.Engines[a == "--engine1" ? 0 : 1].Command = EngineCommand(value);
        } else if (a == "--option1" || a == "--option2") {
            std::size_t eq = value.find('=');
            if (eq == std::string::npos || eq == 0) return CliBadInput(a + " takes NAME=VALUE");
            settings.Engines[a == "--option1" ? 0 : 1].Options.emplace_back(value.substr(0, eq),
                                                                            value.substr(eq + 1));
        } else if (a == "--games") {
            auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), settings.Games);
            if (error != std::errc() || end != value.data() + value.size() || settings.Games < 1 ||
                settings.Games > 100000)
                return CliBadInput("--games takes 1..100000");
        } else if (a == "--tc") {
            std::size_t plus = value.find('+');
            settings.BaseMs = Milliseconds(std::string_view(value).substr(0, plus));
            settings.IncrementMs = plus == std::string::npos
                                       ? 0
                                       : Milliseconds(std::string_view(value).substr(plus + 1));
            if (settings.BaseMs <= 0 || settings.IncrementMs < 0)
                return CliBadInput("--tc takes SECONDS+INCREMENT, e.g. 10+0.1");
            timed = true;
        } else if (a == "--openings") {
            openingsPath = value;
        } else if (a == "--pgn") {
            settings.PgnPath = value;
        } else {
            return CliBadInput("unknown argument " + a);
        }
    }
    if (settings.Engines[0].Command.empty() || settings.Engines[1].Command.empty())
        return CliBadInput("match needs --engine1 CMD and --engine2 CMD");
    if (!timed) return CliBadInput("match needs --tc SECONDS+INCREMENT");
    if (!openingsPath.empty()) {
        std::string bytes;
        if (!ReadFileBytes(openingsPath, bytes)) return CliBadInput("cannot read " + openingsPath);
        std::size_t at = 0;
        while (at < bytes.size()) {
            std::size_t end = std::min(bytes.find('\n', at), bytes.size());
            std::string line = bytes.substr(at, end - at);
            at = end + 1;
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
            if (!line.empty() && line[0] != '#') settings.Openings.push_back(line);
        }
    }
    MatchScore score;
    std::string error;
    bool played = PlayMatch(
        settings,
        [](const std::string& line) { std::printf("%s\n", line.c_str()), std::fflush(stdout); },
        score, error);
    if (!played) return CliBadInput(error);
    std::printf("score %d-%d-%d\n", score.Wins, score.Draws, score.Losses);
    return 0;
}

CliRegistration MatchRegistration(
    {"match",
     "--engine1 CMD --engine2 CMD --games N --tc S+I [--openings F] [--pgn OUT] "
     "[--option1 NAME=VALUE] [--option2 NAME=VALUE]   a match of two UCI engines (builtin: "
     "this engine)",
     MatchCommand});

} // namespace

} // namespace velmor
