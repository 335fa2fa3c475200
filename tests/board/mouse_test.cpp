// Moves made with the mouse and the keyboard, synthesised as real input: drags, two-click
// moves, drops on the arrow, the move cursor and the hint highlights.
#include "tests/board/boardfixture.h"

#include <QEvent>

namespace velmor::testing {
namespace {

using BoardMouse = BoardTest;

// Counts the moves a widget makes.
class MoveCounter : public QObject {
public:
    // Qt sends QEvent::Move when a widget's position changes, so this counts steps on the way as
    // well as the landing. Returning false lets the event go on to the widget; true would swallow
    // it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move) ++Moves;
        return false;
    }
    // Never reset, so the count runs on over each widget the filter is installed on.
    int Moves = 0;
};

TEST_F(BoardMouse, LegalDropPlaysAndTheEngineReplies) {
    TChessBoard& board = MakeBoard();
    DragWithMouse("e2", "e4");
    // Just White's move is recorded at this point; the reply arrives during the idle wait below,
    // which is why entry 1 is not read until then.
    ASSERT_EQ(Moves(), 1);
    EXPECT_EQ(SpriteAt("e4"), PieceCode(White, Pawn));
    EXPECT_EQ(SpriteAt("e2"), -1);
    EXPECT_FALSE(board.DragPiece->isVisible());
    EXPECT_TRUE(board.PieceAt(Sq("e4"))->isVisible());
    // The engine's reply is on the board and the arrow shows it.
    ASSERT_TRUE(IdleUntil([&] { return Moves() == 2; }));
    const TMoveInfo& reply = Form->Model().Record().GameEntries[1].Move;
    // A piece code holds the colour above its low three bits, so shifting by 3 leaves the colour.
    // An empty square gives -1, which stays -1 and cannot pass for Black.
    EXPECT_EQ(SpriteAt(SquareName({reply.ToFile, reply.ToRank}).c_str()) >> 3, Black);
    EXPECT_EQ(board.MarkerTo(), (SquarePair{reply.ToFile, reply.ToRank}));
    EXPECT_TRUE(board.MarkerLine->isVisible());
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(Form->Model().SideToMove(), White);
}

TEST_F(BoardMouse, ADraggedPieceLandsWhereItWasDroppedWithoutSlidingAgain) {
    // Six steps are asked for so that a slide could be told from a single placement; at a speed of
    // 1 both would count one move.
    SettingsRecord.MoveSpeed = 6;
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    TTransparentImage* pawn = board.PieceAt(Sq("e2"));
    MoveCounter counter;
    pawn->installEventFilter(&counter);
    DragWithMouse("e2", "e4");
    pawn->removeEventFilter(&counter);
    ASSERT_EQ(Moves(), 1);
    EXPECT_EQ(board.PieceAt(Sq("e4")), pawn);
    // The pawn's own image moves once, straight to e4. A slide after the drop would add its steps
    // to this count.
    EXPECT_EQ(counter.Moves, 1);
    // A move made by clicks slides as usual.
    ClickAt("e7");
    // The picked image is fetched between the two clicks, so that the filter is in place before
    // the slide begins.
    TTransparentImage* black = board.ClickedPiece();
    ASSERT_NE(black, nullptr);
    black->installEventFilter(&counter);
    ClickAt("e5");
    black->removeEventFilter(&counter);
    ASSERT_EQ(Moves(), 2);
    // The 1 is left over from the dragged pawn; the 6 are the animation steps of the black pawn.
    EXPECT_EQ(counter.Moves, 1 + 6);
}

TEST_F(BoardMouse, IllegalDropSnapsBackWithoutAMessage) {
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    // The exact pixel position is kept, since a pawn put back slightly off its place would still
    // be found on e2.
    QPoint before = board.PieceAt(Sq("e2"))->pos();
    DragWithMouse("e2", "e5");
    EXPECT_EQ(Moves(), 0);
    // This has to hold before the lines below use the image that PieceAt returns for e2.
    ASSERT_EQ(SpriteAt("e2"), PieceCode(White, Pawn));
    EXPECT_EQ(board.PieceAt(Sq("e2"))->pos(), before);
    EXPECT_TRUE(board.PieceAt(Sq("e2"))->isVisible());
    EXPECT_FALSE(board.DragPiece->isVisible());
    EXPECT_FALSE(board.Drag().Dragging());
    EXPECT_TRUE(Boxes.Shown.empty());
    // Dropped on another piece of its own: refused as well.
    DragWithMouse("e2", "e1");
    EXPECT_EQ(Moves(), 0);
    EXPECT_TRUE(board.PieceAt(Sq("e2"))->isVisible());
}

TEST_F(BoardMouse, TwoClicksOnTheSameSquareKeepThePiecePicked) {
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    ClickAt("e2");
    TTransparentImage* pawn = board.PieceAt(Sq("e2"));
    ASSERT_EQ(board.ClickedPiece(), pawn);
    // The running timer and the flash square are the visible side of a picked piece; both must
    // outlast the second click on e2, which neither drops the pawn nor makes a move.
    EXPECT_TRUE(board.FlashTimer.isActive());
    EXPECT_EQ(board.FlashSquare(), board.SquareShapeAt(Sq("e2")));
    ClickAt("e2");
    EXPECT_EQ(board.ClickedPiece(), pawn);
    EXPECT_TRUE(board.FlashTimer.isActive());
    EXPECT_EQ(Moves(), 0);
    // The square blinks with each tick.
    TPenMode first = board.FlashSquare()->PenMode();
    // Waited for rather than slept over: a late wake-up could have seen two ticks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return board.FlashSquare()->PenMode() != first; }));
    // The second click on a square makes the move.
    ClickAt("e4");
    ASSERT_EQ(Moves(), 1);
    EXPECT_EQ(SpriteAt("e4"), PieceCode(White, Pawn));
    // Making the move must also clear the pick and stop the blinking, or the next click would be
    // taken as a destination.
    EXPECT_EQ(board.ClickedPiece(), nullptr);
    EXPECT_FALSE(board.FlashTimer.isActive());
}

TEST_F(BoardMouse, ClickingAnEnemyPieceCapturesIt) {
    TChessBoard& board = MakeBoard("4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1");
    TwoPlayer();
    // Emptied first, so that the single taken piece counted below can come from this capture
    // alone.
    EmptyTray();
    ClickAt("e4");
    ClickAt("d5");
    ASSERT_EQ(Moves(), 1);
    EXPECT_TRUE(Form->Model().Record().GameEntries[0].Move.IsCapture);
    EXPECT_EQ(SpriteAt("d5"), PieceCode(White, Pawn));
    ASSERT_EQ(board.TakenPieces().size(), 1u);
    // A taken piece's tag is its piece code with TagTakenFlag added, so the tray image still tells
    // which piece it was.
    EXPECT_EQ(board.TakenPieces()[0]->Tag, TagTakenFlag + PieceCode(Black, Pawn));
}

TEST_F(BoardMouse, PressingWithoutDraggingPicksAndReleasingElsewhereMoves) {
    SettingsRecord.DragPieces = false;
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    TTransparentImage* knight = board.PieceAt(Sq("g1"));
    // The point is relative to the knight's image, while the move and release below go to the
    // board in board coordinates.
    QTest::mousePress(knight, Qt::LeftButton, {}, QPoint(5, 5));
    // Even with DragPieces off the press starts a drag as far as the state goes. What differs is
    // the display: DragPiece stays hidden and the knight stays visible on its square.
    EXPECT_TRUE(board.Drag().Dragging(knight));
    EXPECT_EQ(board.ClickedPiece(), knight);
    EXPECT_FALSE(board.DragPiece->isVisible());
    EXPECT_TRUE(knight->isVisible());
    QTest::mouseMove(&board, Centre("f3"));
    QTest::mouseRelease(&board, Qt::LeftButton, {}, Centre("f3"));
    ASSERT_EQ(Moves(), 1);
    EXPECT_EQ(SpriteAt("f3"), PieceCode(White, Knight));
}

TEST_F(BoardMouse, DropOnTheArrowIsADropOnTheSquareBeneath) {
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    ASSERT_TRUE(Form->EnterMove("Nf3"));
    ASSERT_TRUE(Form->EnterMove("Nf6"));
    // The arrow is laid over e4 by hand, since the last real move would not put it there.
    board.UpdateMarkerLine(Sq("e3"), Sq("e5"));
    ASSERT_TRUE(board.MarkerLine->isVisible());
    // Without the arrow on top at e4 the drag would pass without testing anything, so this is
    // asserted first.
    ASSERT_EQ(board.childAt(Centre("e4")), board.MarkerLine);
    DragWithMouse("e2", "e4");
    // Two typed moves and the dragged one.
    ASSERT_EQ(Moves(), 3);
    EXPECT_EQ(SpriteAt("e4"), PieceCode(White, Pawn));
    // A click on the arrow reaches the piece beneath it.
    ASSERT_TRUE(Form->EnterMove("Nc6"));
    // Black's typed move has made it White's turn again, so a click that gets through to d2 can
    // pick the pawn.
    board.UpdateMarkerLine(Sq("d1"), Sq("d3"));
    ASSERT_EQ(board.childAt(Centre("d2")), board.MarkerLine);
    ClickAt("d2");
    EXPECT_EQ(board.ClickedPiece(), board.PieceAt(Sq("d2")));
}

TEST_F(BoardMouse, KeyboardCursorPicksAndDrops) {
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    // Key events are handled by the board itself, so it takes the focus before the first key.
    board.setFocus();
    // The first Space just brings up the cursor, on e2; picking and dropping take one more Space
    // each.
    QTest::keyClick(&board, Qt::Key_Space);
    ASSERT_TRUE(board.MoveCursorVisible());
    EXPECT_EQ(board.MoveCursorSquare(), Sq("e2"));
    QTest::keyClick(&board, Qt::Key_Space); // picks the pawn
    EXPECT_EQ(board.ClickedPiece(), board.PieceAt(Sq("e2")));
    QTest::keyClick(&board, Qt::Key_Up);
    QTest::keyClick(&board, Qt::Key_Up);
    EXPECT_EQ(board.MoveCursorSquare(), Sq("e4"));
    EXPECT_EQ(board.MoveCursor->accessibleName(), "e4, empty");
    QTest::keyClick(&board, Qt::Key_Space); // drops it
    ASSERT_EQ(Moves(), 1);
    EXPECT_EQ(SpriteAt("e4"), PieceCode(White, Pawn));
    // The cursor wraps round the edges.
    for (int i = 0; i < 4; ++i) QTest::keyClick(&board, Qt::Key_Left);
    // Four steps left from e4 reach the a file; the next one wraps to h4 on the same rank.
    EXPECT_EQ(board.MoveCursorSquare(), Sq("a4"));
    QTest::keyClick(&board, Qt::Key_Left);
    EXPECT_EQ(board.MoveCursorSquare(), Sq("h4"));
    // Escape forgets the cursor; the arrows then leave it alone.
    QTest::keyClick(&board, Qt::Key_Escape);
    EXPECT_FALSE(board.MoveCursorVisible());
    QTest::keyClick(&board, Qt::Key_Left);
    EXPECT_FALSE(board.MoveCursorVisible());
    // Escape hides the cursor but its square is kept, so h4 also shows that the Left key just
    // pressed was ignored.
    EXPECT_EQ(board.MoveCursorSquare(), Sq("h4"));
}

TEST_F(BoardMouse, HintsHighlightWhileTheButtonIsHeld) {
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    // Piece hints: where the knight can go.
    TTransparentImage* knight = board.PieceAt(Sq("g1"));
    QTest::mousePress(knight, Qt::LeftButton, {}, QPoint(5, 5));
    // f3 and h3 are the knight's two empty destinations from g1; e4 is the control, a square it
    // cannot reach.
    EXPECT_EQ(board.SquareShapeAt(Sq("f3"))->PenMode(), TPenMode::pmMaskPenNot);
    EXPECT_EQ(board.SquareShapeAt(Sq("h3"))->PenMode(), TPenMode::pmMaskPenNot);
    EXPECT_EQ(board.SquareShapeAt(Sq("e4"))->PenMode(), TPenMode::pmCopy);
    // The release is at the knight's own centre, in board coordinates, so it ends the highlight
    // without making a move. The knight stays picked, which the right button then has to cancel.
    QTest::mouseRelease(&board, Qt::LeftButton, {}, knight->geometry().center());
    EXPECT_EQ(board.SquareShapeAt(Sq("f3"))->PenMode(), TPenMode::pmCopy);
    // Square hints: which pieces can reach e4 (the right button cancels a picked piece).
    TSquareShape* e4 = board.SquareShapeAt(Sq("e4"));
    QTest::mousePress(e4, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(board.ClickedPiece(), nullptr);
    // Here the highlight runs the other way, from the target to its movers: the e2 pawn can reach
    // e4 and the d2 pawn cannot.
    EXPECT_EQ(board.SquareShapeAt(Sq("e2"))->PenMode(), TPenMode::pmMaskPenNot);
    EXPECT_EQ(board.SquareShapeAt(Sq("d2"))->PenMode(), TPenMode::pmCopy);
    QTest::mouseRelease(e4, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(board.SquareShapeAt(Sq("e2"))->PenMode(), TPenMode::pmCopy);
}

TEST_F(BoardMouse, NothingMovesWhileFrozen) {
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    Form->Freeze1Click();
    ASSERT_TRUE(Form->Model().Frozen());
    // A drag and a click are both tried, since either could start a move; the drag must record
    // nothing and the click must not even pick the knight.
    DragWithMouse("e2", "e4");
    ClickAt("g1");
    EXPECT_EQ(Moves(), 0);
    EXPECT_EQ(board.ClickedPiece(), nullptr);
}

} // namespace
} // namespace velmor::testing
