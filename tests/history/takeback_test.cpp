// Every kind of move taken back and made again from the window, with each of its commands
// (the menu items, the arrow, Home and End keys, clicks on the moves list): after every
// step the board a user sees and the model's position are those of the game replayed from
// its start.
#include "movekinds.h"
#include "replayfixture.h"

#include <functional>

namespace velmor {
namespace {

class TakeBack : public ReplayTest, public ::testing::WithParamInterface<TGame> {};

TEST_P(TakeBack, EveryCommandShowsTheReplayedPosition) {
    const TGame& game = GetParam();
    SCOPED_TRACE(game.name);
    // Each way back is paired with a way forward; the one-step ways walk the whole game.
    struct TWay {
        const char* name;
        std::function<void()> step;
    };
    auto item = [this](const char* name) {
        return [this, name] { form->Action(name)->trigger(); };
    };
    auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(form.get(), k); }; };
    auto click = [this](int offset) {
        return [this, offset] {
            const TGridCell cell = CellOfPly(form->Model().Record().CurrentPly + offset);
            ClickGrid(cell.Row, cell.Column);
        };
    };
    const std::pair<TWay, TWay> ways[] = {
        {{"Undo", item("Undo1")}, {"Redo", item("Redo1")}},
        {{"Left", key(Qt::Key_Left)}, {"Right", key(Qt::Key_Right)}},
        {{"Up", key(Qt::Key_Up)}, {"Down", key(Qt::Key_Down)}},
        {{"Home", key(Qt::Key_Home)}, {"End", key(Qt::Key_End)}},
        {{"Undo All", item("UndoAll1")}, {"Redo All", item("RedoAll1")}},
        // The cell of the ply made last shows the position before it; the cell after the
        // next one shows the position after the next ply.
        {{"a click on the last ply", click(0)}, {"a click after the next ply", click(2)}},
    };
    // Walks that show every ply with the tray sorted and the board turned round, and walks
    // that show only where they end.
    const struct {
        const char* name;
        bool fast, sorted, rotated;
    } views[] = {{"shown ply by ply", false, true, true}, {"fast", true, false, false}};
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        SettingsRecord.FastUndo = SettingsRecord.FastRedo = view.fast;
        SettingsRecord.SortTaken = view.sorted;
        SettingsRecord.BoardRotated = view.rotated;
        OpenWith({});
        ASSERT_NO_FATAL_FAILURE(PlayGame(game.fen, game.moves));
        ASSERT_TRUE(ShowsReplayedPosition()) << "as played";
        const int start = form->Model().Record().FirstPly - 1;
        const int end = start + int(game.moves.size());
        for (const auto& [back, forward] : ways) {
            for (const auto& [way, goal] : {std::pair{back, start}, std::pair{forward, end}}) {
                for (int steps = 0; form->Model().Record().CurrentPly != goal; ++steps) {
                    const int before = form->Model().Record().CurrentPly;
                    way.step();
                    ASSERT_NE(form->Model().Record().CurrentPly, before)
                        << way.name << " did nothing at " << before;
                    ASSERT_LE(steps, int(game.moves.size()));
                    ASSERT_TRUE(ShowsReplayedPosition()) << way.name << " from ply " << before;
                }
            }
        }
        EXPECT_EQ(FirstError(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, TakeBack, ::testing::ValuesIn(Games),
                         [](const ::testing::TestParamInfo<TGame>& info) {
                             return "Game" + std::to_string(info.index);
                         });

// Against the computer Alt+U takes back the computer's reply with the user's move, and Alt+R
// makes both again: an exchange of captures comes back whole.
TEST_F(ReplayTest, UndoAgainstTheComputerBringsBackBothCapturedPieces) {
    ASSERT_NO_FATAL_FAILURE(PlayGame("", {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Bxc6", "dxc6"}));
    form->PlayWhite1Click();
    ASSERT_EQ(form->Model().Players(), plPlayWhite);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(form->Model().Record().CurrentPly, 5);
    EXPECT_TRUE(ShowsReplayedPosition());
    QTest::keyClick(form.get(), Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(form->Model().Record().CurrentPly, 7);
    EXPECT_TRUE(ShowsReplayedPosition());
    EXPECT_EQ(FirstError(), "");
}

} // namespace
} // namespace velmor
