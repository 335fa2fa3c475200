// The sprite board inside the main window: a dragged move that the engine answers, board
// set-up with clearing, the board settings dialog and the enter-position dialog, reached
// through the window's commands.
#include "tests/board/windowfixture.h"

#include <QTest>

namespace velmor {
namespace {

TEST_F(BoardWindow, DraggedMoveIsAnsweredByTheEngine) {
    ASSERT_EQ(Board().BoardPieces().size(), 32u);
    TTransparentImage* pawn = Board().PieceAt({5, 2});
    ASSERT_NE(pawn, nullptr);
    QTest::mousePress(pawn, Qt::LeftButton, {}, Centre({5, 2}) - pawn->pos());
    QTest::mouseMove(&Board(), Centre({5, 4}));
    QTest::mouseRelease(&Board(), Qt::LeftButton, {}, Centre({5, 4}));
    EXPECT_EQ(form->Game().CurrentPly, 0);
    EXPECT_EQ(PieceOn({5, 4}), PieceCode(White, Pawn));
    ASSERT_TRUE(IdleUntil([&] { return form->Game().CurrentPly == 1; }));
    // The reply stands on the board, the arrow marks it, and the sprites match the game.
    const TMoveInfo& reply = form->Game().GameEntries[1].Move;
    EXPECT_EQ(PieceOn({reply.ToFile, reply.ToRank}) >> 3, Black);
    EXPECT_EQ(Board().MarkerTo(), (SquarePair{reply.ToFile, reply.ToRank}));
    EXPECT_TRUE(Board().MarkerLine->isVisible());
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_EQ(Board().BoardPieces().size(), 32u);
}

TEST_F(BoardWindow, SetupClearAndLeave) {
    Trigger("Clear1");
    EXPECT_EQ(form->GameMode(), gmSetup);
    EXPECT_EQ(Board().BoardPieces().size(), 2u);
    EXPECT_EQ(Board().TakenPieces().size(), 30u);
    // A rook from the tray onto a1; then the game starts from the set-up board.
    TTransparentImage* rook = nullptr;
    for (TTransparentImage* sprite : Board().TakenPieces())
        if ((sprite->Tag & 15) == PieceCode(White, Rook)) rook = sprite;
    ASSERT_NE(rook, nullptr);
    Board().Drag().BeginDrag(rook, Qt::ClosedHandCursor);
    Board().Drag().DropAt(Centre({1, 1}));
    EXPECT_EQ(PieceOn({1, 1}), PieceCode(White, Rook));
    Trigger("BoardSetup1");
    EXPECT_EQ(form->GameMode(), gmStopped);
    EXPECT_EQ(form->CurrentBoard().At(1, 1).Piece, Rook);
    EXPECT_EQ(form->CurrentBoard().At(4, 1).Piece, Empty);
    EXPECT_EQ(form->PositionFEN().substr(0, 20), "4k3/8/8/8/8/8/8/R3K3");
}

TEST_F(BoardWindow, BoardSettingsAndEnterPosition) {
    Trigger("SetBoardState1");
    EXPECT_EQ(form->Game().FirstPly, 39);
    EXPECT_EQ(form->SideToMove(), Black);
    typed = "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1";
    Trigger("EnterPosition1");
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], MessageText(1033));
    EXPECT_EQ(Board().BoardPieces().size(), 3u);
    EXPECT_EQ(PieceOn({5, 2}), PieceCode(White, Pawn));
    EXPECT_EQ(form->CurrentBoard().At(5, 2).Piece, Pawn);
}

TEST_F(BoardWindow, TypingInSetupOpensThePositionDialog) {
    Trigger("BoardSetup1");
    ASSERT_EQ(form->GameMode(), gmSetup);
    typed = "8/8/8/8/8/8/8/K6k b - - 0 1";
    QTest::keyClick(&Board(), Qt::Key_8);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], MessageText(1033));
    EXPECT_EQ(startTexts[0], "8");
    EXPECT_EQ(Board().BoardPieces().size(), 2u);
    EXPECT_EQ(form->SideToMove(), Black);
    // Outside set-up the same key begins a move instead.
    captions.clear();
    typed = "";
    QTest::keyClick(&Board(), Qt::Key_E);
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0], MessageText(1031));
}

TEST_F(BoardWindow, RotateCommandAndCursorKeys) {
    Trigger("Rotate1");
    EXPECT_TRUE(SettingsRecord.BoardRotated);
    EXPECT_TRUE(form->Action("Rotate1")->isChecked());
    view->MoveCursorPress();
    ASSERT_TRUE(view->MoveCursorVisible());
    EXPECT_EQ(Board().MoveCursorSquare(), (SquarePair{5, 2}));
    // Steps go as the user sees the board: on the turned board up is down the ranks and
    // right is down the files.
    view->StepMoveCursor(0, -1);
    view->StepMoveCursor(1, 0);
    EXPECT_EQ(Board().MoveCursorSquare(), (SquarePair{4, 1}));
}

} // namespace
} // namespace velmor
