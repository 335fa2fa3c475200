// The search commands of the protocol as a client sends them to the real velmor-uci over
// pipes: each form of go, searchmoves, several lines, the options of each type, and the
// info strings that tell the client what was refused.
#include "engine/strength.h"
#include "platform/childprocess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fnmatch.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velmor {
namespace {

// VELMOR_BIN names the directory that holds the program; when it is unset getenv gives null, which
// must be tested before a string is built from it, and the current directory is used.
std::string VelmorUci() {
    const char* bin = std::getenv("VELMOR_BIN");
    return std::string(bin ? bin : ".") + "/velmor-uci";
}

// The pattern must cover the whole line, so one that checks just the beginning has to end in a
// star. With flags 0 a star also runs over spaces and slashes, and brackets hold a set of
// characters: [ah]2[ah][34]* accepts both a2a3 and h2h4. The arguments stand in the opposite order
// to those of fnmatch.
bool Matches(const std::string& line, const std::string& pattern) {
    return fnmatch(pattern.c_str(), line.c_str(), 0) == 0;
}

// The number after a keyword of an info line, or -1.
int64_t Field(const std::string& line, const std::string& keyword) {
    // Whole words are compared, so "depth" does not stop at "seldepth": in "info depth 4 seldepth
    // 7" it gives 4. The second read in the condition moves on to the value; when the keyword is
    // the last word that read fails, the loop ends and the result is -1.
    std::istringstream words(line);
    std::string word;
    while (words >> word)
        if (word == keyword && words >> word) return std::atoll(word.c_str());
    return -1;
}

// The moves after "pv".
std::vector<std::string> Pv(const std::string& line) {
    // The spaces on both sides keep "multipv 2" from being taken for the moves; the 4 added below
    // steps over this same text. A line without moves gives an empty vector, on which the callers'
    // at(0) throws instead of reading past the end.
    std::size_t at = line.find(" pv ");
    std::vector<std::string> moves;
    if (at == std::string::npos) return moves;
    std::istringstream words(line.substr(at + 4));
    std::string move;
    while (words >> move) moves.push_back(move);
    return moves;
}

// velmor-uci on two pipes; the destructor quits it.
class Engine {
public:
    // A constructor cannot return the result of the start, so it is kept in Started, which each
    // test asserts before it sends anything.
    Engine() { Started = Process.Start({VelmorUci()}); }
    // This also runs when a failed ASSERT leaves the test early, so the program is told to quit on
    // that path too. The quit is written before Stop is called.
    ~Engine() {
        Process.WriteLine("quit");
        Process.Stop(2000);
    }
    bool Started = false;

