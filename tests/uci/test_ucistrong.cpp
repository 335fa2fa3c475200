// The strong search's options as a client sets them: the switch between the two searches and
// the size of the table, each read back from the engine after the loop has answered.
#include "tests/uci/ucipeer.h"
#include "uci/ucisession.h"

#include <gtest/gtest.h>

#include <set>

namespace velmor {
namespace {

using testing::UciPeer;

// Waits for the loop's answer to isready; a refusal of a bad value may come before it.
void Sync(UciPeer& peer) {
    peer.Send("isready");
    std::string line;
    while (peer.NextAnswer(line) && line != "readyok")
        ASSERT_TRUE(line.starts_with("info string refused"));
    ASSERT_EQ(line, "readyok");
}

TEST(UciStrongSearchTest, OptionsReachTheEngine) {
    UciSession session([](std::string_view) {});
    struct Step {
        const char* Command;
        bool Strong;
        int Megabytes;
    } steps[] = {
        {"setoption name StrongSearch value true", true, 16},
        {"setoption name Hash value 64", true, 64},
        {"setoption name Hash value 0", true, 1},
        {"setoption name Hash value many", true, 1},
        {"setoption name strongsearch value FALSE", false, 1},
        {"setoption name StrongSearch value maybe", false, 1},
        {"setoption name Hash value 4096", false, 1024},
    };
    for (const Step& s : steps) {
        session.Handle(ParseUciCommand(s.Command));
        EXPECT_EQ(session.Engine.StrongSearchEnabled(), s.Strong) << s.Command;
        EXPECT_EQ(session.Engine.HashMegabytes(), s.Megabytes) << s.Command;
    }
}

// A strong search through the protocol, with the table cleared between two of them: both
// bring a legal move and the second does not depend on the first.
TEST(UciStrongSearchTest, SearchesAndClearsItsTable) {
    UciPeer peer;
    peer.Send("setoption name OwnBook value false");
    peer.Send("setoption name StrongSearch value true");
    std::string first;
    std::string second;
    for (std::string* move : {&first, &second}) {
        peer.Send("setoption name Clear Hash");
        peer.Send("position fen r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ - 0 8");
        peer.Send("go depth 8");
        ASSERT_TRUE(peer.NextAnswer(*move));
        EXPECT_TRUE(move->starts_with("bestmove ")) << *move;
        EXPECT_NE(*move, "bestmove 0000");
    }
    EXPECT_EQ(first, second);
    peer.Send("setoption name StrongSearch value false");
    Sync(peer);
}

// The client's limits hold for the strong search as for the standard one: the root moves it
// may play, several lines each with a different first move, and a mate in n found by depth.
TEST(UciStrongSearchTest, HonoursTheSearchLimits) {
    UciPeer peer;
    peer.Send("setoption name OwnBook value false");
    peer.Send("setoption name StrongSearch value true");
    std::string line;
    peer.Send("position startpos");
    peer.Send("go depth 6 searchmoves a2a3 h2h4");
    ASSERT_TRUE(peer.NextAnswer(line));
    EXPECT_TRUE(line.starts_with("bestmove a2a3") || line.starts_with("bestmove h2h4")) << line;
    peer.Send("setoption name MultiPV value 3");
    peer.Send("go depth 6");
    std::set<std::string> firstMoves;
    while (peer.Next(line) && !line.starts_with("bestmove"))
        if (line.starts_with("info depth 6 ") && line.find(" multipv ") != std::string::npos)
            firstMoves.insert(line.substr(line.find(" pv ") + 4, 4));
    EXPECT_EQ(firstMoves.size(), 3u);
    peer.Send("setoption name MultiPV value 1");
    peer.Send("position fen 1k6/8/2K5/8/8/8/8/7R w - - 0 1");
    peer.Send("go mate 2");
    std::string score;
    while (peer.Next(line) && !line.starts_with("bestmove"))
        if (line.find(" score ") != std::string::npos) score = line;
    EXPECT_NE(score.find(" score mate 2 "), std::string::npos) << score;
    // Two first moves mate in two here: Rh7 and Ra1.
    EXPECT_TRUE(line.starts_with("bestmove h1h7") || line.starts_with("bestmove h1a1")) << line;
    peer.Send("setoption name StrongSearch value false");
    Sync(peer);
}

} // namespace
} // namespace velmor
