// Matches through the game model: the built-in engine against itself at a fast control with
// every game recorded and written by the PGN writer, openings read from PGN, and a program
// that fails losing its game while the match goes on.
#include "../gamefiles/loadedgame.h"
#include "engine/interface.h"
#include "gamefiles/gametext.h"
#include "gamefiles/pgn.h"
#include "match/match.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace velmor {

namespace {

MatchSettings FastMatch() {
    MatchSettings settings;
    settings.Engines[0].BuiltIn = true;
    settings.Engines[1].BuiltIn = true;
    settings.Games = 2;
    // The increment leaves each move a margin that a loaded machine's scheduling cannot eat,
    // so a time forfeit means the engine's own time keeping failed.
    settings.BaseMs = 500;
    settings.IncrementMs = 50;
    return settings;
}

TEST(MatchTest, TheBuiltInEnginePlaysItselfAndEveryGameIsWritten) {
    MatchSettings settings = FastMatch();
    settings.Openings = {OpeningOfLine("e2e4 c7c5")};
    settings.PgnPath = testing::TempDir() + "velmor-match-" + std::to_string(getpid()) + ".pgn";
    std::vector<std::string> reports;
    MatchScore score;
    std::string error;
    ASSERT_TRUE(PlayMatch(
        settings, [&](const std::string& line) { reports.push_back(line); }, score, error))
        << error;
    EXPECT_EQ(score.Wins + score.Draws + score.Losses, 2);
    ASSERT_EQ(reports.size(), 2u);
    for (const std::string& report : reports) {
        EXPECT_TRUE(report.find("Velmor - Velmor") != std::string::npos) << report;
        EXPECT_EQ(report.find("time forfeit"), std::string::npos) << report;
        EXPECT_EQ(report.find("illegal"), std::string::npos) << report;
    }
    // The file reads back as two games from the opening, each a legal game to its result.
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(settings.PgnPath, bytes));
    GameText text;
    text.SetText(bytes, settings.PgnPath);
    ASSERT_EQ(PgnSelectList(text).size(), 2u) << bytes;
    InitEngineTables();
    for (size_t g = 0; g < 2; ++g) {
        TLoadedGame loader;
        ASSERT_TRUE(LoadPGN(text, g, loader));
        EXPECT_TRUE(loader.Errors().empty()) << "game " << g + 1;
        const GameRecord& record = loader.Record();
        ASSERT_GT(record.EntryCount(), 2);
        EXPECT_EQ(CoordinateText(record.GameEntries[0].Move), "e2e4");
        EXPECT_EQ(CoordinateText(record.GameEntries[1].Move), "c7c5");
        EXPECT_NE(loader.Info().Result, "*") << "game " << g + 1;
        // A draw's result token reads back as a draw entry after the moves.
        int moves = 0;
        for (const TGameEntry& entry : record.GameEntries)
            moves += IsDrawEntry(entry.Move) || IsResignationEntry(entry.Move) ? 0 : 1;
        EXPECT_TRUE(reports[g].ends_with("plies " + std::to_string(moves))) << reports[g];
    }

    std::remove(settings.PgnPath.c_str());
}

TEST(MatchTest, OpeningsComeFromPgnWithTheirStart) {
    const std::string text = "[Event \"a\"]\n\n1. d4 Nf6 2. c4 *\n\n"
                             "[Event \"b\"]\n[SetUp \"1\"]\n"
                             "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 1\"]\n\n1... Kd7 2. e4 *\n";
    std::vector<MatchOpening> openings;
    std::string error;
    ASSERT_TRUE(PgnOpenings(text, openings, error)) << error;
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_EQ(openings[0].Fen, "");
    EXPECT_EQ(openings[0].Moves, (std::vector<std::string>{"d2d4", "g8f6", "c2c4"}));
    EXPECT_EQ(openings[1].Fen, "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1");
    EXPECT_EQ(openings[1].Moves, (std::vector<std::string>{"e8d7", "e2e4"}));
    EXPECT_FALSE(PgnOpenings("no games here", openings = {}, error));
}

TEST(MatchTest, AProgramThatFailsLosesItsGameAndTheMatchGoesOn) {
    MatchSettings settings = FastMatch();
    settings.Engines[1].BuiltIn = false;
    // It ends at its second search of each run, and is started again for the next game.
    settings.Engines[1].Command = {FAKE_UCI_ENGINE, "crash:2"};
    std::vector<std::string> reports;
    MatchScore score;
    std::string error;
    ASSERT_TRUE(PlayMatch(
        settings, [&](const std::string& line) { reports.push_back(line); }, score, error))
        << error;
    EXPECT_EQ(score.Wins, 2);
    ASSERT_EQ(reports.size(), 2u);
    for (const std::string& report : reports)
        EXPECT_NE(report.find("engine ended (Fake crash:2)"), std::string::npos) << report;
}

} // namespace

} // namespace velmor