    void Send(const std::string& line) { Process.WriteLine(line); }
    // Every line up to and with the first that matches; empty when it never came.
    std::vector<std::string> Until(const std::string& pattern, int timeoutMs = 20000) {
        // The timeout is handed to each read anew, so it limits the wait for one line and not for
        // the whole answer. A success holds at least the matching line, which is why an empty
        // vector can stand for failure; the lines read until then are dropped. Lines returned are
        // used up, and the next call goes on behind them.
        std::vector<std::string> lines;
        std::string line;
        while (Process.ReadLine(line, timeoutMs)) {
            lines.push_back(line);
            if (Matches(line, pattern)) return lines;
        }
        return {};
    }
    // The lines a search gives, up to its bestmove.
    std::vector<std::string> Search(const std::string& go) {
        // Whatever earlier commands left unread in the pipe comes back in front of the search's
        // own lines, so callers filter the result or look at its end.
        Send(go);
        return Until("bestmove*");
    }
    // The lines that answer one command, up to readyok.
    std::vector<std::string> Answer(const std::string& command) {
        // Many commands are answered by nothing at all. The isready sent behind the command brings
        // a readyok in any case, which marks the end of the answer without waiting for a timeout.
        Send(command);
        Send("isready");
        std::vector<std::string> lines = Until("readyok");
        // The closing readyok is no part of the answer. The test for empty is needed because
        // pop_back on an empty vector is undefined.
        if (!lines.empty()) lines.pop_back();
        return lines;
    }

private:
    ChildProcess Process;
};

// Both conditions are needed: currmove lines also begin with "info depth" but carry no moves, and
// info strings fail the first test. The order is kept, so back() is the latest report.
std::vector<std::string> Reports(const std::vector<std::string>& lines) {
    std::vector<std::string> reports;
    for (const std::string& line : lines)
        if (line.starts_with("info depth ") && line.find(" pv ") != std::string::npos)
            reports.push_back(line);
    return reports;
}

// Each case runs in a process of its own, so no option, position or search result carries over to
// the next. The bestmove line is checked once, the limits on each report, since a search that
// overshoots may show it in any of them.
TEST(UciSearchCommands, GoForms) {
    struct Case {
        const char* What;
        const char* Position;
        const char* Go;
        // The bestmove line (a pattern), and the most nodes and deepest iteration any report
        // may show (-1: not checked).
        const char* BestMove;
        // A case that leaves out trailing fields gets these defaults. Fields are filled in order,
        // so a case that limits just the depth still has to write -1 here first.
        int64_t MostNodes = -1;
        int DeepestDepth = -1;
        // A pattern every report must match.
        const char* EveryReport = "info depth * seldepth * score * nodes * nps * time * pv *";
    } cases[] = {
        {"nodes stop the search soon after the count", "startpos", "go nodes 1000", "bestmove *",
         1100},
        {"a larger count searches deeper", "startpos", "go nodes 60000", "bestmove *", 60200},
        {"mate in two is found and ends the search",
         "fen r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1", "go mate 2",
         "bestmove d5f6*", -1, 3},
        {"mate in one: the depth runs out without one", "startpos", "go mate 1", "bestmove *", -1,
         1},
        {"searchmoves: only the moves named", "startpos", "go depth 4 searchmoves a2a3 h2h4",
         "bestmove [ah]2[ah][34]*", -1, 4, "info depth * pv [ah]2[ah][34]*"},
        {"searchmoves with one move plays it after one iteration", "startpos",
         "go depth 9 searchmoves b1a3", "bestmove b1a3*", -1, 1},
        {"searchmoves from a FEN, with a promotion", "fen 8/P6k/8/8/8/8/8/K7 w - - 0 1",
         "go depth 3 searchmoves a7a8n", "bestmove a7a8n*", -1, 1},
        {"searchmoves with castling",
         "fen r3k2r/pppq1ppp/2n2n2/3pp3/1bPPP3/2N2N2/PP1B1PPP/R2QK2R w KQkq - 0 1",
         "go depth 3 searchmoves e1g1", "bestmove e1g1*", -1, 3},
        {"searchmoves with en passant", "fen 4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1",
         "go depth 3 searchmoves e5d6", "bestmove e5d6*", -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Engine engine;
        ASSERT_TRUE(engine.Started);
        // With the book off the move has to come from a search, which the checks on the reports
        // below depend on.
        engine.Send("setoption name OwnBook value false");
        engine.Send(std::string("position ") + c.Position);
        std::vector<std::string> lines = engine.Search(c.Go);
        ASSERT_FALSE(lines.empty()) << "no bestmove";
        EXPECT_TRUE(Matches(lines.back(), c.BestMove)) << lines.back();
        const std::vector<std::string> reports = Reports(lines);
        // Without this a search that reported nothing would pass, as the loop below would have
        // nothing to check.
        ASSERT_FALSE(reports.empty());
        for (const std::string& report : reports) {
            EXPECT_TRUE(Matches(report, c.EveryReport)) << report;
            // A report without seldepth reads as -1 here and fails as well, which matters for the
            // case whose own pattern does not ask for it.
            EXPECT_GE(Field(report, "seldepth"), Field(report, "depth")) << report;
            if (c.MostNodes >= 0) {
                EXPECT_LE(Field(report, "nodes"), c.MostNodes) << report;
            }
            if (c.DeepestDepth >= 0) {
                // This is an upper bound and not the depth that must be reached. For the mate
                // searches it counts half-moves: a mate in two takes White's move, the reply and
                // the mating move, so 3, and a mate in one takes 1.
                EXPECT_LE(Field(report, "depth"), c.DeepestDepth) << report;
            }
        }
    }
}

// The same position as in GoForms, where the move alone is checked; here the last report must also
// give the score as a mate. The space after the 2 in the pattern keeps a longer mate such as 20
// from matching.
TEST(UciSearchCommands, MateLimitReportsTheMate) {
    Engine engine;
    ASSERT_TRUE(engine.Started);
    engine.Send("position fen r2qkb1r/pp2nppp/3p4/2pNN1B1/2BnP3/3P4/PPP2PPP/R2bK2R w KQkq - 1 1");
    const std::vector<std::string> reports = Reports(engine.Search("go mate 2"));
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(Matches(reports.back(), "* score mate 2 * pv d5f6*")) << reports.back();
}

// An infinite search ends at stop, so the test reads in two parts: up to the first currmove line
// while the search runs, then up to bestmove after the stop.
TEST(UciSearchCommands, InfiniteSearchmovesKeepsToTheMovesUntilStop) {
    Engine engine;
    ASSERT_TRUE(engine.Started);
    engine.Send("position startpos");
    engine.Send("go infinite searchmoves a2a3 h2h4");
    // Long enough for several iterations and for the root move under search to be told.
    std::vector<std::string> lines = engine.Until("info depth * currmove *");
    ASSERT_FALSE(lines.empty()) << "no currmove report";
    // Two root moves are allowed, so the move number can be 1 or 2; a higher one would mean that
    // other moves are being searched.
    EXPECT_TRUE(Matches(lines.back(), "info depth * currmove a2a3 currmovenumber [12]") ||
                Matches(lines.back(), "info depth * currmove h2h4 currmovenumber [12]"))
        << lines.back();
    engine.Send("stop");
    std::vector<std::string> rest = engine.Until("bestmove*", 2000);
    ASSERT_FALSE(rest.empty());
    // The two parts are joined so that the reports from before the stop are checked too, and so
    // that back() is now the bestmove line.
    lines.insert(lines.end(), rest.begin(), rest.end());
    EXPECT_TRUE(Matches(lines.back(), "bestmove a2a3*") || Matches(lines.back(), "bestmove h2h4*"))
        << lines.back();
    for (const std::string& report : Reports(lines)) {
        const std::string first = Pv(report).at(0);
        EXPECT_TRUE(first == "a2a3" || first == "h2h4") << report;
    }
}

// The last report of each line of a search to a fixed depth, by line number.
std::map<int, std::string> FinalLines(const std::vector<std::string>& lines, int depth) {
    std::map<int, std::string> final;
    for (const std::string& report : Reports(lines)) {
        if (Field(report, "depth") != depth) continue;
        const int64_t number = Field(report, "multipv");
        final[number < 0 ? 1 : static_cast<int>(number)] = report;
    }
    return final;
}

// The report from "score" on, without the counts and times that differ between searches.
std::string ScoreAndLine(const std::string& report) {
    // For "info depth 5 seldepth 9 score cp 31 nodes 900 time 4 pv e2e4 e7e5" this gives " score
    // cp 31 pv e2e4 e7e5". It needs score, nodes and pv in the report, with score before nodes.
    const std::size_t score = report.find(" score ");
    const std::size_t nodes = report.find(" nodes ");
    return report.substr(score, nodes - score) + " pv " + report.substr(report.find(" pv ") + 4);
}

// Each position is searched twice to the same depth, first with one line and then with several.
// The first result is kept in single and looked for among the lines of the second, so the order of
// the two runs matters.
TEST(UciSearchCommands, SeveralLinesInOrderWithTheSingleLineAmongThem) {
    struct Case {
        const char* Position;
        int Lines;
        // How many lines there can be.
        std::size_t Expected;
    } cases[] = {
        {"startpos moves e2e4 c7c5 g1f3", 4, 4},
        {"fen r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", 3, 3},
        // Two legal moves only: the further lines that have none are not told.
        {"fen 7k/8/8/8/8/8/7p/7K w - - 0 1", 5, 2},
    };
    constexpr int Depth = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Position);
        std::string single;
        for (int lines : {1, c.Lines}) {
            Engine engine;
            ASSERT_TRUE(engine.Started);
            // Both runs get a fresh process, the same seed and no book, so that MultiPV is the one
            // setting in which they differ.
            engine.Send("setoption name Seed value 7");
            engine.Send("setoption name OwnBook value false");
            engine.Send("setoption name MultiPV value " + std::to_string(lines));
            engine.Send("ucinewgame");
            engine.Send(std::string("position ") + c.Position);
            std::vector<std::string> output = engine.Search("go depth " + std::to_string(Depth));
            ASSERT_FALSE(output.empty());
            std::map<int, std::string> final = FinalLines(output, Depth);
            ASSERT_FALSE(final.empty());
            if (lines == 1) {
                EXPECT_EQ(Field(final[1], "multipv"), -1) << final[1];
                single = ScoreAndLine(final[1]);
                continue;
            }
            // In the last case the king on h1 can take the pawn on h2 or go to g2, while g1 is
            // covered by the pawn. That makes two lines although five are asked for.
            ASSERT_EQ(final.size(), c.Expected);
            // The single-line search's line is one of them, and the first line's move is the
            // best move.
            bool singleFound = false;
            for (const auto& [number, report] : final)
                singleFound = singleFound || ScoreAndLine(report) == single;
            EXPECT_TRUE(singleFound) << single;
            EXPECT_TRUE(output.back().starts_with("bestmove " + Pv(final[1]).at(0)))
                << output.back();
            // Each line starts with a move of its own, no better than the line before it.
            std::vector<std::string> firsts;
            for (const auto& [number, report] : final) {
                firsts.push_back(Pv(report).at(0));
                // The number is tested first because final[0] would add an entry to the map being
                // walked. Mate scores have no cp to compare, so a pair is compared when both its
                // lines give one.
                if (number > 1 && report.find(" score cp ") != std::string::npos &&
                    final[number - 1].find(" score cp ") != std::string::npos) {
                    EXPECT_LE(Field(report, "cp"), Field(final[number - 1], "cp")) << report;
                }
            }
            // unique finds equal moves just when they stand side by side, hence the sort. It
            // returns the end when nothing was removed, that is, when no move occurs twice.
            std::sort(firsts.begin(), firsts.end());
            EXPECT_EQ(std::unique(firsts.begin(), firsts.end()), firsts.end());
        }
    }
}

