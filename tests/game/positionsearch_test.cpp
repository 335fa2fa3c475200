// Finding the games that reach a position, checked against a replay of every game through
// the program's own loader and engine, and velmor-cli find end to end.
#include "clirun.h"

#include "../gamefiles/loadedgame.h"
#include "engine/interface.h"
#include "game/gamelibrary.h"
#include "game/positionsearch.h"
#include "gamefiles/fen.h"

#include <gtest/gtest.h>

#include <string>

namespace velmor {
namespace {

std::string Fixture(const std::string& name) {
    const char* data = std::getenv("VELMOR_TEST_DATA");
    return std::string(data ? data : "tests/data") + "/" + name;
}

// After 1. e4 e5 2. Nf3 Nc6.
const std::string Sought = "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq -";

// Loads a game the way velmor-cli and the window do and notes the first ply after which the
// engine's board, written as FEN, reads as the position sought.
class ReplayLoader : public TLoadedGame {
public:
    explicit ReplayLoader(const TPositionKey& key) : key(key) {}
    bool StartGame(const PositionText* setup) override {
        const bool started = TLoadedGame::StartGame(setup);
        if (started) Look();
        return started;
    }
    bool EnterMove(std::string_view text) override {
        const bool entered = TLoadedGame::EnterMove(text);
        if (entered) {
            ++plies;
            Look();
        }
        return entered;
    }
    int FoundAt = -1;

private:
    void Look() {
        const TBoardArray board = CurrentBoard();
        TPositionKey now;
        if (FoundAt < 0 &&
            PositionKeyOfFen(BoardFEN4(board, Record().CurrentInfo, Record().SideToMove()), now) &&
            now == key)
            FoundAt = plies;
    }
    const TPositionKey& key;
    int plies = 0;
};

TEST(PositionSearch, FindsEveryMoveOrderAndOnlyThePositionWithItsSideAndRights) {
    InitEngineTables();
    TGameLibrary library;
    ASSERT_EQ(library.Open(Fixture("transpositions.pgn")), loLoaded);
    TPositionKey key;
    ASSERT_TRUE(PositionKeyOfFen(Sought + " 0 3", key));
    std::vector<std::pair<size_t, int>> replayed;
    for (size_t game = 0; game < library.GameCount(); ++game) {
        ReplayLoader loader(key);
        library.Load(game, loader);
        if (loader.FoundAt >= 0) replayed.emplace_back(game, loader.FoundAt);
    }
    // Direct, knights first, out and back, set up there.
    ASSERT_EQ(replayed, (std::vector<std::pair<size_t, int>>{{0, 4}, {1, 4}, {6, 8}, {7, 0}}));

    for (const unsigned threads : {1u, 3u, 0u}) {
        std::vector<std::pair<size_t, int>> found;
        for (const TPositionMatch& match : FindPosition(library, key, threads))
            found.emplace_back(match.Game, match.Ply);
        EXPECT_EQ(found, replayed) << threads << " threads";
    }
}

TEST(PositionSearch, AnEnPassantSquareNoPawnCanTakeOnIsTheSamePosition) {
    InitEngineTables();
    TGameLibrary library;
    ASSERT_EQ(library.Open(Fixture("transpositions.pgn")), loLoaded);
    const std::string afterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq ";
    for (const std::string ep : {"e3", "-"}) {
        TPositionKey key;
        ASSERT_TRUE(PositionKeyOfFen(afterE4 + ep, key));
        std::vector<size_t> games;
        for (const TPositionMatch& match : FindPosition(library, key)) games.push_back(match.Game);
        // The last, with White's knight gone out and back, has the same position.
        EXPECT_EQ(games, (std::vector<size_t>{0, 3, 5, 6})) << ep;
    }
    TPositionKey none;
    EXPECT_FALSE(PositionKeyOfFen("rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", none));
    EXPECT_FALSE(PositionKeyOfFen("not a position", none));
}

TEST(CliFind, PrintsTheListRowAndPlyOfEachGameThatReachesThePosition) {
    const CliRun run = RunCli({"find", Fixture("transpositions.pgn"), Sought + " 2 3"});
    EXPECT_EQ(run.Status, 0) << run.Errors;
    EXPECT_EQ(run.Output, "1\tAmes\tByrd\t1-0\t\tDirect\tC60\t3\t4\n"
                          "2\tCole\tDane\t*\t\tKnights first\t\t3\t4\n"
                          "7\tMann\tNash\t0-1\t\tKnights out and back\t\t5\t8\n"
                          "8\tOrr\tPike\t*\t\tSet up there\t\t1\t0\n"
                          "games 4\n");
    const CliRun nothing = RunCli({"find", Fixture("library.pgn"),
                                   "rnbqkbnr/ppp1pppp/8/3p4/3P4/8/PPP1PPPP/RNBQKBNR w KQkq -"});
    EXPECT_EQ(nothing.Output, "games 0\n");
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"find", Fixture("transpositions.pgn")},
          {"find", Fixture("transpositions.pgn"), "8/8/8"},
          {"find", Fixture("missing.pgn"), Sought}}) {
        const CliRun refused = RunCli(bad);
        EXPECT_EQ(refused.Status, 2) << bad.back();
        EXPECT_EQ(refused.Output, "") << bad.back();
    }
}

} // namespace
} // namespace velmor
