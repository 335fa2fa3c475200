// The sprite board inside the main window: a dragged move that the engine answers, board
// set-up with clearing, the board settings dialog and the enter-position dialog, reached
// through the window's commands.
#include "settings/widgets/languageobjects.h"
#include "tests/board/boardfixture.h"

#include <QTest>
#include <algorithm>
#include <tuple>

namespace velmor::testing {
namespace {

TEST_F(BoardWindow, DraggedMoveIsAnsweredByTheEngine) {
    ASSERT_EQ(Board->BoardPieces().size(), 32u);
    TTransparentImage* pawn = Board->PieceAt({5, 2});
    ASSERT_NE(pawn, nullptr);
    QTest::mousePress(pawn, Qt::LeftButton, {}, Centre({5, 2}) - pawn->pos());
    QTest::mouseMove(Board, Centre({5, 4}));
    QTest::mouseRelease(Board, Qt::LeftButton, {}, Centre({5, 4}));
    EXPECT_EQ(Form->Model().Record().CurrentPly, 0);
    EXPECT_EQ(SpriteAt({5, 4}), PieceCode(White, Pawn));
    ASSERT_TRUE(IdleUntil([&] { return Form->Model().Record().CurrentPly == 1; }));
    // The reply stands on the board, the arrow marks it, and the sprites match the game.
    const TMoveInfo& reply = Form->Model().Record().GameEntries[1].Move;
    EXPECT_EQ(SpriteAt({reply.ToFile, reply.ToRank}) >> 3, Black);
    EXPECT_EQ(Board->MarkerTo(), (SquarePair{reply.ToFile, reply.ToRank}));
    EXPECT_TRUE(Board->MarkerLine->isVisible());
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Board->BoardPieces().size(), 32u);
}

TEST_F(BoardWindow, SetupClearAndLeave) {
    Trigger("Clear1");
    EXPECT_EQ(Form->Model().GameMode(), gmSetup);
    EXPECT_EQ(Board->BoardPieces().size(), 2u);
    EXPECT_EQ(Board->TakenPieces().size(), 30u);
    // A rook from the tray onto a1; then the game starts from the set-up board.
    TTransparentImage* rook = nullptr;
    for (TTransparentImage* sprite : Board->TakenPieces())
        if ((sprite->Tag & 15) == PieceCode(White, Rook)) rook = sprite;
    ASSERT_NE(rook, nullptr);
    Board->Drag().BeginDrag(rook, Qt::ClosedHandCursor);
    Board->Drag().DropAt(Centre({1, 1}));
    EXPECT_EQ(SpriteAt({1, 1}), PieceCode(White, Rook));
    Trigger("BoardSetup1");
    EXPECT_EQ(Form->Model().GameMode(), gmStopped);
    EXPECT_EQ(Form->Model().CurrentBoard().At(1, 1).Piece, Rook);
    EXPECT_EQ(Form->Model().CurrentBoard().At(4, 1).Piece, Empty);
    EXPECT_EQ(Form->Model().PositionFEN().substr(0, 20), "4k3/8/8/8/8/8/8/R3K3");
}

TEST_F(BoardWindow, BoardSettingsAndEnterPosition) {
    Trigger("SetBoardState1");
    EXPECT_EQ(Form->Model().Record().FirstPly, 39);
    EXPECT_EQ(Form->Model().SideToMove(), Black);
    Typed = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    Trigger("EnterPosition1");
    ASSERT_EQ(Captions.size(), 1u);
    EXPECT_EQ(Captions[0], MessageText(1033));
    EXPECT_EQ(Board->BoardPieces().size(), 3u);
    EXPECT_EQ(SpriteAt({5, 2}), PieceCode(White, Pawn));
    EXPECT_EQ(Form->Model().CurrentBoard().At(5, 2).Piece, Pawn);
}

TEST_F(BoardWindow, ABoardSettingThatEndsTheGameIsReported) {
    ResignInBoardSettings = true;
    Trigger("SetBoardState1");
    EXPECT_EQ(Form->Model().Record().FirstPly, 39);
    EXPECT_TRUE(Form->Model().GameOver());
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_EQ(Boxes.Shown.back().Text, Form->Model().StateMessage());
    EXPECT_FALSE(Form->Model().StateMessage().empty());
}

TEST_F(BoardWindow, TypingInSetupOpensThePositionDialog) {
    Trigger("BoardSetup1");
    ASSERT_EQ(Form->Model().GameMode(), gmSetup);
    Typed = "8/8/8/8/8/8/8/K6k b - - 0 1";
    QTest::keyClick(Board, Qt::Key_8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Captions.size() == 1u; }));
    EXPECT_EQ(Captions[0], MessageText(1033));
    EXPECT_EQ(StartTexts[0], "8");
    EXPECT_EQ(Board->BoardPieces().size(), 2u);
    EXPECT_EQ(Form->Model().SideToMove(), Black);
    // Outside set-up the same key begins a move instead.
    Captions.clear();
    Typed = "";
    QTest::keyClick(Board, Qt::Key_E);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Captions.size() == 1u; }));
    EXPECT_EQ(Captions[0], MessageText(1031));
}

