// velmor-cli selfplay end to end: every game it prints is a legal game that ends by the
// rules, and the totals add up. The games are replayed through velmor-cli play.
#include "clirun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace velmor {
namespace {

// Runs selfplay through the command line and checks its printed text with a second command, play.
// Each game line is cut into words, its result is taken off the end and the move numbers are
// dropped; the moves left over go back through play, which must echo them. Plies and results are
// summed on the way and compared with the closing totals line. Bad arguments must give status 2
// and no output.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

TEST(CliSelfPlay, PlaysLegalGamesToTheirEnd) {
    const CliRun run = RunCli({"selfplay", "--games", "3", "--seed", "11"});
    ASSERT_EQ(run.Status, 0);
    const std::string& output = run.Output;
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Three game lines and one line of totals. The code below indexes lines[0] to lines[3], so any
    // other count has to stop the test here.
    ASSERT_EQ(lines.size(), 4u) << output;

    std::map<std::string, int> results;
    int plies = 0;
    for (size_t g = 0; g < 3; ++g) {
        std::vector<std::string> words = Words(lines[g]);
        ASSERT_GE(words.size(), 2u) << lines[g];
        const std::string result = words.back();
        words.pop_back();
        ASSERT_TRUE(result == "1-0" || result == "0-1" || result == "1/2-1/2") << lines[g];
        ++results[result];
        std::vector<std::string> moves{"play"};
        // Move numbers end in a dot and are left out. Calling back() is defined because >> never
        // yields an empty word.
        for (const std::string& w : words)
            if (w.back() != '.') moves.push_back(w);
        plies += static_cast<int>(moves.size()) - 1;
        // A mate decides the game for the side that gave it.
        const std::string& last = moves.back();
        if (last.back() == '#') {
            // The leading "play" counts as an entry, so an even size means an odd number of plies
            // and White moved last: 7 plies give size 8 and "1-0".
            EXPECT_EQ(result, moves.size() % 2 == 0 ? "1-0" : "0-1");
        }

        // Replayed, every move is read and played again exactly as printed.
        const std::vector<std::string> replay = [&] {
            std::vector<std::string> printed;
            std::istringstream out(RunCli(moves).Output);
            for (std::string line; std::getline(out, line);) printed.push_back(line);
            return printed;
        }();
        // The replay prints one line more than there are moves. That last line is not compared,
        // and replay[i - 1] pairs with moves[i] because moves[0] is "play".
        ASSERT_EQ(replay.size(), moves.size()) << lines[g];
        for (size_t i = 1; i < moves.size(); ++i) EXPECT_EQ(replay[i - 1], moves[i]) << lines[g];
    }
    // The totals run White's wins, draws, Black's wins. A result that never occurred is created by
    // operator[] as 0.
    EXPECT_EQ(lines[3], "games 3 plies " + std::to_string(plies) + " results " +
                            std::to_string(results["1-0"]) + "-" +
                            std::to_string(results["1/2-1/2"]) + "-" +
                            std::to_string(results["0-1"]));
}

// Games played side by side come out as they do one after the other, in the same order; a
// budget far beyond the depth keeps the machine's speed out of the games.
TEST(CliSelfPlay, GamesAtOnceAreTheGamesOneAtATime) {
    const CliRun alone = RunCli({"selfplay", "--games", "6", "--seed", "3", "--ticks", "100000"});
    ASSERT_EQ(alone.Status, 0);
    for (const char* jobs : {"2", "6"}) {
        const CliRun together = RunCli(
            {"selfplay", "--games", "6", "--seed", "3", "--ticks", "100000", "--jobs", jobs});
        ASSERT_EQ(together.Status, 0) << jobs;
        EXPECT_EQ(together.Output, alone.Output) << jobs;
    }
}

TEST(CliSelfPlay, RejectsBadArguments) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"selfplay", "--games", "0"},
                                               {"selfplay", "--ticks", "-1"},
                                               {"selfplay", "--seed"},
                                               {"selfplay", "--jobs", "0"},
                                               {"selfplay", "--colour", "1"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.Status, 2) << arguments[1];
        EXPECT_EQ(run.Output, "") << arguments[1];
    }
}

} // namespace
} // namespace velmor
