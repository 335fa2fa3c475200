// The protocol loop as a client sees it: command sequences and the answers they give, the
// search ended promptly by stop while it thinks, infinite and ponder searches that wait for
// their stop or ponderhit, and search reports in the units of the protocol.
#include "engine/strength.h"
#include "engine/strongsearch.h"
#include "tests/uci/ucipeer.h"
#include "uci/ucisession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fnmatch.h>

namespace velmor {
namespace {

using testing::UciPeer;

// A '*' in a pattern stands for any text.
bool Matches(const std::string& line, const std::string& pattern) {
    return fnmatch(pattern.c_str(), line.c_str(), 0) == 0;
}

// The depth of a search report, or -1 for other lines.
int ReportDepth(const std::string& line) {
    if (!line.starts_with("info depth ")) return -1;
    return std::atoi(line.c_str() + 11);
}

TEST(UciLoopTest, CommandSequences) {
    struct Case {
        const char* What;
        std::vector<std::string> Commands;
        // The answers in order; search reports between them are skipped unless listed.
        std::vector<std::string> Answers;
        // The deepest search report there must be (0: none at all); -1 not checked.
        int Depth = -1;
    } cases[] = {
        {"handshake",
         {"uci"},
         {"id name Velmor", "id author the Velmor developers",
          "option name OwnBook type check default true",
          "option name Depth type spin default 23 min 1 max 23",
          "option name Seed type spin default 0 min 0 max 2147483647",
          "option name Ponder type check default false",
          "option name MultiPV type spin default 1 min 1 max 10",
          "option name UCI_LimitStrength type check default false",
          "option name UCI_Elo type spin default " + std::to_string(FullStrengthRating) + " min " +
              std::to_string(WeakestRating) + " max " + std::to_string(FullStrengthRating),
          "option name Move Overhead type spin default 20 min 0 max 5000",
          "option name StrongSearch type check default false",
          "option name Hash type spin default 16 min 1 max 1024",
          "option name Clear Hash type button", "uciok"}},

        {"malformed lines are ignored, an overlong line whole",
         {"", "   ", "\t", "xyzzy", "debug on", "position", "position banana", "setoption",
          "setoption name", "setoption name Depth value deep", "go\x01", "position startpos moves",
          "uci" + std::string(300000, ' '), "isready"},
         {"info string refused: option Depth takes a number*", "readyok"}},
        {"mated: no move",
         {"position fen 6k1/6Q1/6K1/8/8/8/8/8 b - - 0 1", "go depth 1"},
         {"bestmove 0000"}},
        {"stalemated: no move",
         {"position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "go depth 1"},
         {"bestmove 0000"}},
        {"the one mate in one, scored in moves",
         {"position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1", "go depth 3"},
         {"info depth 1 seldepth * score mate 1 nodes *", "bestmove a1a8"},
         1},
        {"a position that is no chess",
         {"position fen 8/8/8/8/8/8/8/8 w - - 0 1", "go depth 1"},
         {"info string not a playable position", "bestmove 0000"}},
        {"an illegal move is named and the game stops before it",
         {"position fen 7k/8/8/8/8/8/8/R6K w - - 0 1 moves a1a8 h8g8", "go depth 1"},
         {"info string not a legal move: h8g8", "bestmove h8*"}},
        {"the depth option caps the search",
         {"setoption name OwnBook value false", "setoption name depth value 2", "position startpos",
          "go"},
         {"bestmove *"},
         2},
        {"a command beyond the cap is capped too",
         {"setoption name OwnBook value false", "setoption name Depth value 1",
          "position startpos moves e2e4", "go depth 9"},
         {"bestmove *"},
         1},
        {"the book answers at once from the start, and says so",
         {"position startpos", "go depth 9"},
         {"info string book move ????", "bestmove *"},
         0},
        {"no book once it is switched off",
         {"setoption name OwnBook value false", "position startpos", "go depth 1"},
         {"bestmove *"},
         1},
        {"no book from a FEN start",
         {"position fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "go depth 1"},
         {"bestmove *"},
         1},
        {"stop while idle, ponderhit while idle, new game",
         {"stop", "ponderhit", "ucinewgame", "isready"},
         {"readyok"}},
        {"a new go ends the search before it",
         {"setoption name OwnBook value false", "position startpos", "go infinite", "go depth 1"},
         {"bestmove *", "bestmove *"}},
        {"movetime and clocks end by themselves",
         {"setoption name OwnBook value false", "position startpos", "go movetime 50",
          "position startpos moves d2d4", "go wtime 100 btime 100 winc 0 binc 0",
          "go wtime 0 btime 0 movestogo 1"},
         {"bestmove *", "bestmove *", "bestmove *"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        UciPeer peer;
        for (const std::string& command : c.Commands) peer.Send(command);
        std::string line;
        int deepest = 0;
        for (const std::string& answer : c.Answers) {
            bool found = false;
            while (!found && peer.Next(line)) {
                deepest = std::max(deepest, ReportDepth(line));
                if (Matches(line, answer))
                    found = true;
                else if (!UciPeer::IsSearchReport(line))
                    break;
            }
            ASSERT_TRUE(found) << "expected " << answer << ", last line " << line;
        }
        // Nothing else came but search reports.
        peer.Send("isready");
        ASSERT_TRUE(peer.NextAnswer(line));
        EXPECT_EQ(line, "readyok");
        if (c.Depth >= 0) {
            EXPECT_EQ(deepest, c.Depth);
        }
    }
}

TEST(UciLoopTest, InfiniteAndPonderHoldTheirMove) {
    struct Case {
        const char* Go;
        const char* Release;
    } cases[] = {
        {"go infinite", "stop"},
        {"go ponder wtime 1000 btime 1000", "ponderhit"},
        {"go ponder wtime 1000 btime 1000", "stop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Go);
        UciPeer peer;
        peer.Send("position fen 6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1");
        peer.Send(c.Go);
        // The mate ends the search by itself (a slow build may report the first iteration
        // part-way before it is found)...
        std::string line;
        bool mateFound = false;
        for (int i = 0; i < 8 && !mateFound && peer.Next(line); ++i)
            mateFound = Matches(line, "info depth 1 seldepth * score mate 1 *");
        EXPECT_TRUE(mateFound) << line;
        // ...but the move waits for the client.
        EXPECT_FALSE(peer.NextAnswer(line, 300)) << line;
        peer.Send(c.Release);
        ASSERT_TRUE(peer.NextAnswer(line));
        EXPECT_EQ(line, "bestmove a1a8");
    }
}

TEST(UciLoopTest, StopEndsAThinkingSearchAtOnce) {
    UciPeer peer;
    peer.Send("setoption name OwnBook value false");
    peer.Send("position startpos");
    peer.Send("go infinite");
    // The search is under way and reporting...
    std::string line;
    ASSERT_TRUE(peer.Next(line));
    EXPECT_TRUE(line.starts_with("info depth ")) << line;
    // ...answers isready in the middle of it, and gives no move of its own accord.
    peer.Send("isready");
    ASSERT_TRUE(peer.NextAnswer(line));
    EXPECT_EQ(line, "readyok");
    EXPECT_FALSE(peer.NextAnswer(line, 300)) << line;
    // stop brings the move; an engine that only moved at its depth cap would take minutes.
    peer.Send("stop");
    ASSERT_TRUE(peer.NextAnswer(line, 2000));
    EXPECT_TRUE(line.starts_with("bestmove ")) << line;
    EXPECT_NE(line, "bestmove 0000");
}

TEST(UciLoopTest, QuitWhileThinkingEndsTheLoop) {
    UciPeer peer;
    peer.Send("setoption name OwnBook value false");
    peer.Send("position startpos");
    peer.Send("go infinite");
    peer.Send("quit");
    std::string line;
    while (peer.Next(line)) EXPECT_FALSE(line.starts_with("bestmove")) << line;
}

TEST(UciLoopTest, SeedMakesTheBookChoiceRepeatable) {
    // The book picks among its replies at random; a seed fixes the pick, game after game.
    for (const char* seed : {"1", "2", "3", "4"}) {
        std::string moves[2];
        for (std::string& move : moves) {
            UciPeer peer;
            peer.Send(std::string("setoption name Seed value ") + seed);
            peer.Send("ucinewgame");
            peer.Send("position startpos moves e2e4");
            peer.Send("go depth 1");
            ASSERT_TRUE(peer.NextAnswer(move));
        }
        EXPECT_EQ(moves[0], moves[1]) << "seed " << seed;
    }
}

TEST(UciLoopTest, ScoresInProtocolUnits) {
    struct Case {
        int Value;
        const char* Score;
    } cases[] = {
        {0, "cp 0"},
        {256, "cp 100"},
        {-384, "cp -150"},
        {28799, "cp 11249"},
        {32000 - 128, "mate 1"},
        {32000 - 3 * 128, "mate 2"},
        {-(32000 - 2 * 128), "mate -1"},
        {-(32000 - 4 * 128), "mate -2"},
        {-32000, "mate 0"},
    };
    for (const Case& c : cases) EXPECT_EQ(UciScore(c.Value, 28800), c.Score) << c.Value;
    // The strong search's mates reach past the standard search's 25 plies.
    const Case strong[] = {
        {28799, "mate 13"},
        {-(32000 - 40 * 128), "mate -20"},
        {StrongMateThreshold - 1, "cp 7649"},
    };
    for (const Case& c : strong)
        EXPECT_EQ(UciScore(c.Value, StrongMateThreshold), c.Score) << c.Value;
}

} // namespace
} // namespace velmor
