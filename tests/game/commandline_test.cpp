// The command line's switch table and the recent-games list.
#include "game/commandline.h"
#include "game/recentgames.h"
#include "settings/settingsfile.h"

#include <fstream>
#include <gtest/gtest.h>

namespace velmor {

// Checks how program arguments become a run mode, numbers and file names, and how the list of
// recent games is ordered, captioned and stored. The switch table feeds whole argument lists to
// ReadCommandLine and compares each field of the answer. The list tests add names one after
// another, so each expectation rests on the order left by the additions before it.
TEST(CommandLine, SwitchTable) {
    const struct {
        std::vector<std::string> arguments;
        TRunMode mode;
        // Empty means the switch was not given, which differs from a default: "-Bbig" still gives
        // 36 and a bare "/T" gives 60. The ply has no such state and is 0 in both cases.
        std::optional<int> square, minutes;
        int ply;
        std::vector<std::string> files;
    } cases[] = {
        {{"S"}, rmScreenSaver, {}, {}, 0, {}},
        {{"/s"}, rmScreenSaver, {}, {}, 0, {}},
        {{"-c"}, rmSaverSetup, {}, {}, 0, {}},
        {{"/P123", "A"}, rmNormal, {}, {}, 0, {}},
        {{"X", "game.pgn"}, rmNormal, {}, {}, 0, {"X", "game.pgn"}},
        {{"/V12", "/B40"}, rmVariation, 40, {}, 12, {}},
        {{"/Vx", "-Bbig", "/T"}, rmVariation, 36, 60, 0, {}},
        {{"-T5", "a.vmr", "/t2"}, rmNormal, {}, 2, 0, {"a.vmr"}},
        {{"/"}, rmNormal, {}, {}, 0, {"/"}},
        {{"/tmp/t.pgn", "-"}, rmNormal, {}, {}, 0, {"/tmp/t.pgn", "-"}},
        {{""}, rmNormal, {}, {}, 0, {""}},
    };
    for (const auto& c : cases) {
        // Case does not matter and the last of two equal switches wins, so "-T5" followed by "/t2"
        // gives 2. A path such as "/tmp/t.pgn" stays a file although it begins like a switch.
        const TCommandLine line = ReadCommandLine(c.arguments);
        const std::string name = c.arguments.front();
        EXPECT_EQ(line.RunMode, c.mode) << name;
        EXPECT_EQ(line.SquareSize, c.square) << name;
        EXPECT_EQ(line.FinishMinutes, c.minutes) << name;
        EXPECT_EQ(line.VariationPly, c.ply) << name;
        EXPECT_EQ(line.Files, c.files) << name;
    }
}

TEST(RecentGames, NewestFirstWithoutDuplicates) {
    TRecentGames games;
    // Nine names fill the list exactly.
    for (int i = 1; i <= 9; ++i) AddRecentGame(games, "/g/game" + std::to_string(i) + ".pgn");
    EXPECT_EQ(games[0], "/g/game9.pgn");
    EXPECT_EQ(games[8], "/g/game1.pgn");
    // A tenth drops the oldest.
    AddRecentGame(games, "/g/game10.pgn");
    EXPECT_EQ(games[0], "/g/game10.pgn");
    EXPECT_EQ(games[8], "/g/game2.pgn");
    // One already listed, in another case, moves to the top without a second copy.
    AddRecentGame(games, "/G/GAME5.PGN");
    EXPECT_EQ(games[0], "/G/GAME5.PGN");
    // Both spellings are counted, so a lower-case copy left behind would make this 2.
    EXPECT_EQ(std::count_if(games.begin(), games.end(),
                            [](const std::string& g) {
                                return g.find("ame5") != g.npos || g.find("AME5") != g.npos;
                            }),
              1);
    // Moving an entry up shifts only those that stood above it, so the last place is unchanged.
    EXPECT_EQ(games[8], "/g/game2.pgn");
    // The oldest one too.
    AddRecentGame(games, "/g/game2.pgn");
    EXPECT_EQ(games[0], "/g/game2.pgn");
    EXPECT_EQ(games[8], "/g/game3.pgn");
    AddRecentGame(games, "");
    // An empty name is ignored and does not push the others down.
    EXPECT_EQ(games[0], "/g/game2.pgn");

    // The folder is cut off at either kind of slash.
    EXPECT_EQ(RecentGameCaption(3, "/home/u/games/kasparov.pgn"), "&3 kasparov.pgn");
    EXPECT_EQ(RecentGameCaption(1, "C:\\games\\old.vmr"), "&1 old.vmr");
    EXPECT_EQ(RecentGameCaption(2, "plain.fen"), "&2 plain.fen");
}

TEST(RecentGames, KeptInTheSettingsFile) {
    const std::string file = testing::TempDir() + "recent.ini";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. File2 is missing to show that a gap loads as an empty slot and File3 keeps its
    // place.
    std::ofstream(file) << "[Games]\nFile1=/a.pgn\nFile3=/c.pgn\n";
    SetSettingsFile(file);
    TRecentGames games = LoadRecentGames();
    EXPECT_EQ(games[0], "/a.pgn");
    EXPECT_EQ(games[1], "");
    EXPECT_EQ(games[2], "/c.pgn");
    AddRecentGame(games, "/b.pgn");
    SaveRecentGames(games);
    const TRecentGames read = LoadRecentGames();
    EXPECT_EQ(read, games);
    // The settings path outlives this test within the process, so it is not left pointing at the
    // temporary file.
    SetSettingsFile("");
}

} // namespace velmor
