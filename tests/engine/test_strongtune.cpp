// The tuner's positions and its check of a fitted table, through the readers velmor-tune uses.
#include "engine/strongeval.h"
#include "engine/strongterms.h"
#include "tools/strength/tunesamples.h"
#include "tools/strength/tuneweights.h"

#include "test_interface_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace velmor {
namespace {

namespace fs = std::filesystem;

// Checks how samples come from PGN games and from labelled FEN lines, and which evaluation weights
// are refused. The fixture gives a test its own folder: Write puts the input there and returns its
// path, a reader fills a vector from it, and the test looks at the positions and labels. The
// weights need no files, so their test stands outside the fixture.
class TuneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        InitEngineTables();
        Dir = fs::temp_directory_path() /
              ("strongtune-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(Dir);
    }
    void TearDown() override { fs::remove_all(Dir); }
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = Dir / name;
        // The stream is a temporary, flushed and closed at the end of this statement, so a reader
        // given the path finds the whole text.
        std::ofstream(path) << text;
        return path.string();
    }
    fs::path Dir;
};

// Positions where a capture is played or the side to move is in check say little about the
// value of the position as it stands; the others read back from their FEN as they were.
TEST_F(TuneFiles, GamesGiveQuietPositionsThatReadBackAlike) {
    const std::string pgn = Write("game.pgn", "[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 "
                                              "4. Bxc6 dxc6 5. d3 Bb4+ 6. c3 Bd6 1-0\n");
    std::vector<Sample> samples;
    ASSERT_EQ(ReadPgnSamples(pgn, 0, samples), 1);
    std::vector<std::string> fens;
    for (const Sample& s : samples) fens.push_back(SampleFen(s));
    auto has = [&fens](const std::string& fen) {
        return std::find(fens.begin(), fens.end(), fen) != fens.end();
    };
    // SampleFen gives no castling rights and leaves the counters at 0 1, even after two moves
    // each. The refused FENs below must be spelt the same way, or their absence would prove
    // nothing.
    EXPECT_TRUE(has("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"));
    EXPECT_TRUE(has("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w - - 0 1"));
    // Bxc6 played, dxc6 played, Nxe5 wins a pawn, White in check.
    EXPECT_FALSE(has("r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R w - - 0 1"));
    EXPECT_FALSE(has("r1bqkbnr/1ppp1ppp/p1B5/4p3/4P3/5N2/PPPP1PPP/RNBQK2R b - - 0 1"));
    EXPECT_FALSE(has("r1bqkbnr/1pp2ppp/p1p5/4p3/4P3/5N2/PPPP1PPP/RNBQK2R w - - 0 1"));
    EXPECT_FALSE(has("r1bqk1nr/1pp2ppp/p1p5/4p3/1b2P3/3P1N2/PPP2PPP/RNBQK2R w - - 0 1"));
    // Twelve moves are played from twelve positions; less the four refused above, eight are left.
    // The end position after 6... Bd6 adds none.
    EXPECT_EQ(samples.size(), 8u);

    std::string lines;
    for (const std::string& fen : fens) lines += fen + ";1\n";
    std::vector<Sample> again;
    ASSERT_EQ(ReadLabelledSamples(Write("positions.txt", lines), 0.5, again),
              static_cast<int>(samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        Position a, b;
        LoadSample(samples[i], a);
        LoadSample(again[i], b);
        EXPECT_EQ(StrongEvaluate(a), StrongEvaluate(b)) << fens[i];
        EXPECT_EQ(again[i].Label, 1.0f);
    }
}

// A score mixes with the result by the share given; a mate counts as a near-certain win.
TEST_F(TuneFiles, ScoresBecomeWinningChancesMixedWithTheResult) {
    const std::string path = Write("scored.txt", "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1;1;0\n"
                                                 "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1;0;3000\n");
    std::vector<Sample> samples;
    ASSERT_EQ(ReadLabelledSamples(path, 0.5, samples), 2);
    // A score of 0 is an even chance: 0.5 * 1 + 0.5 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(samples[0].Label, 0.75f);
    // A lost game with a winning score: 0.5 * 0 + 0.5 * nearly 1. Were score and result counted
    // from different sides, the label would be near 0 or 1.
    EXPECT_NEAR(samples[1].Label, 0.5, 1e-3);
    EXPECT_EQ(samples[1].Player, Black);
}

TEST(StrongTuneWeights, RefusesWeightsNoPlayerWouldSign) {
    std::string why;
    // The engine's own weights must pass first, or a refusal below could not be put down to the
    // case's one change.
    EXPECT_TRUE(SaneWeights(StrongEvalTerms(), why)) << why;
    struct Case {
        const char* What;
        void (*Spoil)(StrongTerms&);
    };
    // Equality is refused too: the knight is set to just the pawn's value. A square's value adds
    // to the piece's, so -PieceMg - 1 leaves the pawn worth -1 there. Doubled and Isolated hold
    // penalties as positive numbers, which makes -1 a gain.
    const Case cases[] = {
        {"pawn worth nothing", [](StrongTerms& t) { t.PieceMg[Pawn] = 0; }},
        {"pawn below zero", [](StrongTerms& t) { t.PieceEg[Pawn] = -5; }},
        {"pawn below zero on a square",
         [](StrongTerms& t) { t.PsqMg[Pawn][8 + 3] = -t.PieceMg[Pawn] - 1; }},
        {"rook above queen", [](StrongTerms& t) { t.PieceEg[Rook] = t.PieceEg[Queen] + 1; }},
        {"knight below pawn", [](StrongTerms& t) { t.PieceMg[Knight] = t.PieceMg[Pawn]; }},
        {"doubled pawns a gain", [](StrongTerms& t) { t.Doubled[1] = -1; }},
        {"isolated pawns a gain", [](StrongTerms& t) { t.Isolated[0] = -1; }},
        {"passed pawn a loss", [](StrongTerms& t) { t.PassedMg[3] = -1; }},
    };
    for (const Case& c : cases) {
        StrongTerms t = StrongEvalTerms();
        c.Spoil(t);
        // Otherwise the reason left by the case before could satisfy the last check.
        why.clear();
        EXPECT_FALSE(SaneWeights(t, why)) << c.What;
        EXPECT_FALSE(why.empty()) << c.What;
    }
}

} // namespace
} // namespace velmor