TEST_F(BoardWindow, RotateCommandAndCursorKeys) {
    Trigger("Rotate1");
    EXPECT_TRUE(SettingsRecord.BoardRotated);
    EXPECT_TRUE(Form->Action("Rotate1")->isChecked());
    Board->MoveCursorPress();
    ASSERT_TRUE(Board->MoveCursorVisible());
    EXPECT_EQ(Board->MoveCursorSquare(), (SquarePair{5, 2}));
    // Steps go as the user sees the board: on the turned board up is down the ranks and
    // right is down the files.
    Board->StepMoveCursor(0, -1);
    Board->StepMoveCursor(1, 0);
    EXPECT_EQ(Board->MoveCursorSquare(), (SquarePair{4, 1}));
}

} // namespace
} // namespace velmor::testing

namespace velmor::testing {
namespace {

TEST_F(BoardWindow, BoardCommandsHaveTheirCaptionsShortcutsAndTopics) {
    struct Item {
        const char* Name;
        const char* Caption;
        const char* Shortcut;
        int Topic;
        const char* Button;
    };
    const Item items[] = {
        {"BoardSetup1", "Board &Setup Mode", "", 1210, "SetupButton"},
        {"Clear1", "C&lear Board", "", 1215, nullptr},
        {"EnterPosition1", "Enter Pos&ition...", "", 1345, nullptr},
        {"SetBoardState1", "Board S&ettings...", "", 1220, nullptr},
        {"Rotate1", "&Rotate Board", "Alt+Q", 1240, "RotateButton"},
    };
    for (const Item& item : items) {
        QAction* action = Form->Action(item.Name);
        ASSERT_NE(action, nullptr) << item.Name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.Caption));
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(item.Shortcut)));
        EXPECT_EQ(action->property("HelpContext").toInt(), item.Topic);
        if (item.Button) {
            EXPECT_NE(Form->findChild<QWidget*>(item.Button), nullptr) << item.Button;
        }
    }
}

TEST_F(BoardWindow, SetupAndBoardSettingsFollowTheGame) {
    QAction* setup = Form->Action("BoardSetup1");
    QAction* settings = Form->Action("SetBoardState1");
    EXPECT_TRUE(setup->isEnabled());
    EXPECT_FALSE(setup->isChecked());
    EXPECT_TRUE(settings->isEnabled());
    // Set-up shows as pressed, and an illegal set-up position keeps it so.
    SettingsRecord.ValidateBoard = true;
    Trigger("Clear1");
    ASSERT_EQ(Form->Model().GameMode(), gmSetup);
    EXPECT_TRUE(setup->isChecked());
    EXPECT_TRUE(settings->isEnabled());
    Board->Drag().BeginDrag(Board->PieceAt({5, 8}), Qt::ClosedHandCursor);
    Board->Drag().DropAt(Centre({5, 2})); // the kings side by side
    Trigger("BoardSetup1");
    EXPECT_EQ(Form->Model().GameMode(), gmSetup);
    EXPECT_TRUE(setup->isChecked());
    EXPECT_FALSE(Boxes.Shown.empty());
    // Leaving set-up with a legal position; after a move the board settings are gone.
    Board->Drag().BeginDrag(Board->PieceAt({5, 2}), Qt::ClosedHandCursor);
    Board->Drag().DropAt(Centre({5, 8}));
    Trigger("BoardSetup1");
    EXPECT_EQ(Form->Model().GameMode(), gmStopped);
    EXPECT_FALSE(setup->isChecked());
    Form->StartupAndEnterMove("Kd2");
    EXPECT_EQ(Form->Model().Record().EndPly, 1);
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_TRUE(setup->isEnabled());
    // A window that takes no moves takes no set-up either.
    Form->Model().SetGameMode(gmQuiet);
    EXPECT_FALSE(setup->isEnabled());
    EXPECT_FALSE(settings->isEnabled());
}

