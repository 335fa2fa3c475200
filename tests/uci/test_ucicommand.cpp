// The command reader: what each line becomes, for well-formed and malformed lines.
#include "uci/ucicommand.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// Feeds single lines to ParseUciCommand and checks the returned command: its verb and the fields
// that position, go and setoption fill in. Malformed input is expected to give the verb None or
// leave fields at harmless values. No session or engine takes part, so the results depend on the
// text alone.
TEST(UciCommandTest, VerbsAndSkippedWords) {
    struct Case {
        const char* Line;
        UciVerb Verb;
    } cases[] = {
        {"uci", UciVerb::Uci},
        {"  isready \r", UciVerb::IsReady},
        {"ucinewgame", UciVerb::UciNewGame},
        {"stop", UciVerb::Stop},
        {"ponderhit", UciVerb::PonderHit},
        {"quit", UciVerb::Quit},
        // Unknown words before the command word are skipped.
        {"joho\tisready", UciVerb::IsReady},
        {"", UciVerb::None},
        {"\t \t", UciVerb::None},
        {"ISREADY", UciVerb::None},
        {"isreadyx", UciVerb::None},
        {"debug on", UciVerb::None},
        // A position command needs its start.
        {"position", UciVerb::None},
        {"position moves e2e4", UciVerb::None},
        {"setoption value 3", UciVerb::None},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseUciCommand(c.Line).Verb, c.Verb) << c.Line;
}

TEST(UciCommandTest, Positions) {
    // The doubled space and the tab are plain separators, so no empty move may enter the list.
    UciCommand start = ParseUciCommand("position startpos moves e2e4  e7e5\tg1f3");
    EXPECT_EQ(start.Verb, UciVerb::Position);
    EXPECT_TRUE(start.StartPos);
    EXPECT_EQ(start.Moves, (std::vector<std::string>{"e2e4", "e7e5", "g1f3"}));

    // A FEN contains spaces itself, so its text runs up to the word moves and is rejoined with
    // single spaces.
    UciCommand fen = ParseUciCommand("position fen  8/8/8/8/8/8/8/K6k w - - 0 1 moves a1a2");
    EXPECT_FALSE(fen.StartPos);
    EXPECT_EQ(fen.Fen, "8/8/8/8/8/8/8/K6k w - - 0 1");
    EXPECT_EQ(fen.Moves, std::vector<std::string>{"a1a2"});

    // Unlike a bare position, this keeps its verb with an empty FEN, which lets the session answer
    // that the position is not playable.
    UciCommand bare = ParseUciCommand("position fen");
    EXPECT_EQ(bare.Verb, UciVerb::Position);
    EXPECT_EQ(bare.Fen, "");
    EXPECT_TRUE(bare.Moves.empty());
}

TEST(UciCommandTest, GoLimits) {
    UciGoLimits all = ParseUciCommand("go wtime 1000 btime 2000 winc 10 binc 20 movestogo 5 "
                                      "movetime 300 depth 7 infinite ponder")
                          .Go;
    EXPECT_EQ(all.WTime, 1000);
    EXPECT_EQ(all.BTime, 2000);
    EXPECT_EQ(all.WInc, 10);
    EXPECT_EQ(all.BInc, 20);
    EXPECT_EQ(all.MovesToGo, 5);
    EXPECT_EQ(all.MoveTime, 300);
    EXPECT_EQ(all.Depth, 7);
    EXPECT_TRUE(all.Infinite);
    EXPECT_TRUE(all.Ponder);

    // Negative clocks (some clients send them when time is up) read as zero, huge ones are
    // clamped, and a keyword without its number leaves the next word a keyword.
    UciGoLimits odd = ParseUciCommand("go wtime -50 btime 99999999999999999999999 winc x depth "
                                      "movestogo 3 movetime 1e3 searchmoves e2e4 nodes 5 binc")
                          .Go;
    // Zero rather than a negative value matters here, because the time budget takes a clock of -1
    // as no clock at all.
    EXPECT_EQ(odd.WTime, 0);
    EXPECT_EQ(odd.BTime, 1'000'000'000'000);
    EXPECT_EQ(odd.WInc, 0);
    EXPECT_EQ(odd.Depth, 0);
    EXPECT_EQ(odd.MovesToGo, 3);
    // The whole word must be a number: 1e3 is not read as 1. MoveTime stays at -1, distinct from a
    // movetime of 0, which is a real limit.
    EXPECT_EQ(odd.MoveTime, -1);
    EXPECT_EQ(odd.BInc, 0);
    EXPECT_FALSE(odd.Infinite);
}

TEST(UciCommandTest, Options) {
    // The name takes every word up to value, and the words of both parts are rejoined with one
    // space, so the doubled space disappears.
    UciCommand c = ParseUciCommand("setoption name Some Option value a  b");
    EXPECT_EQ(c.Verb, UciVerb::SetOption);
    EXPECT_EQ(c.OptionName, "Some Option");
    EXPECT_EQ(c.OptionValue, "a b");
    // Without the word value, the rest of the line is the name.
    UciCommand noValue = ParseUciCommand("setoption name Clear Hash");
    EXPECT_EQ(noValue.OptionName, "Clear Hash");
    EXPECT_EQ(noValue.OptionValue, "");
}

} // namespace
} // namespace velmor