// The test before this one looks at the last reports of one depth; this one checks the order in
// each set of lines sent during the search, including those from the middle of an iteration.
TEST(UciSearchCommands, EveryReportOfSeveralLinesIsBestFirst) {
    // The lines deepen side by side: here the second root move searched scores above the
    // first at depth 2 (b4c3 262, then h3g2 287).
    Engine engine;
    ASSERT_TRUE(engine.Started);
    engine.Send("setoption name Seed value 7");
    engine.Send("setoption name OwnBook value false");
    engine.Send("setoption name MultiPV value 3");
    engine.Send(
        "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R b KQkq a3 0 1");
    const std::vector<std::string> output = engine.Search("go depth 2");
    ASSERT_FALSE(output.empty());
    // The lines come together, numbered 1, 2, ... at one depth, each no better than the one
    // before it and with a first move of its own. A report made in the middle of an iteration
    // may hold fewer lines (a line left over from before the main line changed its move goes),
    // but the last one holds all three.
    const std::vector<std::string> reports = Reports(output);
    std::vector<std::vector<std::string>> groups;
    for (const std::string& report : reports) {
        // Line number 1 opens a new group, so the numbers 1 2 3 1 2 become groups of three and
        // two. The assertion below fails if the output starts with another number, when there
        // would be no group to add the report to.
        if (Field(report, "multipv") == 1) groups.emplace_back();
        ASSERT_FALSE(groups.empty()) << report;
        groups.back().push_back(report);
    }
    ASSERT_FALSE(groups.empty());
    EXPECT_EQ(groups.back().size(), 3u);
    for (const std::vector<std::string>& group : groups) {
        std::vector<std::string> firsts;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const std::string& report = group[i];
            // The place in the group must equal the line's number, so a line that is skipped or
            // sent twice fails here.
            EXPECT_EQ(Field(report, "multipv"), int64_t(i + 1)) << report;
            EXPECT_EQ(Field(report, "depth"), Field(group[0], "depth")) << report;
            if (i > 0) {
                EXPECT_LE(Field(report, "cp"), Field(group[i - 1], "cp")) << report;
            }
            firsts.push_back(Pv(report).at(0));
        }
        std::sort(firsts.begin(), firsts.end());
        EXPECT_EQ(std::unique(firsts.begin(), firsts.end()), firsts.end()) << group[0];
    }
    // A client that plays the first line plays the best move.
    const std::vector<std::string> best = Pv(groups.back().front());
    EXPECT_EQ(best.at(0), "h3g2");
    EXPECT_TRUE(output.back().starts_with("bestmove h3g2 ponder " + best.at(1))) << output.back();
}

