// A loader done with its game once it is over (a position search) has the game's text read
// only as far as it needs: up to that moment it is told exactly what a loader that reads on
// is told, whatever stands among the tags, in variations or in comments.
#include "gamefiles/pgn.h"
#include "platform/textcodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace velmor {
namespace {

// Logs what it is told while the game is not over; the game is over after `over` moves.
class TLoggingLoader : public TGameLoader {
public:
    TLoggingLoader(int over, bool doneWhenOver) : over(over), doneWhenOver(doneWhenOver) {}

    bool StartGame(const PositionText* setup) override {
        Log("start " + std::to_string(setup ? setup->FirstPly : -1));
        return true;
    }
    void Tag(std::string_view name, std::string_view value) override {
        Log("tag " + std::string(name) + "=" + std::string(value));
    }
    bool EnterMove(std::string_view text) override {
        Log("move " + std::string(text));
        ++entered;
        return true;
    }
    bool EnterPattern(const MovePattern&) override { return false; }
    void AddComment(std::string_view text) override { Log("comment " + std::string(text)); }
    bool HasComment() const override { return false; }
    void Nag(int nag) override { Log("nag " + std::to_string(nag)); }
    bool IsNextMoveNumber(std::string_view) const override { return false; }
    bool GameOver() const override { return entered >= over; }
    void Clocks(double, double) override {}
    void Rotated(bool) override {}
    void Setting(std::string_view, std::string_view) override {}
    void Demo() override {}
    void Error(int number, const std::string& text) override {
        Log("error " + std::to_string(number) + " " + text);
    }
    void EndGame() override { Told += "end\n"; }
    bool DoneWhenOver() const override { return doneWhenOver; }

    std::string Told;

private:
    void Log(const std::string& what) {
        if (!GameOver()) Told += what + "\n";
    }
    int over;
    int entered = 0;
    bool doneWhenOver;
};

std::string FixtureText(const std::string& name) {
    const char* data = std::getenv("VELMOR_TEST_DATA");
    std::ifstream in(std::string(data ? data : "tests/data") + "/" + name, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(PgnStream, ALoaderDoneWhenOverIsToldWhatAFullReadTellsIt) {
    const std::string shapes =
        "{before the tags} [Event \"A\"] {among the tags} [White \"W\"]\n"
        "[SetUp \"1\"] [FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 12\"]\n"
        "{first} 12. e4 $1 (12. e3 {no} Kd7) Kd7!? {two} {comments} 13. Kd2 Kc6 14. Ke3 *\n"
        "[Event \"B\"]\n1. e4 (1. d4 (1. c4) d5) e5 2. Nf3 Zz9 Nc6 1-0 {after the end}\n"
        "1. d4 d5 *\n";
    for (const std::string& bytes :
         {shapes, FixtureText("transpositions.pgn"), FixtureText("pgn/tree-shapes.pgn"),
          FixtureText("pgn/other-annotations.pgn"), FixtureText("annotated.pgn")}) {
        GameText text;
        text.SetText(DecodeText(bytes), "");
        const size_t games = PgnGameIndex(text).size();
        ASSERT_GT(games, 0u);
        for (size_t game = 0; game < games; ++game) {
            for (const int over : {0, 1, 2, 5, 1000}) {
                SCOPED_TRACE(std::to_string(game) + " over after " + std::to_string(over));
                TLoggingLoader full(over, false);
                TLoggingLoader done(over, true);
                ASSERT_TRUE(LoadPGN(text, game, full));
                ASSERT_TRUE(LoadPGN(text, game, done));
                EXPECT_EQ(done.Told, full.Told);
            }
        }
    }
}

} // namespace
} // namespace velmor
