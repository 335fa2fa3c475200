// velmor-cli match: two engines play a match through the game model; the last line is the
// score of the first engine. "builtin" is the built-in engine with settings of its own, any
// other command a UCI engine run as a child process. Openings come from a PGN file (by its
// extension) or from plain lines of coordinate moves or FEN.
#include "app/clicommand.h"
#include "match/match.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/textcodec.h"

#include <charconv>
#include <climits>
#include <cstdio>

namespace velmor {

namespace {

// Games at once; each plays in a thread of its own, with programs of its own.
constexpr int MostAtOnce = 256;

// Seconds with up to three decimals ("1", "0.01") as milliseconds; -1 when malformed.
int64_t Milliseconds(std::string_view text) {
    // Only the first dot splits the text; a second one falls into the fraction and is refused with
    // it. Without a dot, whole is the full text and fraction stays empty.
    std::size_t dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? "" : text.substr(dot + 1);
    // A dot needs text on both sides: ".5" and "5." are refused, and so is "0.0001", which is
    // finer than a millisecond.
    if (whole.empty() || fraction.size() > 3 || (dot != std::string_view::npos && fraction.empty()))
        return -1;
    int64_t seconds = 0;
    // from_chars stops at the first character it cannot use, so end has to reach the end of whole:
    // "10s" is refused. The upper limit on seconds keeps the multiplication by 1000 well inside
    // int64_t.
    auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), seconds);
    if (error != std::errc() || end != whole.data() + whole.size() || seconds > 100'000'000)
        return -1;
    int64_t ms = seconds * 1000;
    // The first decimal is worth 100 ms, the next 10, the last 1: "1.25" gives 1000 + 2 * 100 + 5
    // * 10 = 1250.
    int64_t scale = 100;
    for (char c : fraction) {
        if (c < '0' || c > '9') return -1;
        ms += (c - '0') * scale;
        scale /= 10;
    }
    return ms;
}

// The engine: builtin, or a command split on blanks.
MatchEngine EngineOf(const std::string& text) {
    MatchEngine engine;
    if (text == "builtin") {
        engine.BuiltIn = true;
        return engine;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        // A run of blanks counts as one separator and quotes have no meaning, so a program path
        // that holds a blank cannot be given. An empty or all-blank text leaves Command empty,
        // which MatchCommand refuses as an engine not given.
        std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos) break;
        std::size_t end = std::min(text.find(' ', start), text.size());
        engine.Command.push_back(text.substr(start, end - start));
        at = end;
    }
    return engine;
}

bool EndsWithPgn(const std::string& path) {
    return EndsWithNoCase(path, ".pgn");
}

// One opening a line; blank lines and lines starting with # are skipped.
void PlainOpenings(const std::string& bytes, std::vector<MatchOpening>& openings) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        // The last line may lack its newline: min turns npos into the size, and at then lands past
        // the end and stops the loop.
        std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        std::string line = bytes.substr(at, end - at);
        at = end + 1;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // Leading blanks are kept, so a # that follows them does not mark a comment; a line of
        // nothing but blanks is empty by now and is skipped.
        if (!line.empty() && line[0] != '#') openings.push_back(OpeningOfLine(line));
    }
}

int MatchCommand(const std::vector<std::string>& args) {
    MatchSettings settings;
    std::string openingsPath;
    bool timed = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Every argument takes a value, so this is checked before the name is looked at: a lone
        // last word is reported as missing its value even when its name is unknown.
        if (i + 1 >= args.size()) return CliBadInput("missing value after " + a);
        const std::string& value = args[++i];
        if (a == "--engine1" || a == "--engine2") {
            MatchEngine& engine = settings.Engines[a == "--engine1" ? 0 : 1];
            // EngineOf returns a fresh MatchEngine, so the options collected so far are carried
            // across the assignment. That lets --option1 stand before or after --engine1.
            auto options = std::move(engine.Options);
            engine = EngineOf(value);
            engine.Options = std::move(options);
        } else if (a == "--option1" || a == "--option2") {
            // The first = splits, so a value may itself hold one or be empty: "Name=a=b" gives
            // Name and "a=b".
            std::size_t eq = value.find('=');
            if (eq == std::string::npos || eq == 0) return CliBadInput(a + " takes NAME=VALUE");
            settings.Engines[a == "--option1" ? 0 : 1].Options.emplace_back(value.substr(0, eq),
                                                                            value.substr(eq + 1));
        } else if (a == "--games") {
            // Text that is no number becomes 0 and fails the range check below, as --concurrency
            // does too.
            settings.Games = ParseNumber<int>(value).value_or(0);
            if (settings.Games < 1 || settings.Games > 100000)
                return CliBadInput("--games takes 1..100000");
        } else if (a == "--tc") {
            std::size_t plus = value.find('+');
            // "10+0.1" gives 10000 and 100 ms. The -1 of a malformed part fails the check below,
            // and so does a base time of zero, while a zero increment is allowed.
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
        } else if (a == "--concurrency") {
            settings.Concurrency = ParseNumber<int>(value).value_or(0);
            if (settings.Concurrency < 1 || settings.Concurrency > MostAtOnce)
                return CliBadInput("--concurrency takes 1.." + std::to_string(MostAtOnce));
        } else {
            return CliBadInput("unknown argument " + a);
        }
    }
    auto given = [](const MatchEngine& e) { return e.BuiltIn || !e.Command.empty(); };
    if (!given(settings.Engines[0]) || !given(settings.Engines[1]))
        return CliBadInput("match needs --engine1 CMD and --engine2 CMD");
    if (!timed) return CliBadInput("match needs --tc SECONDS+INCREMENT");
    if (!openingsPath.empty()) {
        std::string bytes;
        if (!ReadFileBytes(openingsPath, bytes)) return CliBadInput("cannot read " + openingsPath);
        std::string error;
        if (EndsWithPgn(openingsPath)) {
            // Only a PGN file goes through DecodeText; plain lines are split as raw bytes.
            if (!PgnOpenings(DecodeText(bytes), settings.Openings, error))
                return CliBadInput(openingsPath + ": " + error);
        } else {
            PlainOpenings(bytes, settings.Openings);
        }
    }
    MatchScore score;
    std::string error;
    // Each line is flushed as it comes, so that a long match can be followed through a pipe.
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
     "[--option1 NAME=VALUE] [--option2 NAME=VALUE] [--concurrency N]   a match through the "
     "game model, N games at once (builtin: this engine, its options settings keys such as "
     "SearchDepth=3; else a UCI engine's command)",
     MatchCommand});

} // namespace

} // namespace velmor
