// Every kind of move taken back and made again from the window, with each of its commands
// (the menu items, the arrow, Home and End keys, clicks on the moves list): after every
// step the board a user sees and the model's position are those of the game replayed from
// its start.
#include "replayfixture.h"

#include <functional>

namespace velmor {
namespace {

struct TGame {
    const char* name;
    const char* fen; // empty: the standard start
    std::vector<std::string> moves;
};

// Captures by each piece of each colour, en passant both ways, promotions with and without
// a capture (and a promoted piece captured), and the four castlings.
const TGame Games[] = {
    {"pawn and queen captures, then the bishop takes the queen",
     "",
     {"e4", "d5", "exd5", "Qxd5", "Nc3", "Qxg2", "Bxg2"}},
    {"bishop, pawn, knight and a queen capture with check",
     "",
     {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Bxc6", "dxc6", "Nxe5", "Qd4", "Nf3", "Qxe4+"}},
    {"knights, a black bishop and the white queen capture",
     "",
     {"e4", "Nf6", "Nc3", "Nxe4", "Nxe4", "d5", "Ng3", "Bg4", "f3", "Bxf3", "Qxf3"}},
    {"white rooks capture rooks",
     "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
     {"Rxa8+", "Ke7", "Rhxh8"}},
    {"black rooks capture rooks",
     "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
     {"Rxa1+", "Ke2", "Raxh1"}},
    {"both kings capture", "4k3/4P3/8/8/8/8/3p4/4K3 w - - 0 1", {"Kxd2", "Kxe7"}},
    {"en passant both ways",
     "4k3/p7/8/1P6/1p6/8/P7/4K3 w - - 0 1",
     {"a4", "bxa3", "Kd1", "a5", "bxa6"}},
    {"a quiet promotion, an under-promotion capturing, the promoted queen capturing",
     "1n2k3/P7/8/8/8/8/p7/1N2K3 w - - 0 1",
     {"a8=Q", "axb1=N", "Qxb8+", "Kd7"}},
    {"a promotion capturing, a quiet one, and the promoted queen captured",
     "1n2k3/P7/8/8/8/8/p1K5/8 w - - 0 1",
     {"axb8=Q+", "Ke7", "Kb2", "a1=Q+", "Kxa1"}},
    {"White castles short, Black long", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"O-O", "O-O-O"}},
    {"White castles long, Black short", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"O-O-O", "O-O"}},
};

void PrintTo(const TGame& game, std::ostream* out) {
    *out << game.name;
}

class TakeBack : public ReplayTest, public testing::WithParamInterface<TGame> {};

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
            const TGridCell cell = CellOfPly(form->CurrentPly() + offset);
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
    ASSERT_NO_FATAL_FAILURE(PlayGame(game.fen, game.moves));
    ASSERT_TRUE(ShowsReplayedPosition()) << "as played";
    const int start = form->FirstPly() - 1;
    const int end = start + int(game.moves.size());
    for (const auto& [back, forward] : ways) {
        for (const auto& [way, goal] : {std::pair{back, start}, std::pair{forward, end}}) {
            for (int steps = 0; form->CurrentPly() != goal; ++steps) {
                const int before = form->CurrentPly();
                way.step();
                ASSERT_NE(form->CurrentPly(), before) << way.name << " did nothing at " << before;
                ASSERT_LE(steps, int(game.moves.size()));
                ASSERT_TRUE(ShowsReplayedPosition()) << way.name << " from ply " << before;
            }
        }
    }
    EXPECT_EQ(FirstError(), "");
}

INSTANTIATE_TEST_SUITE_P(Moves, TakeBack, testing::ValuesIn(Games),
                         [](const testing::TestParamInfo<TGame>& info) {
                             return "Game" + std::to_string(info.index);
                         });

// Against the computer Undo takes back the computer's reply with the user's move, and Redo
// makes both again: an exchange of captures comes back whole.
TEST_F(ReplayTest, UndoAgainstTheComputerBringsBackBothCapturedPieces) {
    ASSERT_NO_FATAL_FAILURE(PlayGame("", {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Bxc6", "dxc6"}));
    form->PlayWhite1Click();
    ASSERT_EQ(form->Players(), plPlayWhite);
    form->Action("Undo1")->trigger();
    EXPECT_EQ(form->CurrentPly(), 5);
    EXPECT_TRUE(ShowsReplayedPosition());
    form->Action("Redo1")->trigger();
    EXPECT_EQ(form->CurrentPly(), 7);
    EXPECT_TRUE(ShowsReplayedPosition());
    EXPECT_EQ(FirstError(), "");
}

} // namespace
} // namespace velmor
