// Every other command that puts a new position on the board, held against the game replayed
// from its start: games opened from a file in each loading mode and then walked, a pasted
// game, the replay of the last move, a hint that captures, a variation window, a new game
// and a typed position.
#include "movekinds.h"
#include "replayfixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmor {
namespace {

struct TLoading {
    const char* name;
    bool openToEnd, fastOpen;
};
const TLoading Loadings[] = {
    {"silently", false, false}, {"quietly to the end", true, true}, {"replayed", true, false}};

class OpenedGame : public ReplayTest, public testing::WithParamInterface<TGame> {};

// The board, its sprites and the tray are drawn afresh from the loaded position; walking
// back from there must still bring every captured piece back, a promoted one too.
TEST_P(OpenedGame, ShowsTheReplayedPositionAndWalksBackToTheStart) {
    const TGame& game = GetParam();
    // Tests run side by side, each with a file of its own.
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string file =
        WriteFile("kinds" + name.substr(name.rfind('/') + 1) + ".pgn", GamePgn(game));
    SettingsRecord.MoveDelay = 0;
    for (const TLoading& loading : Loadings) {
        SCOPED_TRACE(loading.name);
        SettingsRecord.OpenToEnd = loading.openToEnd;
        SettingsRecord.FastOpen = loading.fastOpen;
        replayed = Replay(game.fen, game.moves);
        OpenWith({});
        form->show();
        form->LoadGame(file);
        ASSERT_EQ(form->Game().EndPly - form->FirstPly(), int(game.moves.size()));
        EXPECT_TRUE(ShowsReplayedPosition()) << "as opened";
        QTest::keyClick(form.get(), Qt::Key_End);
        EXPECT_TRUE(ShowsReplayedPosition()) << "at the end";
        while (form->CurrentPly() >= form->FirstPly()) {
            const int before = form->CurrentPly();
            QTest::keyClick(form.get(), Qt::Key_Left);
            ASSERT_LT(form->CurrentPly(), before);
            ASSERT_TRUE(ShowsReplayedPosition()) << "Left from ply " << before;
        }
        QTest::keyClick(form.get(), Qt::Key_End);
        EXPECT_TRUE(ShowsReplayedPosition()) << "at the end again";
        QTest::keyClick(form.get(), Qt::Key_Home);
        EXPECT_TRUE(ShowsReplayedPosition()) << "at the start again";
        EXPECT_EQ(FirstError(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, OpenedGame, testing::ValuesIn(Games),
                         [](const testing::TestParamInfo<TGame>& info) {
                             return "Game" + std::to_string(info.index);
                         });

TEST_F(ReplayTest, APastedGameShowsTheReplayedPosition) {
    const TGame& game = Games[1];
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    replayed = Replay(game.fen, game.moves);
    OpenWith({});
    form->show();
    QGuiApplication::clipboard()->setText(QString::fromStdString(GamePgn(game)));
    form->PasteGame1Click();
    ASSERT_EQ(form->Game().EndPly, int(game.moves.size()));
    EXPECT_TRUE(ShowsReplayedPosition());
    form->Action("UndoAll1")->trigger();
    EXPECT_TRUE(ShowsReplayedPosition());
    EXPECT_EQ(FirstError(), "");
}

TEST_F(ReplayTest, AVariationWindowShowsTheReplayedPositionOfItsPly) {
    const TGame& game = Games[1];
    replayed = Replay(game.fen, game.moves);
    QGuiApplication::clipboard()->setText(QString::fromStdString(GamePgn(game)));
    OpenWith({"/V9", "/B40"});
    form->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(form->CurrentPly(), 8);
    EXPECT_TRUE(ShowsReplayedPosition());
    QTest::keyClick(form.get(), Qt::Key_Left);
    EXPECT_TRUE(ShowsReplayedPosition());
    EXPECT_EQ(FirstError(), "");
}

TEST_F(ReplayTest, TheReplayedLastMoveShowsTheReplayedPosition) {
    for (const TGame& game : Games) {
        SCOPED_TRACE(game.name);
        ASSERT_NO_FATAL_FAILURE(PlayGame(game.fen, game.moves));
        form->Replay1Click();
        EXPECT_TRUE(ShowsReplayedPosition());
    }
    EXPECT_EQ(FirstError(), "");
}

// A hint is made on the board and taken back; when it captures, the captured piece must
// come back, and Redo then makes the hint as a move.
TEST_F(ReplayTest, AHintThatCapturesIsTakenBackWhole) {
    const std::string fen = "4k3/8/8/3q4/8/8/8/3QK3 w - - 0 1";
    const std::vector<std::string> hinted = Replay(fen, {"Qxd5"});
    ASSERT_NO_FATAL_FAILURE(PlayGame(fen, {}));
    replayed = hinted;
    form->Hint1Click();
    ASSERT_TRUE(IdleUntil([&] { return form->GameMode() == gmPlay && form->Game().EndPly == 1; }));
    ASSERT_EQ(CoordinateText(form->Game().GameEntries[0].Move), "d1d5") << "the free queen";
    EXPECT_TRUE(ShowsReplayedPosition()) << "the hint taken back";
    form->Action("Redo1")->trigger();
    EXPECT_EQ(form->CurrentPly(), 0);
    EXPECT_TRUE(ShowsReplayedPosition()) << "the hint made";
    EXPECT_EQ(FirstError(), "");
}

TEST_F(ReplayTest, ANewGameAndATypedPositionClearTheBoardAndTheTray) {
    const TGame& game = Games[0];
    const std::vector<std::string> standard = Replay("", {});
    const std::string fen = "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1";
    const std::vector<std::string> typed = Replay(fen, {});
    ASSERT_NO_FATAL_FAILURE(PlayGame(game.fen, game.moves));
    form->New1Click();
    replayed = standard;
    EXPECT_TRUE(ShowsReplayedPosition()) << "a new game";
    ASSERT_NO_FATAL_FAILURE(PlayGame(game.fen, game.moves));
    form->EnterFENPosition(fen);
    replayed = typed;
    EXPECT_TRUE(ShowsReplayedPosition()) << "a typed position";
    EXPECT_EQ(FirstError(), "");
}

} // namespace
} // namespace velmor
