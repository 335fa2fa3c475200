// Whole games that the engine played against itself (velmor-cli selfplay, fixed seeds) typed
// into the window, then walked back to their start and forward to their end with the
// take-back and redo commands picked at random, and jumped through: at every step the board
// a user sees and the model's position are those of the game replayed from the start.
#include "replayfixture.h"

#include "tests/game/clirun.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace velmor {
namespace {

// The SAN moves of each game velmor-cli selfplay prints: one game a line, move numbers and
// the result among the moves.
std::vector<std::vector<std::string>> SelfPlayGames(int games, int seed) {
    // No time budget: each search ends at its depth, so a seed always gives the same games.
    const CliRun run = RunCli({"selfplay", "--games", std::to_string(games), "--seed",
                               std::to_string(seed), "--ticks", "0"});
    EXPECT_EQ(run.Status, 0) << run.Output;
    std::vector<std::vector<std::string>> result;
    std::istringstream lines(run.Output);
    for (std::string line; std::getline(lines, line) && line.rfind("games ", 0) != 0;) {
        std::vector<std::string> moves;
        std::istringstream words(line);
        for (std::string word; words >> word;)
            if (word.back() != '.' && word != "1-0" && word != "0-1" && word != "1/2-1/2")
                moves.push_back(word);
        result.push_back(moves);
    }
    EXPECT_EQ(int(result.size()), games) << run.Output;
    return result;
}

class SelfPlayWalk : public ReplayTest, public ::testing::WithParamInterface<int> {};

TEST_P(SelfPlayWalk, EveryStepShowsTheReplayedPosition) {
    const int seed = GetParam();
    std::mt19937 random(static_cast<unsigned>(seed));
    auto pick = [&random](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(random);
    };
    auto item = [this](const char* name) { form->Action(name)->trigger(); };
    auto key = [this](Qt::Key k) { QTest::keyClick(form.get(), k); };
    // A click on a ply's cell, kept to the cells from the first ply to the one after the end.
    auto clickPly = [this](int ply) {
        const TGridCell cell = CellOfPly(
            std::clamp(ply, form->Model().Record().FirstPly, form->Model().Record().EndPly));
        ClickGrid(cell.Row, cell.Column);
    };
    const std::function<void()> backward[] = {
        [&] { item("Undo1"); },
        [&] { key(Qt::Key_Left); },
        [&] { key(Qt::Key_Up); },
        [&] { clickPly(form->Model().Record().CurrentPly); },
        [&] { clickPly(form->Model().Record().CurrentPly - 1); },
    };
    const std::function<void()> forward[] = {
        [&] { item("Redo1"); },
        [&] { key(Qt::Key_Right); },
        [&] { key(Qt::Key_Down); },
        [&] { clickPly(form->Model().Record().CurrentPly + 2); },
        [&] { clickPly(form->Model().Record().CurrentPly + 3); },
    };
    const auto games = SelfPlayGames(4, seed);
    for (size_t g = 0; g < games.size(); ++g) {
        const std::vector<std::string>& moves = games[g];
        std::ostringstream trace;
        trace << "seed " << seed << " game " << g + 1 << ":";
        for (const std::string& move : moves) trace << ' ' << move;
        SCOPED_TRACE(trace.str());
        ASSERT_NO_FATAL_FAILURE(PlayGame("", moves));
        ASSERT_TRUE(ShowsReplayedPosition()) << "as played";
        const int start = form->Model().Record().FirstPly - 1;
        const int end = form->Model().Record().EndPly - 1;
        // 1. Back to the start and forward to the end, one or two plies at a time.
        for (const auto& [ways, goal] : {std::pair{backward, start}, std::pair{forward, end}}) {
            while (form->Model().Record().CurrentPly != goal) {
                const int before = form->Model().Record().CurrentPly;
                const int way = pick(5);
                ways[way]();
                ASSERT_NE(form->Model().Record().CurrentPly, before)
                    << "way " << way << " at ply " << before;
                ASSERT_TRUE(ShowsReplayedPosition()) << "way " << way << " from ply " << before;
            }
        }
        // 2. Jumps: to either end and to plies anywhere in the game.
        for (int jump = 0; jump < 12; ++jump) {
            const int before = form->Model().Record().CurrentPly;
            switch (pick(5)) {
            case 0: key(Qt::Key_Home); break;
            case 1: key(Qt::Key_End); break;
            case 2: item("UndoAll1"); break;
            case 3: item("RedoAll1"); break;
            default: clickPly(form->Model().Record().FirstPly + pick(end - start + 1)); break;
            }
            ASSERT_TRUE(ShowsReplayedPosition()) << "jump " << jump << " from ply " << before;
        }
    }
    EXPECT_EQ(FirstError(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, SelfPlayWalk, ::testing::Values(1, 2, 3, 4));

} // namespace
} // namespace velmor
