// Game files through velmor-cli convert as users met them: set-up positions and their counts,
// results of a game decided at its start, long moves in the native columns, the messages of
// damaged files in the language file's words, and what convert answers when nothing came
// through. Openings of velmor-cli match as other tools write them.
#include "clirun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace velmor {
namespace {

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class CliFiles : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("velmor-clifiles-" + std::to_string(getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }
    // Converts a file and gives the run; the output file's text goes to `written`.
    CliRun Convert(const std::string& in, const std::string& outName, std::string* written) {
        CliRun run = RunCli({"convert", in, Path(outName)});
        if (written) *written = ReadAll(Path(outName));
        return run;
    }

    std::filesystem::path folder;
};

std::string SetUpGame(const std::string& fen, const std::string& moves) {
    return "[Event \"x\"]\n[SetUp \"1\"]\n[FEN \"" + fen + "\"]\n\n" + moves + "\n";
}

// A promotion with check in long notation fills the White column: the Black move must stay
// a word of its own, so the game reads back whole.
TEST_F(CliFiles, ALongWhiteMoveKeepsItsReplyApartInTheNativeFile) {
    const std::string in =
        Write("promotion.pgn", SetUpGame("3r2k1/4P3/8/8/8/8/8/4K3 w - - 0 1", "1. exd8=R+ Kf7 *"));
    std::string native;
    ASSERT_EQ(Convert(in, "promotion.vmr", &native).Status, 0);
    EXPECT_NE(native.find("e7xd8=R+ "), std::string::npos) << native;
    std::string back;
    const CliRun run = Convert(Path("promotion.vmr"), "back.pgn", &back);
    EXPECT_EQ(LastLine(run.Output), "games 1 moves 2") << run.Errors;
    EXPECT_NE(back.find("1. exd8=R+ Kf7"), std::string::npos) << back;

    // A file written with the columns run together still reads whole.
    std::string glued = native;
    glued.replace(glued.find("e7xd8=R+ "), 9, "e7xd8=R+");
    const CliRun old = Convert(Write("glued.vmr", glued), "glued.pgn", &back);
    EXPECT_EQ(LastLine(old.Output), "games 1 moves 2") << glued << old.Errors;
    EXPECT_NE(back.find("1. exd8=R+ Kf7"), std::string::npos) << back;
}

// Only a position that cannot be played stops a load; a misfitting en-passant square is
// reported and the moves still come in. A PGN's half-move count above the plies before it
// (common in puzzle files) is taken as the file gives it, as other readers take it.
TEST_F(CliFiles, AFaultySetUpCountOrSquareKeepsTheMoves) {
    const struct {
        const char* Fen;
        size_t Messages;
    } cases[] = {
        {"4k3/8/8/8/8/8/8/4K2R w K e3 0 1", 1},
        {"4k3/8/8/8/8/8/8/4K2R w K - 10 1", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fen);
        const CliRun run = Convert(Write("faulty.pgn", SetUpGame(c.Fen, "1. Kd2 Kd7 *")),
                                   "faulty-out.pgn", nullptr);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(LastLine(run.Output), "games 1 moves 2");
        EXPECT_EQ(Count(run.Errors, "Error:"), c.Messages) << run.Errors;
    }
}

TEST_F(CliFiles, AGameMatedAtItsStartIsWonByTheOtherSide) {
    const struct {
        const char* Fen;
        const char* Result;
    } cases[] = {
        {"6k1/8/8/8/8/8/5PPP/r5K1 w - - 0 1", "0-1"},
        {"R5k1/5ppp/8/8/8/8/8/4K3 b - - 0 1", "1-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fen);
        std::string pgn;
        Convert(Write("mated.fen", std::string(c.Fen) + "\n"), "mated.pgn", &pgn);
        EXPECT_NE(pgn.find(std::string("[Result \"") + c.Result + "\"]"), std::string::npos) << pgn;
        EXPECT_NE(pgn.find(std::string("\n") + c.Result + "\n"), std::string::npos) << pgn;
    }
}

// The fifty-move count of a set-up position runs on only until the first capture or pawn
// move; an EPD line that gives the count without a move number is a position all the same.
TEST_F(CliFiles, TheSetUpHalfMoveCountEndsAtACaptureAndNeedsNoMoveNumber) {
    std::string fen;
    CliRun run = Convert(
        Write("count.pgn", SetUpGame("4k3/8/8/8/8/8/3p4/4K2R w K - 30 40", "40. Kxd2 Kd7 *")),
        "count.fen", &fen);
    EXPECT_EQ(LastLine(run.Output), "games 1 moves 2") << run.Errors;
    EXPECT_NE(fen.find(" w - - 1 41"), std::string::npos) << fen;

    run = Convert(Write("count.epd", "4k3/8/8/8/8/8/8/4K2R w K - hmvc 5;\n"), "epd.fen", &fen);
    EXPECT_EQ(LastLine(run.Output), "games 1 moves 0") << run.Errors;
    EXPECT_EQ(Count(run.Errors, "Error:"), 0u) << run.Errors;
    EXPECT_NE(fen.find("4K2R w K - 5 "), std::string::npos) << fen;
}

// Nothing converted is a failure; the messages read as the language file words them.
TEST_F(CliFiles, ConvertFailsWhenNoGameCameThroughAndSaysWhyInWords) {
    const CliRun run =
        Convert(Write("kings.fen", "8/8/8/8/8/8/8/KkK5 w - - 0 1\n"), "none.pgn", nullptr);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(LastLine(run.Output), "games 0 moves 0");
    EXPECT_NE(run.Errors.find("This position cannot be played."), std::string::npos) << run.Errors;
    EXPECT_EQ(run.Errors.find("Message #"), std::string::npos) << run.Errors;

    const CliRun german =
        RunCli({"--language", "German", "convert", Path("kings.fen"), Path("none.pgn")});
    EXPECT_EQ(german.Status, 2);
    EXPECT_NE(german.Errors.find("Diese Stellung kann nicht gespielt werden."), std::string::npos)
        << german.Errors;
}

// Damaged and hostile files on the command line: a flood of bad records is one message and a
// count, a huge word is cut in its message, and rubbish after a header is named.
TEST_F(CliFiles, BadInputGivesFewShortMessages) {
    std::mt19937 random(5);
    std::string rubbish(1 << 20, '\0');
    for (char& c : rubbish) c = static_cast<char>(random() & 0xFF);
    CliRun run = Convert(
        Write("old.dat", "Borland Pascal Chess saved game" + std::string(11, ' ') + rubbish),
        "old.pgn", nullptr);
    EXPECT_EQ(Count(run.Errors, "Error:"), 2u) << run.Errors.substr(0, 400);
    EXPECT_NE(run.Errors.find("more records were skipped"), std::string::npos);

    const std::string word(3 << 20, 'N');
    run = Convert(Write("huge.pgn", "[Event \"x\"]\n\n1.e4 e5 " + word + " *\n"), "huge-out.pgn",
                  nullptr);
    EXPECT_EQ(LastLine(run.Output), "games 1 moves 2");
    EXPECT_LT(run.Errors.size(), 400u);
    EXPECT_NE(run.Errors.find(word.substr(0, 80) + "\u2026"), std::string::npos);

    // Control characters of a file never reach the terminal.
    run = Convert(Write("rubbish.vmr", "[Velmor Game]\nqz7 xx!! wpq\x1b[2J\x07\n"), "rubbish.pgn",
                  nullptr);
    EXPECT_NE(run.Errors.find("qz7 xx!! wpq"), std::string::npos) << run.Errors;
    EXPECT_EQ(run.Errors.find_first_of("\x1b\x07"), std::string::npos) << run.Errors;
}

// Opening lines in long algebraic with check marks, as pgn-extract writes them, are played;
// an opening that cannot be played is reported and left out of the score.
TEST_F(CliFiles, MatchOpeningsWithCheckMarksArePlayedAndUnplayedGamesAreNotScored) {
    const auto match = [&](const std::string& line) {
        const std::string openings = Write("openings.txt", line + "\n");
        return RunCli({"match", "--engine1", "builtin", "--engine2", "builtin", "--games", "2",
                       "--tc", "1+0.01", "--openings", openings});
    };
    CliRun run = match("e2e4 f7f6 d1h5+ g7g6");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output.find("unplayable"), std::string::npos) << run.Output;
    const std::string score = LastLine(run.Output);
    int wins = 0, draws = 0, losses = 0;
    ASSERT_EQ(std::sscanf(score.c_str(), "score %d-%d-%d", &wins, &draws, &losses), 3) << score;
    EXPECT_EQ(wins + draws + losses, 2);

    run = match("e2e5");
    EXPECT_NE(run.Output.find("unplayable opening"), std::string::npos) << run.Output;
    EXPECT_EQ(LastLine(run.Output), "score 0-0-0");
}

} // namespace
} // namespace velmor
