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

// One way of opening a game file: openToEnd and fastOpen are copied into the settings of the same
// names before the window is created, and name labels a failure in the trace.
struct TLoading {
    const char* name;
    bool openToEnd, fastOpen;
};
const TLoading Loadings[] = {
    {"silently", false, false}, {"quietly to the end", true, true}, {"replayed", true, false}};

// ReplayTest brings the window and the comparison with the replay; the parameter brings the game,
// so each entry of Games runs as a test of its own.
class OpenedGame : public ReplayTest, public ::testing::WithParamInterface<TGame> {};

// The board, its sprites and the tray are drawn afresh from the loaded position; walking
// back from there must still bring every captured piece back, a promoted one too.
TEST_P(OpenedGame, ShowsTheReplayedPositionAndWalksBackToTheStart) {
    const TGame& game = GetParam();
    // Tests run side by side, each with a file of its own.
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The test name ends in a slash and the suffix given at the instantiation, such as "/Game4",
    // so the file becomes kindsGame4.pgn. Without a slash, npos + 1 wraps to 0 and the whole name
    // is used.
    const std::string file =
        WriteFile("kinds" + name.substr(name.rfind('/') + 1) + ".pgn", GamePgn(game));
    SettingsRecord.MoveDelay = 0;
    for (const TLoading& loading : Loadings) {
        SCOPED_TRACE(loading.name);
        SettingsRecord.OpenToEnd = loading.openToEnd;
        SettingsRecord.FastOpen = loading.fastOpen;
        // The expected positions must be in place before the first ShowsReplayedPosition. OpenWith
        // then builds a new window, so nothing drawn under the previous loading mode is carried
        // over.
        replayed = Replay(game.fen, game.moves);
        OpenWith({});
        form->show();
        form->FileCommands().LoadGame(file);
        // EndPly is one past the last move. The difference is taken because a game need not begin
        // at ply 0: with Black to move at move 1, GamePgn starts counting at ply 1.
        ASSERT_EQ(form->Model().Record().EndPly - form->Model().Record().FirstPly,
                  int(game.moves.size()));
        EXPECT_TRUE(ShowsReplayedPosition()) << "as opened";
        // The loading modes may leave different plies on the board; End gives the walk back the
        // same starting point in each.
        QTest::keyClick(form.get(), Qt::Key_End);
        EXPECT_TRUE(ShowsReplayedPosition()) << "at the end";
        // CurrentPly is the index of the last move made, so FirstPly - 1 means the start position.
        // Two moves from ply 0 are walked as 1, 0, -1, and the loop ends there.
        while (form->Model().Record().CurrentPly >= form->Model().Record().FirstPly) {
            const int before = form->Model().Record().CurrentPly;
            QTest::keyClick(form.get(), Qt::Key_Left);
            // A key press that takes nothing back fails here and leaves the test, instead of
            // repeating the loop for ever.
            ASSERT_LT(form->Model().Record().CurrentPly, before);
            ASSERT_TRUE(ShowsReplayedPosition()) << "Left from ply " << before;
        }
        QTest::keyClick(form.get(), Qt::Key_End);
        EXPECT_TRUE(ShowsReplayedPosition()) << "at the end again";
        QTest::keyClick(form.get(), Qt::Key_Home);
        EXPECT_TRUE(ShowsReplayedPosition()) << "at the start again";
        EXPECT_EQ(FirstError(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, OpenedGame, ::testing::ValuesIn(Games),
                         [](const ::testing::TestParamInfo<TGame>& info) {
                             // GoogleTest allows only letters, digits and underscores in this
                             // suffix, so the index is used and not the game's descriptive name.
                             return "Game" + std::to_string(info.index);
                         });

// Moves dragged or clicked on the board arrive with their sprite already on the target
// square; taking them back and making them again must still show the replay.
TEST_F(ReplayTest, MovesMadeWithTheMouseAreTakenBackAndMadeAgain) {
    // The san text feeds Replay and the failure messages, while from and to drive the mouse.
    // Castling is given by the king's squares, e1 to g1, and en passant by the pawn's target, b4
    // to a3.
    struct TMouseMove {
        const char* san;
        const char *from, *to;
        bool drag;
    };
    const struct {
        const char* fen;
        std::vector<TMouseMove> moves;
    } games[] = {
        {"",
         {{"e4", "e2", "e4", true},
          {"d5", "d7", "d5", false},
          {"exd5", "e4", "d5", true},
          {"Qxd5", "d8", "d5", false}}},
        {"4k3/p7/8/1P6/1p6/8/P7/4K3 w - - 0 1",
         {{"a4", "a2", "a4", false}, {"bxa3", "b4", "a3", true}}},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1",
         {{"O-O", "e1", "g1", true}, {"O-O-O", "e8", "c8", false}}},
    };
    for (const auto& game : games) {
        std::vector<std::string> sans;
        for (const TMouseMove& move : game.moves) sans.push_back(move.san);
        SCOPED_TRACE(sans.front());
        replayed = Replay(game.fen, sans);
        OpenWith({});
        form->show();
        StartFrom(replayed.front());
        // Between two players no computer reply gets in among the moves, and undo steps one ply at
        // a time.
        form->TwoPlayer1Click();
        // Files and ranks count from 1, so "e4" becomes file 5, rank 4. Half a square is added to
        // the top left corner to reach the middle, in board coordinates.
        auto centre = [](const char* square) {
            const TSettingsRecord& s = SettingsRecord;
            return QPoint(SquareLeft(s, square[0] - 'a' + 1) + s.SquareSize / 2,
                          SquareTop(s, square[1] - '0') + s.SquareSize / 2);
        };
        for (const TMouseMove& move : game.moves) {
            TChessBoard& board = Board();
            if (move.drag) {
                TTransparentImage* sprite =
                    board.PieceAt({uint8_t(move.from[0] - 'a' + 1), uint8_t(move.from[1] - '0')});
                ASSERT_NE(sprite, nullptr) << move.from;
                // The press goes to the sprite and needs a point relative to it, hence the
                // subtraction; the move and the release go to the board and use board coordinates.
                QTest::mousePress(sprite, Qt::LeftButton, {}, centre(move.from) - sprite->pos());
                QTest::mouseMove(&board, centre(move.to));
                QTest::mouseRelease(&board, Qt::LeftButton, {}, centre(move.to));
            } else {
                for (const char* square : {move.from, move.to}) {
                    // The widget is looked up afresh for each click: it may be the piece to move
                    // or one to be captured. childAt returns null where no child covers the point,
                    // and the board then takes the click itself.
                    QWidget* target = board.childAt(centre(square));
                    if (!target) target = &board;
                    const QPoint local = target->mapFrom(&board, centre(square));
                    QTest::mousePress(target, Qt::LeftButton, {}, local);
                    QTest::mouseRelease(target, Qt::LeftButton, {}, local);
                }
            }
            ASSERT_TRUE(ShowsReplayedPosition()) << move.san << " made with the mouse";
        }
        ASSERT_EQ(form->Model().Record().EndPly - form->Model().Record().FirstPly,
                  int(sans.size()));
        while (form->Model().Record().CurrentPly >= form->Model().Record().FirstPly) {
            QTest::keyClick(form.get(), Qt::Key_Left);
            ASSERT_TRUE(ShowsReplayedPosition())
                << "taken back to ply " << form->Model().Record().CurrentPly;
        }
        // The last move has index EndPly - 1, so a game of four plies from ply 0 stops at 3.
        while (form->Model().Record().CurrentPly < form->Model().Record().EndPly - 1) {
            QTest::keyClick(form.get(), Qt::Key_Right);
            ASSERT_TRUE(ShowsReplayedPosition())
                << "made again to ply " << form->Model().Record().CurrentPly;
        }
    }
    EXPECT_EQ(FirstError(), "");
}

TEST_F(ReplayTest, APastedGameShowsTheReplayedPosition) {
    const TGame& game = Games[1];
    SettingsRecord.OpenToEnd = true;
    SettingsRecord.FastOpen = true;
    replayed = Replay(game.fen, game.moves);
    OpenWith({});
    form->show();
    QGuiApplication::clipboard()->setText(QString::fromStdString(GamePgn(game)));
    form->FileCommands().PasteGame();
    // This game starts from the standard position at ply 0, so EndPly alone equals the number of
    // moves.
    ASSERT_EQ(form->Model().Record().EndPly, int(game.moves.size()));
    EXPECT_TRUE(ShowsReplayedPosition());
    // One jump to the start has to bring back the pieces taken by all four captures of this game.
    form->Action("UndoAll1")->trigger();
    EXPECT_TRUE(ShowsReplayedPosition());
    EXPECT_EQ(FirstError(), "");
}

TEST_F(ReplayTest, AVariationWindowShowsTheReplayedPositionOfItsPly) {
    const TGame& game = Games[1];
    replayed = Replay(game.fen, game.moves);
    // The clipboard is filled before the window opens, because a variation window takes its game
    // from there.
    QGuiApplication::clipboard()->setText(QString::fromStdString(GamePgn(game)));
    OpenWith({"/V9", "/B40"});
    form->show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // The number after /V counts the moves made, one more than CurrentPly: /V9 stops after the
    // ninth move, Nxe5, at ply 8. Left then has a capture to take back.
    ASSERT_EQ(form->Model().Record().CurrentPly, 8);
    EXPECT_TRUE(ShowsReplayedPosition());
    QTest::keyClick(form.get(), Qt::Key_Left);
    EXPECT_TRUE(ShowsReplayedPosition());
    EXPECT_EQ(FirstError(), "");
}

TEST_F(ReplayTest, TheReplayedLastMoveShowsTheReplayedPosition) {
    for (const TGame& game : Games) {
        SCOPED_TRACE(game.name);
        // A fatal assertion inside a helper returns only from the helper; this wrapper ends the
        // test as well. The last moves of the games include en passant, both castlings and the
        // capture of a promoted queen.
        ASSERT_NO_FATAL_FAILURE(PlayGame(game.fen, game.moves));
        form->HistoryCommands().Replay();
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
    // Assigned after PlayGame, which was given no moves. The list for Qxd5 covers both the
    // position before the hint and the one after it, so it serves both checks below.
    replayed = hinted;
    form->Hint1Click();
    // The record keeps the hint for Redo after it is taken back, so EndPly is 1 while the start
    // position shows. Waiting for gmPlay as well keeps the checks from running while the hint is
    // still in progress.
    ASSERT_TRUE(IdleUntil(
        [&] { return form->Model().GameMode() == gmPlay && form->Model().Record().EndPly == 1; }));
    ASSERT_EQ(CoordinateText(form->Model().Record().GameEntries[0].Move), "d1d5")
        << "the free queen";
    EXPECT_TRUE(ShowsReplayedPosition()) << "the hint taken back";
    form->Action("Redo1")->trigger();
    EXPECT_EQ(form->Model().Record().CurrentPly, 0);
    EXPECT_TRUE(ShowsReplayedPosition()) << "the hint made";
    EXPECT_EQ(FirstError(), "");
}

TEST_F(ReplayTest, ANewGameAndATypedPositionClearTheBoardAndTheTray) {
    const TGame& game = Games[0];
    const std::vector<std::string> standard = Replay("", {});
    const std::string fen = "4k3/8/8/8/8/8/8/R3K3 w Q - 0 1";
    const std::vector<std::string> typed = Replay(fen, {});
    ASSERT_NO_FATAL_FAILURE(PlayGame(game.fen, game.moves));
    form->FileCommands().New();
    replayed = standard;
    EXPECT_TRUE(ShowsReplayedPosition()) << "a new game";
    // The game is played again so that the typed position, too, replaces a board and tray on which
    // captures have been made.
    ASSERT_NO_FATAL_FAILURE(PlayGame(game.fen, game.moves));
    form->EnterFENPosition(fen);
    replayed = typed;
    EXPECT_TRUE(ShowsReplayedPosition()) << "a typed position";
    EXPECT_EQ(FirstError(), "");
}

} // namespace
} // namespace velmor
