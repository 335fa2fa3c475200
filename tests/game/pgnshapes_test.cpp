// PGN as other programs write it, opened the way the window opens it and through velmor-cli:
// a leading comment or escape line, another first tag, games without tags, puzzle positions,
// move numbers that disagree with the position, results after either side's move, escaped
// tag values, a byte-order mark and CRLF line ends. Game counts agree with pgn-extract.
#include "clirun.h"
#include "game/gamelibrary.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "modelfixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmor {
namespace {

std::string Fixture(const std::string& name) {
    const char* data = std::getenv("VELMOR_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/pgn/" + name;
}

struct ExpectedGame {
    const char* File;
    size_t Index;
    int Plies;
    const char* Fen;
};

// The final position of every game of the fixtures; a resignation or an agreed draw counts
// as a ply of its own.
const ExpectedGame Expected[] = {
    {"eco-opening.pgn", 0, 1, "rnbqkbnr/pppppppp/8/8/1P6/8/P1PPPPPP/RNBQKBNR b KQkq b3 0 1"},
    {"eco-opening.pgn", 1, 2, "rnbqkb1r/pppppppp/7n/8/1P6/8/P1PPPPPP/RNBQKBNR w KQkq - 1 2"},
    {"eco-opening.pgn", 2, 2, "rnbqkbnr/pp1ppppp/2p5/8/1P6/8/P1PPPPPP/RNBQKBNR w KQkq - 0 2"},
    {"site-first.pgn", 0, 8, "r1bqkb1r/1ppp1ppp/p1n2n2/4p3/B3P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 2 5"},
    {"site-first.pgn", 1, 4, "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3"},
    {"puzzles.pgn", 0, 1, "3R2k1/5ppp/8/8/8/8/5PPP/6K1 b - - 2 1"},
    {"puzzles.pgn", 1, 1, "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 6 2"},
    {"puzzles.pgn", 2, 4, "6k1/2R2ppp/8/8/8/8/5PPP/6K1 w - - 8 3"},
    {"puzzles.pgn", 3, 4, "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"},
    {"puzzles.pgn", 4, 1, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"},
    {"escaped.pgn", 0, 3, "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq d6 0 2"},
    {"tagless.pgn", 0, 4, "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3"},
    {"tagless.pgn", 1, 3, "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq d6 0 2"},
    {"tagless.pgn", 2, 3, "rnbqkbnr/pppp1ppp/8/4p3/2P5/2N5/PP1PPPPP/R1BQKBNR b KQkq - 1 2"},
    {"crlf.pgn", 0, 3, "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2"},
    {"bom-crlf.pgn", 0, 62, "4r1n1/6RR/1p2pk2/2b1p3/4P1P1/8/PP2K2P/8 b - - 0 31"},
};

const std::pair<const char*, size_t> GameCounts[] = {
    {"eco-opening.pgn", 3}, {"site-first.pgn", 2}, {"puzzles.pgn", 5},  {"escaped.pgn", 1},
    {"tagless.pgn", 3},     {"crlf.pgn", 1},       {"bom-crlf.pgn", 1},
};

class PgnShapes : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        settings.OpenToEnd = true;
        settings.FastOpen = true;
    }
    bool Load(const std::string& file, size_t index) {
        if (library.FileName() != Fixture(file) && library.Open(Fixture(file)) != loLoaded)
            return false;
        TModelLoader loader(model, nullptr);
        if (!library.Load(index, loader)) return false;
        loader.FinishLoad();
        return loader.Started();
    }
    std::string Saved() {
        GameText text;
        text.BeginWrite("");
        WriteGame(text, model, gwPGN, {});
        text.FlushLine();
        return text.JoinedText();
    }
    TGameLibrary library;
};

TEST_F(PgnShapes, EveryGameOpensToItsEndWithoutAMessage) {
    for (const auto& [file, count] : GameCounts) {
        ASSERT_EQ(library.Open(Fixture(file)), loLoaded) << file;
        EXPECT_EQ(library.GameCount(), count) << file;
    }
    // Opened fast, and replayed move by move as the window opens games by default.
    for (const bool fast : {true, false}) {
        settings.FastOpen = fast;
        settings.MoveDelay = 0;
        for (const ExpectedGame& game : Expected) {
            SCOPED_TRACE(std::string(game.File) + " game " + std::to_string(game.Index + 1) +
                         (fast ? " fast" : " replayed"));
            ASSERT_TRUE(Load(game.File, game.Index));
            EXPECT_EQ(model.Record().EndPly - model.Record().FirstPly, game.Plies);
            EXPECT_EQ(model.PositionFEN(), game.Fen);
            EXPECT_TRUE(heard.Errors.empty());
            heard.Errors.clear();
        }
    }
}

TEST_F(PgnShapes, WhatIsReadIsWrittenBackInTheStandardForm) {
    // A result against the side that has just moved is kept as the game's result.
    ASSERT_TRUE(Load("puzzles.pgn", 4));
    EXPECT_NE(Saved().find("[Result \"0-1\"]"), std::string::npos);
    EXPECT_NE(Saved().find("\n1. e4 0-1\n"), std::string::npos);
    // The puzzle's half-move count stays as the file gave it.
    ASSERT_TRUE(Load("puzzles.pgn", 1));
    EXPECT_NE(
        Saved().find("[FEN \"rnbqkbnr/pppp1ppp/8/4p3/6P1/5P2/PPPPP2P/RNBQKBNR b KQkq - 5 1\"]"),
        std::string::npos);
    // Escaped values are read as their characters and written escaped again.
    ASSERT_TRUE(Load("escaped.pgn", 0));
    EXPECT_EQ(model.Info()[giEvent], "Say \"hello\"");
    EXPECT_EQ(model.Info()[giSite], "C:\\chess\\club");
    const std::string escaped = Saved();
    for (const char* line : {"[Event \"Say \\\"hello\\\"\"]", "[Site \"C:\\\\chess\\\\club\"]",
                             "[White \"O'Brien, \\\"Tiger\\\"\"]", "[Black \"Back\\\\slash\"]"})
        EXPECT_NE(escaped.find(std::string(line) + "\n"), std::string::npos) << line;
    // Both spellings of the ratings are read; the standard one is written.
    ASSERT_TRUE(Load("site-first.pgn", 0));
    EXPECT_EQ(model.Info()[giWhiteELO], "1850");
    EXPECT_EQ(model.Info()[giBlackELO], "1790");
    const std::string rated = Saved();
    EXPECT_NE(rated.find("[WhiteElo \"1850\"]\n"), std::string::npos);
    EXPECT_NE(rated.find("[BlackElo \"1790\"]\n"), std::string::npos);
    EXPECT_EQ(rated.find("ELO"), std::string::npos);
    EXPECT_NE(rated.find("[Termination \"Normal\"]\n"), std::string::npos);
}

TEST(PgnShapesCli, ListCountsAndConvertReachesEveryFinalPosition) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("velmor-pgnshapes-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    for (const auto& [file, count] : GameCounts) {
        SCOPED_TRACE(file);
        const CliRun list = RunCli({"list", Fixture(file)});
        EXPECT_EQ(list.Status, 0);
        EXPECT_TRUE(list.Output.ends_with("games " + std::to_string(count) + "\n")) << list.Output;
        const std::string out = (folder / (std::string(file) + ".fen")).string();
        const CliRun convert = RunCli({"convert", Fixture(file), out, "--all"});
        EXPECT_EQ(convert.Status, 0);
        std::ifstream written(out);
        std::vector<std::string> fens;
        for (std::string line; std::getline(written, line);) fens.push_back(line);
        std::vector<std::string> expected;
        for (const ExpectedGame& game : Expected)
            if (std::string(game.File) == file) expected.push_back(game.Fen);
        EXPECT_EQ(fens, expected);
    }
    std::filesystem::remove_all(folder);
}

