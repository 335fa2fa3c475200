// velmor-cli convert --all of FEN and EPD files, which converts the positions on every core
// and streams them out in batches, against the way it went before: one game model opening
// every position in turn and writing it, the whole output held until the end.
#include "biglibraryfile.h"
#include "clirun.h"
#include "convertfixture.h"

namespace velmor {
namespace {

class ConvertPositions : public ConvertFixture {};

// Lines of every shape, repeated past many batches so that the cores' batches must be put
// back in the file's order: operations and none, a comment longer than "c0" keeps, a
// resignation, castling and en passant rights, Black to move, move counters, a position
// with a king missing, a line that is no position, CRLF line ends and a blank line.
std::string ManyShapes() {
    const char* longComment = "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - c0 \"a comment of many words that "
                              "runs on well past the eighty bytes a c0 operand holds, line %\"; "
                              "eco \"C42\"; v0 \"Petrov\";";
    const char* shapes[] = {
        "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 bm e5; id \"open %\";",
        "4k3/8/8/8/8/8/8/4K2R w K - hmvc 5; fmvn 40; id \"rook %\";",
        longComment,
        "4k3/8/8/8/8/8/8/4K3 b - - 0 30",
        "8/8/8/8/8/8/8/4K3 w - - id \"no black king %\";",
        "not a position at all %",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
        "6k1/5ppp/8/8/8/8/5PPP/6K1 w - - resign; c0 \"Black resigned\";",
    };
    std::string text;
    for (int i = 0; i < 400; ++i) {
        std::string line = shapes[i % std::size(shapes)];
        if (const size_t at = line.find('%'); at != std::string::npos)
            line.replace(at, 1, std::to_string(i));
        text += line + (i % 5 == 0 ? "\r\n" : "\n");
        if (i == 200) text += "\n";
    }
    return text;
}

TEST_F(ConvertPositions, AllAsOneModelWritesThemInTheFilesOrder) {
    const std::string shapes = folder.Write("shapes.epd", ManyShapes());
    const std::string shapesFEN = folder.Write("shapes.fen", ManyShapes());
    const std::string suite = folder.File("suite.epd");
    WriteBigPositionFile(suite, 1u << 20);
    struct Case {
        std::string In;
        const char* Out;
        TGameWriter Writer;
    };
    const Case cases[] = {
        {Fixture("positions.epd"), "out.fen", gwFEN},
        {Fixture("positions.fen"), "out.epd", gwEPD},
        {shapes, "out.fen", gwFEN},
        {shapes, "out.epd", gwEPD},
        {shapes, "out.pgn", gwPGN},
        {shapesFEN, "out.epd", gwEPD},
        {shapesFEN, "out.pgn", gwPGN},
        {suite, "out.epd", gwEPD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.In + " to " + c.Out);
        const std::string out = folder.File(c.Out);
        const CliRun run = RunCli({"convert", c.In, out, "--all"});
        ASSERT_EQ(run.Status, 0) << run.Errors;
        EXPECT_EQ(ReadAll(out), SavedOneByOne(c.In, c.Writer));
    }
}

// The output is written as it comes: a converted suite costs the index and a few batches,
// not its text held whole (which with the index came to more than the file's size).
TEST_F(ConvertPositions, ABigSuiteIsWrittenWithoutHoldingTheOutput) {
    constexpr uint64_t FileBytes = 48u << 20;
    const std::string path = folder.File("big.epd");
    const size_t lines = WriteBigPositionFile(path, FileBytes);
    const std::string out = folder.File("big-out.epd");
    const CliRun run = RunCli({"convert", path, out, "--all"});
    ASSERT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(LastLine(run.Output), "games " + std::to_string(lines) + " moves 0");
    if (!Sanitized) {
        EXPECT_LT(PeakKilobytes(RUSAGE_CHILDREN) * 1024, static_cast<long>(FileBytes * 3 / 4));
    }
}

} // namespace
} // namespace velmor
