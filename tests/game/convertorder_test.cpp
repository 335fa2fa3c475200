// velmor-cli convert of a PGN library to PGN, which reads the games silently on every core
// (and those with variations, glyphs or comments side by side through a game model a core),
// against the window's own way: each game opened through the game model at its end and
// saved as PGN. The texts agree game for game and in the library's order, across the
// batches the cores take.
#include "biglibraryfile.h"
#include "clirun.h"
#include "convertfixture.h"

namespace velmor {
namespace {

class ConvertOrder : public ConvertFixture {};

TEST_F(ConvertOrder, EveryGameAsTheModelSavesItInTheLibrarysOrder) {
    // Fixtures of many shapes, and a library of a few thousand games with numbered players.
    const std::string big = folder.File("big.pgn");
    WriteBigLibrary(big, 3u << 20);
    // Annotated games go through game models, one a core.
    const std::string annotated = folder.File("annotated.pgn");
    WriteAnnotatedLibrary(annotated, 2u << 20);
    for (const std::string& path :
         {Fixture("library.pgn"), Fixture("transpositions.pgn"), Fixture("pgn/puzzles.pgn"),
          Fixture("pgn/tagless.pgn"), Fixture("pgn/bom-crlf.pgn"), Fixture("pgn/tree-shapes.pgn"),
          Fixture("pgn/other-samples.pgn"), Fixture("pgn/other-comments.pgn"),
          Fixture("pgn/other-annotations.pgn"), big, annotated}) {
        SCOPED_TRACE(path);
        const std::string out = folder.File("out.pgn");
        const CliRun run = RunCli({"convert", path, out, "--all"});
        ASSERT_EQ(run.Status, 0) << run.Errors;
        EXPECT_EQ(ReadAll(out), SavedOneByOne(path, gwPGN));
    }
}

} // namespace
} // namespace velmor