// pgn-extract's own count, from its report on standard error; -1 when it cannot be run.
int PgnExtractCount(const std::string& program, const std::string& file) {
    std::vector<std::string> arguments{program, "-o", "/dev/null", file};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int ends[2];
    if (pipe(ends) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 2);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid) return -1;
    const size_t at = report.find(" matched out of ");
    if (at == std::string::npos) return -1;
    std::istringstream number(report.substr(at + 16));
    int count = -1;
    number >> count;
    return count;
}

TEST(PgnShapesCli, GameCountsAgreeWithPgnExtract) {
    std::string program;
    for (const char* candidate : {"/usr/games/pgn-extract", "/usr/bin/pgn-extract"})
        if (access(candidate, X_OK) == 0) program = candidate;
    if (program.empty()) GTEST_SKIP() << "pgn-extract is not installed";
    std::vector<std::string> files;
    for (const auto& [file, count] : GameCounts) files.push_back(Fixture(file));
    // Debian's openings file opens with a comment and names its games by ECO tags only.
    if (access("/usr/share/pgn-extract/eco.pgn", R_OK) == 0)
        files.push_back("/usr/share/pgn-extract/eco.pgn");
    for (const std::string& file : files) {
        const CliRun list = RunCli({"list", file});
        const size_t cut = list.Output.rfind("games ");
        ASSERT_NE(cut, std::string::npos) << file;
        EXPECT_EQ(std::stoi(list.Output.substr(cut + 6)), PgnExtractCount(program, file)) << file;
    }
}

} // namespace
} // namespace velmor
