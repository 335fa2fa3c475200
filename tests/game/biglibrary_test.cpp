// A library larger than any file read whole (100 MB, written by the test) opens, lists and
// gives any game without being held in memory: the peak memory of the process, and of
// velmor-cli listing it, stays far below the file's size.
#include "biglibraryfile.h"
#include "clirun.h"
#include "game/gamelibrary.h"
#include "game/silentloader.h"

#include "../platform/tempfolder.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

constexpr uint64_t FileBytes = 100u << 20;

TEST(BigLibrary, OpensListsAndLoadsWithoutHoldingTheFile) {
    testing::TempFolder folder;
    const std::string path = folder.File("big.pgn");
    const size_t games = WriteBigLibrary(path, FileBytes);
    ASSERT_GT(std::filesystem::file_size(path), FileBytes);
    ASSERT_GT(games, 100000u);

    // 1. In the program's own process: the index, and one game far into the file.
    const long before = PeakKilobytes();
    {
        TGameLibrary library;
        ASSERT_EQ(library.Open(path), loLoaded);
        ASSERT_EQ(library.GameCount(), games);
        const size_t far = games - 7;
        EXPECT_EQ(library.Table().Cell(far, lcWhite), "Player " + std::to_string(far));
        EXPECT_EQ(library.Table().Cell(far, lcMoves), "40");
        TSilentLoader loader;
        ASSERT_TRUE(library.Load(far, loader));
        EXPECT_EQ(loader.Info[giWhite], "Player " + std::to_string(far));
        // Eighty moves and the agreed draw.
        EXPECT_EQ(loader.Record.EndPly - loader.Record.FirstPly, 81);
    }
    const long grown = PeakKilobytes() - before;
    if (!Sanitized) {
        EXPECT_LT(grown * 1024, static_cast<long>(FileBytes / 3)) << grown << " kB";
    }

    // 2. velmor-cli lists the games the filter finds: 9999 and 99990 to 99999.
    const CliRun run = RunCli({"list", path, "--filter", "Player 9999"});
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output.substr(run.Output.rfind("games ")), "games 11\n");
    if (!Sanitized) {
        EXPECT_LT(PeakKilobytes(RUSAGE_CHILDREN) * 1024, static_cast<long>(FileBytes / 2));
    }
}

// The same for a position file of the same size: one entry a line, and the line far into
// the file read alone. A short line costs its entry and its id, near half its bytes; the file
// read whole would cost it and its decoded text, twice its size.
TEST(BigLibrary, APositionFileOpensListsAndLoadsWithoutHoldingIt) {
    testing::TempFolder folder;
    const std::string path = folder.File("big.epd");
    const size_t lines = WriteBigPositionFile(path, FileBytes);
    ASSERT_GT(lines, 100000u);

    const long before = PeakKilobytes();
    {
        TGameLibrary library;
        ASSERT_EQ(library.Open(path), loLoaded);
        ASSERT_EQ(library.GameCount(), lines);
        const size_t far = lines - 7;
        EXPECT_EQ(library.Table().Cell(far, lcWhite), "Suite " + std::to_string(far));
        EXPECT_EQ(library.Table().Cell(far, lcBlack), "Qxf7#");
        TSilentLoader loader;
        ASSERT_TRUE(library.Load(far, loader));
        EXPECT_TRUE(loader.Record.GameComment.starts_with("The queen and the bishop"));
    }
    const long grown = PeakKilobytes() - before;
    if (!Sanitized) {
        EXPECT_LT(grown * 1024, static_cast<long>(FileBytes * 3 / 4)) << grown << " kB";
    }

    // velmor-cli lists the lines whose id holds the filter, each as its line.
    const CliRun run = RunCli({"list", path, "--filter", "Suite 9999"});
    ASSERT_EQ(run.Status, 0) << run.Errors;
    size_t matching = 0;
    for (size_t line = 0; line < lines; ++line) matching += std::to_string(line).find("9999") == 0;
    EXPECT_EQ(run.Output.substr(run.Output.rfind("games ")),
              "games " + std::to_string(matching) + "\n");
    EXPECT_TRUE(run.Output.starts_with("10000. r1bqkb1r/")) << run.Output.substr(0, 80);
    if (!Sanitized) {
        EXPECT_LT(PeakKilobytes(RUSAGE_CHILDREN) * 1024, static_cast<long>(FileBytes * 3 / 4));
    }
}

} // namespace
} // namespace velmor
