// Reading one UCI command line: words split on blanks and tabs, the command word found
// (words before it are skipped, as the protocol asks), then the arguments of that command.
#include "uci/ucicommand.h"
#include "platform/text.h"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace velmor {

namespace {

// Times beyond this (about 31 years) are read as this, so that budget arithmetic never
// overflows.
constexpr int64_t LongestTimeMs = 1'000'000'000'000;
// These caps on the count fields all fit an int, so the narrowing cast in ReadGo loses nothing.
constexpr int MostMovesToGo = 100'000;
constexpr int DeepestDepth = 1'000;
constexpr int64_t MostNodes = 1'000'000'000'000'000;
constexpr int LongestMate = 1'000;

// Marks where a searchmoves list ends. It must name every word that ReadGo acts on: one left out
// here would be swallowed as a move when it follows searchmoves. The match is exact, lower case
// only.
bool IsGoKeyword(std::string_view word) {
    for (std::string_view keyword : {"searchmoves", "ponder", "wtime", "btime", "winc", "binc",
                                     "movestogo", "depth", "nodes", "mate", "movetime", "infinite"})
        if (word == keyword) return true;
    return false;
}

// The words are views into line, not copies, so the text behind line must outlive them; what the
// command keeps is copied into strings later.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t start = line.find_first_not_of(" \t\r\n", at);
        // Only blanks were left. Going on with npos as the start would make substr throw.
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t\r\n", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// Joins the words from (included) to to (excluded); an empty range gives an empty text. Runs of
// blanks in the input become one.
std::string Joined(const std::vector<std::string_view>& words, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (!text.empty()) text += ' ';
        text += words[i];
    }
    return text;
}

// None doubles as "not a command word", which is how ParseUciCommand knows what to skip.
UciVerb VerbOf(std::string_view word) {
    struct Entry {
        std::string_view Word;
        UciVerb Verb;
    };
    static constexpr Entry Verbs[] = {
        {"uci", UciVerb::Uci},
        {"isready", UciVerb::IsReady},
        {"ucinewgame", UciVerb::UciNewGame},
        {"position", UciVerb::Position},
        {"go", UciVerb::Go},
        {"stop", UciVerb::Stop},
        {"ponderhit", UciVerb::PonderHit},
        {"quit", UciVerb::Quit},
        {"setoption", UciVerb::SetOption},
    };
    for (const Entry& entry : Verbs)
        if (entry.Word == word) return entry.Verb;
    return UciVerb::None;
}

// at is the word after "position" and may be one past the last. In "position fen F w - - 0 1 moves
// e2e4", at is 1 and movesAt 8, so the FEN is words 2 to 7 and the moves start at word 9.
void ReadPosition(const std::vector<std::string_view>& words, std::size_t at, UciCommand& c) {
    auto moves = std::find(words.begin() + static_cast<std::ptrdiff_t>(at), words.end(), "moves");
    std::size_t movesAt = static_cast<std::size_t>(moves - words.begin());
    if (at < words.size() && words[at] == "fen") {
        c.StartPos = false;
        c.Fen = Joined(words, at + 1, movesAt);
    } else if (at >= words.size() || words[at] != "startpos") {
        // Neither start given: not a position command at all.
        c.Verb = UciVerb::None;
        return;
    }
    // Without "moves", movesAt is words.size() and the loop does not run. The moves are taken
    // unchecked; the session tries them on the board.
    for (std::size_t i = movesAt + 1; i < words.size(); ++i) c.Moves.emplace_back(words[i]);
}

void ReadGo(const std::vector<std::string_view>& words, std::size_t at, UciGoLimits& go) {
    for (std::size_t i = at; i < words.size(); ++i) {
        std::string_view word = words[i];
        // A keyword's number is taken only when it is one; otherwise the next word is read
        // as a keyword of its own.
        auto number = [&](auto& field, int64_t high) {
            // A keyword at the end of the line keeps its field's default.
            if (i + 1 >= words.size()) return;
            // The lower bound of 0 keeps a negative clock from being read as -1, which means no
            // clock.
            if (std::optional<int64_t> value = ParseClampedNumber(words[i + 1], 0, high)) {
                field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
                // Steps over the number just used. In "go depth wtime 5000" nothing is stepped
                // over after depth, so wtime is still read.
                ++i;
            }
        };
        if (word == "wtime")
            number(go.WTime, LongestTimeMs);
        else if (word == "btime")
            number(go.BTime, LongestTimeMs);
        else if (word == "winc")
            number(go.WInc, LongestTimeMs);
        else if (word == "binc")
            number(go.BInc, LongestTimeMs);
        else if (word == "movetime")
            number(go.MoveTime, LongestTimeMs);
        else if (word == "movestogo")
            number(go.MovesToGo, MostMovesToGo);
        else if (word == "depth")
            number(go.Depth, DeepestDepth);
        else if (word == "nodes")
            number(go.Nodes, MostNodes);
        else if (word == "mate")
            number(go.Mate, LongestMate);
        else if (word == "searchmoves")
            // The moves run up to the next keyword; the session judges each.
            while (i + 1 < words.size() && !IsGoKeyword(words[i + 1]))
                go.SearchMoves.emplace_back(words[++i]);
        else if (word == "infinite")
            go.Infinite = true;
        else if (word == "ponder")
            go.Ponder = true;
        // Anything else is skipped.
    }
}

// The first "value" ends the name: "setoption name Move Overhead value 50" gives v = 4, the name
// from words 2 and 3, the value from word 5.
void ReadSetOption(const std::vector<std::string_view>& words, std::size_t at, UciCommand& c) {
    auto valueAt = std::find(words.begin() + static_cast<std::ptrdiff_t>(at), words.end(), "value");
    std::size_t v = static_cast<std::size_t>(valueAt - words.begin());
    if (at >= words.size() || words[at] != "name") {
        c.Verb = UciVerb::None;
        return;
    }
    c.OptionName = Joined(words, at + 1, v);
    // A button such as Clear Hash comes without a value, and OptionValue stays empty.
    if (v < words.size()) c.OptionValue = Joined(words, v + 1, words.size());
}

} // namespace

UciCommand ParseUciCommand(std::string_view line) {
    UciCommand c;
    std::vector<std::string_view> words = Words(line);
    std::size_t at = 0;
    while (at < words.size() && VerbOf(words[at]) == UciVerb::None) ++at;
    if (at == words.size()) return c;
    // Set before the argument readers run, since they may put it back to None when the arguments
    // make no command.
    c.Verb = VerbOf(words[at]);
    if (c.Verb == UciVerb::Position)
        ReadPosition(words, at + 1, c);
    else if (c.Verb == UciVerb::Go)
        ReadGo(words, at + 1, c.Go);
    else if (c.Verb == UciVerb::SetOption)
        ReadSetOption(words, at + 1, c);
    return c;
}

} // namespace velmor
