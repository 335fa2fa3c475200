// velmor-uci under clients that are not ours: Debian's polyglot drives it through a short
// game over the xboard protocol, and the match driver plays it against itself at a bullet
// time control and gives up on engines that do not start or answer.
#include "engine/interface.h"
#include "match/match.h"
#include "platform/childprocess.h"
#include "uci/coordinatemove.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmor {
namespace {

std::string VelmorUci() {
    const char* bin = std::getenv("VELMOR_BIN");
    return std::string(bin ? bin : ".") + "/velmor-uci";
}

std::string FindPolyglot() {
    for (const char* path : {"/usr/games/polyglot", "/usr/bin/polyglot"})
        if (access(path, X_OK) == 0) return path;
    return {};
}

std::filesystem::path ScratchFolder(const std::string& name) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(ForeignClientTest, PolyglotDrivesAShortGame) {
    std::string polyglot = FindPolyglot();
    if (polyglot.empty()) GTEST_SKIP() << "polyglot is not installed (Debian package polyglot)";
    // polyglot keeps its settings under HOME: a scratch folder, not the user's.
    std::filesystem::path home = ScratchFolder("velmor-polyglot");
    ChildProcess adapter;
    ASSERT_TRUE(adapter.Start({polyglot, "-noini", "-ec", VelmorUci()}, {"HOME=" + home.string()}));
    std::string line;
    adapter.WriteLine("xboard");
    adapter.WriteLine("protover 2");
    bool done = false;
    while (!done && adapter.ReadLine(line, 10000)) done = line == "feature done=1";
    ASSERT_TRUE(done) << "polyglot did not finish its feature list";
    // The engine plays both sides, three plies deep, past the end of its book.
    adapter.WriteLine("new");
    adapter.WriteLine("sd 3");
    std::vector<std::string> moves;
    for (int ply = 0; ply < 24; ++ply) {
        adapter.WriteLine("go");
        bool moved = false;
        while (!moved && adapter.ReadLine(line, 20000)) {
            ASSERT_FALSE(line.starts_with("Illegal") || line.starts_with("Error") ||
                         line.starts_with("tellusererror"))
                << line;
            if (line.starts_with("move ")) {
                moves.push_back(line.substr(5));
                moved = true;
            }
        }
        ASSERT_TRUE(moved) << "no move at ply " << ply << ", last line " << line;
    }
    adapter.WriteLine("quit");
    adapter.Stop(3000);
    std::filesystem::remove_all(home);
    // Every move is legal in the game the moves before it make.
    TEngine referee;
    referee.ResetEngine(nullptr, nullptr);
    for (const std::string& move : moves) EXPECT_TRUE(PlayCoordinateMove(referee, move)) << move;
}

// Sanitizer builds run several times slower than the program users get, so the clock is
// not theirs to judge; legality still is.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SanitizedBuild = true;
#else
constexpr bool SanitizedBuild = false;
#endif
#else
constexpr bool SanitizedBuild = false;
#endif

TEST(ForeignClientTest, BulletMatchWithoutForfeits) {
    std::filesystem::path folder = ScratchFolder("velmor-match");
    MatchSettings settings;
    settings.Engines[0].Command = {VelmorUci()};
    settings.Engines[1].Command = {VelmorUci()};
    settings.Engines[1].Options = {{"OwnBook", "false"}};
    settings.Games = 2;
    settings.BaseMs = 1000;
    settings.IncrementMs = 10;
    settings.Openings = {
        OpeningOfLine("e2e4 c7c5"),
        OpeningOfLine("rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq - 0 1")};
    settings.PgnPath = (folder / "games.pgn").string();
    std::vector<std::string> reports;
    MatchScore score;
    std::string error;
    ASSERT_TRUE(PlayMatch(
        settings, [&](const std::string& line) { reports.push_back(line); }, score, error))
        << error;
    EXPECT_EQ(score.Wins + score.Draws + score.Losses, 2);
    ASSERT_EQ(reports.size(), 2u);
    for (const std::string& report : reports) {
        if (!SanitizedBuild) {
            EXPECT_EQ(report.find("time forfeit"), std::string::npos) << report;
        }
        EXPECT_EQ(report.find("illegal"), std::string::npos) << report;
    }
    // Two score sheets, the first from the opening's moves.
    std::ifstream file(settings.PgnPath);
    std::stringstream pgn;
    pgn << file.rdbuf();
    std::string text = pgn.str();
    EXPECT_EQ(text.find("[Round \"1\"]"), text.rfind("[Round \"1\"]"));
    EXPECT_NE(text.find("[Round \"2\"]"), std::string::npos);
    EXPECT_NE(text.find("[TimeControl \"1+0.01\"]"), std::string::npos);
    EXPECT_NE(text.find("\n1. e4 c5 2. "), std::string::npos) << text;
    std::filesystem::remove_all(folder);
}

TEST(ForeignClientTest, MatchCommandWithTheBuiltinEngine) {
    // builtin starts the command's own program on the protocol.
    const char* bin = std::getenv("VELMOR_BIN");
    ChildProcess cli;
    ASSERT_TRUE(cli.Start({std::string(bin ? bin : ".") + "/velmor-cli", "match", "--engine1",
                           "builtin", "--engine2", VelmorUci(), "--games", "1", "--tc", "1+0.01"}));
    std::vector<std::string> lines;
    std::string line;
    while (cli.ReadLine(line, 30000)) lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("game 1 Velmor - Velmor ")) << lines[0];
    EXPECT_TRUE(lines[1] == "score 1-0-0" || lines[1] == "score 0-1-0" || lines[1] == "score 0-0-1")
        << lines[1];
}

TEST(ForeignClientTest, EnginesThatDoNotStartOrAnswerEndTheMatch) {
    struct Case {
        std::vector<std::string> Command;
        const char* Error;
    } cases[] = {
        {{"/nonexistent/engine"}, "cannot start /nonexistent/engine"},
        {{"/bin/false"}, "/bin/false does not answer uci"},
    };
    for (const Case& c : cases) {
        MatchSettings settings;
        settings.Engines[0].Command = {VelmorUci()};
        settings.Engines[1].Command = c.Command;
        MatchScore score;
        std::string error;
        EXPECT_FALSE(PlayMatch(
            settings, [](const std::string&) {}, score, error));
        EXPECT_EQ(error, c.Error);
    }
}

} // namespace
} // namespace velmor