// In each case the commands before the last must be accepted in silence, and the answers listed
// belong to the last one. A case with an empty list expects silence there too, which is how a spin
// value out of range is shown to be accepted.
TEST(UciSearchCommands, OptionsOfEachTypeAndWhatIsRefused) {
    struct Case {
        const char* What;
        std::vector<std::string> Commands;
        // The answers to the last command before readyok (patterns), in order.
        std::vector<std::string> Answers;
    } cases[] = {
        {"check options take true and false",
         {"setoption name OwnBook value false", "setoption name UCI_LimitStrength value true",
          "setoption name Ponder value true", "setoption name ownbook value TRUE"},
         {}},
        {"a check option refuses anything else",
         {"setoption name UCI_LimitStrength value yes"},
         {"info string refused: option UCI_LimitStrength takes true or false, not \"yes\""}},
        {"spin options take a number, out of range at the nearest end",
         {"setoption name MultiPV value 99", "setoption name UCI_Elo value 1",
          "setoption name Move Overhead value 100", "setoption name multipv value 0"},
         {}},
        {"a spin option refuses what is no number",
         {"setoption name Move Overhead value lots"},
         {"info string refused: option Move Overhead takes a number, not \"lots\""}},
        {"an option that is not ours",
         {"setoption name Threads value 4"},
         {"info string refused: unknown option Threads"}},
        {"Chess960 is refused, standard chess is fine",
         {"setoption name UCI_Chess960 value false", "setoption name UCI_Chess960 value true"},
         {"info string refused: option UCI_Chess960 is not supported*"}},
        {"a Chess960 start with rook-file castling",
         {"position fen bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9"},
         {"info string refused: a Chess960 position*"}},
        {"a Chess960 start with castling letters but the king off its square",
         {"position fen nrkbbqrn/pppppppp/8/8/8/8/PPPPPPPP/NRKBBQRN w KQkq - 0 1"},
         {"info string refused: a Chess960 position*"}},
        {"a standard position with rights its rooks have lost is no Chess960",
         {"position fen r3k3/8/8/8/8/8/8/4K2R w KQkq - 0 1"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Engine engine;
        ASSERT_TRUE(engine.Started);
        for (std::size_t i = 0; i + 1 < c.Commands.size(); ++i) {
            const std::vector<std::string> answers = engine.Answer(c.Commands[i]);
            // The message is built only when the check fails, that is, when answers holds
            // something, so front() is never called on an empty vector.
            EXPECT_TRUE(answers.empty()) << c.Commands[i] << ": " << answers.front();
        }
        const std::vector<std::string> answers = engine.Answer(c.Commands.back());
        // The loop below indexes both lists by the same i, so their sizes must agree before it
        // runs. The last command is taken with back(), so a case needs at least one command.
        ASSERT_EQ(answers.size(), c.Answers.size()) << c.Commands.back();
        for (std::size_t i = 0; i < answers.size(); ++i)
            EXPECT_TRUE(Matches(answers[i], c.Answers[i])) << answers[i];
    }
}

// Options are accepted without an answer, so their effect is read from the reports: the greatest
// depth and the highest line number seen. The expected depth for the weakest rating is taken from
// StrengthForRating, so the case follows a change of that level.
TEST(UciSearchCommands, OptionsChangeTheSearch) {
    struct Case {
        const char* What;
        std::vector<std::string> Options;
        const char* Go;
        // The deepest iteration and the most lines any report may show.
        int DeepestDepth;
        int MostLines;
    } cases[] = {
        {"MultiPV above its range is 10", {"setoption name MultiPV value 99"}, "go depth 2", 2, 10},
        {"MultiPV below its range is 1", {"setoption name MultiPV value 0"}, "go depth 2", 2, 1},
        {"the weakest rating searches no deeper than its level",
         {"setoption name UCI_LimitStrength value true", "setoption name UCI_Elo value 1000"},
         "go depth 9",
         StrengthForRating(WeakestRating).Depth,
         1},
        {"a rating counts only with the limit on",
         {"setoption name UCI_Elo value 1000"},
         "go depth 4",
         4,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Engine engine;
        ASSERT_TRUE(engine.Started);
        engine.Send("setoption name OwnBook value false");
        for (const std::string& option : c.Options) engine.Send(option);
        // White has 29 legal moves here, more than the ten lines of the first case, so the number
        // of lines is limited by the option and not by the position.
        engine.Send("position startpos moves e2e4 e7e5");
        const std::vector<std::string> lines = engine.Search(c.Go);
        ASSERT_FALSE(lines.empty());
        int deepest = 0;
        // A search with one line sends no multipv, which reads as -1; starting from 1 makes it
        // count as one line.
        int64_t most = 1;
        for (const std::string& report : Reports(lines)) {
            deepest = std::max<int>(deepest, static_cast<int>(Field(report, "depth")));
            most = std::max(most, Field(report, "multipv"));
        }
        // The comparison is exact, so a search that stops short of the expected depth fails as
        // well as one that goes beyond it.
        EXPECT_EQ(deepest, c.DeepestDepth);
        EXPECT_EQ(most, c.MostLines);
    }
}

// A client waits for a bestmove after each go, so a refused search must send one too; 0000 is the
// protocol's null move and stands for no move.
TEST(UciSearchCommands, RefusedSearchesStillAnswer) {
    struct Case {
        const char* What;
        const char* Position;
        const char* Go;
        std::vector<std::string> Answers;
    } cases[] = {
        {"a searchmoves word that is no legal move is named, the rest is searched",
         "startpos",
         "go depth 2 searchmoves e2e5 d2d4",
         {"info string refused: searchmoves e2e5 is not a legal move here", "bestmove d2d4*"}},
        {"no legal move left to search",
         "startpos",
         "go depth 2 searchmoves e1e2",
         {"info string refused: searchmoves e1e2*", "bestmove 0000"}},
        {"no search on a Chess960 start",
         "fen bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9",
         "go depth 2",
         {"info string refused: a Chess960 position*", "bestmove 0000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Engine engine;
        ASSERT_TRUE(engine.Started);
        engine.Send(std::string("position ") + c.Position);
        engine.Send(c.Go);
        std::vector<std::string> answers;
        // Position and go are sent without reading in between, so a refusal of the position
        // arrives in this same stream. Search reports are dropped, as their number is not fixed,
        // which leaves the refusals and the bestmove to be compared in order.
        for (const std::string& line : engine.Until("bestmove*"))
            if (!line.starts_with("info depth")) answers.push_back(line);
        ASSERT_EQ(answers.size(), c.Answers.size());
        for (std::size_t i = 0; i < answers.size(); ++i)
            EXPECT_TRUE(Matches(answers[i], c.Answers[i])) << answers[i];
    }
}

} // namespace
} // namespace velmor
