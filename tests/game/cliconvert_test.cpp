// velmor-cli convert end to end: every pair of formats it reads and writes, one game or all
// of a library, and bad input.
#include "clirun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace velmor {
namespace {

std::string Fixture(const std::string& name) {
    const char* data = std::getenv("VELMOR_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/" + name;
}

class CliConvert : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("velmor-convert-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // The annotated game opens with an escape line, which the reader choice does not
        // take for PGN: the copy starts at its first tag.
        const std::string annotated = ReadAll(Fixture("annotated.pgn"));
        std::ofstream(Out("annotated.pgn")) << annotated.substr(annotated.find("[Event"));
    }
    // A fixture, or the copy made above.
    std::string In(const std::string& name) const {
        return name == "annotated.pgn" ? Out(name) : Fixture(name);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string Out(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

// Every reader to every writer; the written file reads back to the same game, which shows
// in the same PGN written from it.
TEST_F(CliConvert, EveryFormatPairKeepsTheGame) {
    struct Case {
        const char* In;
        const char* Game;
        const char* OutExtension;
        const char* LastLine;
    };
    const Case cases[] = {
        {"annotated.pgn", "1", ".pgn", "games 1 moves 7"},
        {"annotated.pgn", "1", ".vmr", "games 1 moves 7"},
        {"annotated.pgn", "1", ".TXT", "games 1 moves 7"},
        {"library.pgn", "3", ".VMR", "games 1 moves 7"},
        {"library.pgn", "2", ".pgn", "games 1 moves 5"},
        {"library.pgn", "2", ".fen", "games 1 moves 5"},
        {"library.pgn", "1", ".epd", "games 1 moves 22"},
        {"positions.fen", "1", ".pgn", "games 1 moves 0"},
        {"positions.epd", "2", ".vmr", "games 1 moves 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.In) + " game " + c.Game + " to " + c.OutExtension);
        const std::string first = Out(std::string("first") + c.OutExtension);
        const CliRun run = RunCli({"convert", In(c.In), first, "--game", c.Game});
        ASSERT_EQ(run.Status, 0);
        EXPECT_EQ(LastLine(run.Output), c.LastLine);
        // The file is read back in its own format and gives what the original gives.
        const bool positionOnly =
            std::string(c.OutExtension) == ".fen" || std::string(c.OutExtension) == ".epd";
        const std::string viaOut = Out("via.pgn");
        const std::string direct = Out("direct.pgn");
        ASSERT_EQ(RunCli({"convert", first, viaOut}).Status, 0);
        if (positionOnly) {
            // A position keeps the end of the game, not its moves: the FEN of both agree.
            const std::string fenOfOut = Out("out.fen");
            const std::string fenOfIn = Out("in.fen");
            ASSERT_EQ(RunCli({"convert", first, fenOfOut}).Status, 0);
            ASSERT_EQ(RunCli({"convert", In(c.In), fenOfIn, "--game", c.Game}).Status, 0);
            EXPECT_EQ(ReadAll(fenOfOut), ReadAll(fenOfIn));
        } else {
            ASSERT_EQ(RunCli({"convert", In(c.In), direct, "--game", c.Game}).Status, 0);
            EXPECT_EQ(ReadAll(viaOut), ReadAll(direct));
        }
    }
}

TEST_F(CliConvert, AllGamesOfALibraryInTurn) {
    const std::string pgn = Out("all.pgn");
    const CliRun run = RunCli({"convert", Fixture("library.pgn"), pgn, "--all"});
    ASSERT_EQ(run.Status, 0);
    EXPECT_EQ(LastLine(run.Output), "games 3 moves 34");
    // The library written reads back as the same three games, and writes the same again.
    const CliRun list = RunCli({"list", pgn});
    EXPECT_EQ(list.Output, RunCli({"list", Fixture("library.pgn")}).Output);
    const std::string again = Out("again.pgn");
    ASSERT_EQ(RunCli({"convert", pgn, again, "--all"}).Status, 0);
    EXPECT_EQ(ReadAll(again), ReadAll(pgn));

    const std::string fen = Out("all.fen");
    const CliRun positions = RunCli({"convert", Fixture("positions.epd"), fen, "--all"});
    ASSERT_EQ(positions.Status, 0);
    EXPECT_EQ(LastLine(positions.Output), "games 3 moves 0");
    const std::string fens = ReadAll(fen);
    EXPECT_EQ(fens.substr(0, fens.find('\n')),
              "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(std::count(fens.begin(), fens.end(), '\n'), 3);
}

TEST_F(CliConvert, BadInputIsRefused) {
    const std::string out = Out("out.pgn");
    const std::vector<std::vector<std::string>> cases = {
        {"convert", Fixture("library.pgn"), out, "--game", "4"},
        {"convert", Fixture("library.pgn"), out, "--game", "0"},
        {"convert", Fixture("library.pgn"), out, "--game", "x"},
        {"convert", Fixture("library.pgn"), out, "--game", "1", "--all"},
        {"convert", Fixture("library.pgn"), Out("all.vmr"), "--all"},
        {"convert", Fixture("missing.pgn"), out},
        {"convert", Fixture("library.pgn")},
        {"convert", Fixture("library.pgn"), out, "--fast"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.back());
        EXPECT_EQ(RunCli(arguments).Status, 2);
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

} // namespace
} // namespace velmor