TEST_F(BoardWindow, AnUnsavedGameIsOnlyClearedWhenTheUserAgrees) {
    Trigger("TwoPlayer1");
    Form->StartupAndEnterMove("e4");
    ASSERT_EQ(Form->Model().Record().EndPly, 1);
    Boxes.QueueAnswer(mrCancel);
    Trigger("Clear1");
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Boxes.Shown[0].Text, MessageText(1020));
    EXPECT_EQ(Form->Model().GameMode(), gmPlay);
    EXPECT_EQ(Board->BoardPieces().size(), 32u);
    Boxes.QueueAnswer(mrOk);
    Trigger("Clear1");
    EXPECT_EQ(Form->Model().GameMode(), gmSetup);
    EXPECT_EQ(Board->BoardPieces().size(), 2u);
    // The side to move stays: Black moves first in the set-up game.
    EXPECT_EQ(Form->Model().SideToMove(), Black);
}

TEST_F(BoardWindow, RotatingTwiceRestoresTheBoard) {
    Form->StartupAndEnterMove("e4");
    auto geometries = [this] {
        std::vector<QRect> all;
        for (QWidget* w : Board->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisibleTo(Board)) all.push_back(w->geometry());
        // Sprites are made anew in any order; the places are what counts.
        std::sort(all.begin(), all.end(), [](const QRect& a, const QRect& b) {
            return std::tuple(a.x(), a.y(), a.width(), a.height()) <
                   std::tuple(b.x(), b.y(), b.width(), b.height());
        });
        return all;
    };
    const std::vector<QRect> before = geometries();
    QWidget* button = Form->findChild<QWidget*>("RotateButton");
    ASSERT_NE(button, nullptr);
    Trigger("Rotate1");
    EXPECT_TRUE(Form->Action("Rotate1")->isChecked());
    EXPECT_NE(geometries(), before);
    // The rook of a1 stands top right.
    EXPECT_EQ(Board->PieceAt({1, 1})->x(), PieceLeft(SettingsRecord, 1));
    EXPECT_GT(Board->PieceAt({1, 1})->x(), Board->PieceAt({8, 1})->x());
    Trigger("Rotate1");
    EXPECT_FALSE(Form->Action("Rotate1")->isChecked());
    EXPECT_EQ(geometries(), before);
    // A board turned in the settings starts with the item checked.
    SettingsRecord.BoardRotated = true;
    MakeBoard();
    EXPECT_TRUE(Form->Action("Rotate1")->isChecked());
}

TEST_F(BoardWindow, PlayerNamesFollowTheGameAndTheLanguage) {
    Form->SetPlayerNames("Ann", "");
    EXPECT_EQ(Board->WhiteLabel->text().toStdString(), ColourName(White) + ": Ann");
    EXPECT_EQ(Board->BlackLabel->text().toStdString(), ColourName(Black));
    Board->WhiteLabel->setText("stale");
    ApplyLanguageObjects({Form.get()});
    EXPECT_EQ(Board->WhiteLabel->text().toStdString(), ColourName(White) + ": Ann");
}

} // namespace
} // namespace velmor::testing
