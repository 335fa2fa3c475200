// Highlighting and the consistency check: attack and jeopardy frames and hints, en-passant
// marks, when the arrow shows, and the check repairing silently or reporting with Debug.
#include "engine/interface.h"
#include "tests/board/boardfixture.h"

namespace velmor::testing {
namespace {

using BoardMarks = BoardTest;

// White to move can take a defended knight on d5; the knight can take the bishop on f4.
const char* Attacks = "4k3/8/2p5/3n4/4PB2/8/8/4K3 w - - 0 1";

// The pawn on e4 attacks the knight, which counts as attacked although c6 defends it. The knight
// in turn attacks the undefended bishop. Nothing attacks e4, so it serves as the plain square for
// comparison.
TEST_F(BoardMarks, AttackAndJeopardyFramesAndHints) {
    TChessBoard& board = MakeBoard(Attacks);
    const TSettingsRecord& s = SettingsRecord;
    TSquareShape* d5 = board.SquareShapeAt(Sq("d5"));
    TSquareShape* f4 = board.SquareShapeAt(Sq("f4"));
    TSquareShape* e4 = board.SquareShapeAt(Sq("e4"));
    EXPECT_EQ(d5->PenColor(), SettingColor(s.AttackColor));
    EXPECT_EQ(d5->PenWidth(), s.BorderSize);
    EXPECT_EQ(f4->PenColor(), SettingColor(s.JeopardyColor));
    EXPECT_EQ(e4->PenWidth(), 1);
    // An unmarked square has a pen one pixel wide in its own fill colour, so no frame can be seen.
    EXPECT_EQ(e4->PenColor(), e4->BrushColor());
    EXPECT_EQ(board.PieceAt(Sq("d5"))->toolTip(), "Black Knight (attacked)");
    EXPECT_EQ(board.PieceAt(Sq("f4"))->toolTip(), "White Bishop (in jeopardy)");
    EXPECT_EQ(board.PieceAt(Sq("e4"))->toolTip(), "White Pawn");

    // The two kinds of mark have separate settings: turning attacks off clears d5 in both frame
    // and hint, while f4 keeps its jeopardy mark.
    SettingsRecord.ShowAttacks = false;
    board.RedrawSquares();
    EXPECT_EQ(d5->PenWidth(), 1);
    EXPECT_EQ(board.PieceAt(Sq("d5"))->toolTip(), "Black Knight");
    EXPECT_EQ(f4->PenColor(), SettingColor(s.JeopardyColor));
    EXPECT_EQ(board.PieceAt(Sq("f4"))->toolTip(), "White Bishop (in jeopardy)");
}

TEST_F(BoardMarks, EnPassantMarksTheTakenPawn) {
    MakeBoard("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    EXPECT_EQ(Form->Model().CurrentBoard().At(4, 5).ViewMark, 1);
    EXPECT_EQ(Form->Model().CurrentBoard().At(4, 6).ViewMark, 0);
    EXPECT_EQ(Board->SquareShapeAt(Sq("d5"))->PenColor(), SettingColor(SettingsRecord.AttackColor));
}

TEST_F(BoardMarks, ArrowShowsOnlyAfterAMoveInModesThatShowMoves) {
    TChessBoard& board = MakeBoard();
    board.UpdateMarkerLine(Sq("e2"), Sq("e4"));
    EXPECT_FALSE(board.MarkerLine->isVisible()); // no move yet
    TwoPlayer();
    ASSERT_TRUE(Form->EnterMove("e4"));
    for (int mode : {gmReplay, gmStopped, gmPlay, gmHint}) {
        Form->Model().SetGameMode(TGameMode(mode));
        board.UpdateMarkerLine(Sq("e2"), Sq("e4"));
        EXPECT_TRUE(board.MarkerLine->isVisible()) << mode;
    }
    for (int mode : {gmQuiet, gmSetup, gmAnalyse}) {
        Form->Model().SetGameMode(TGameMode(mode));
        board.UpdateMarkerLine(Sq("e2"), Sq("e4"));
        EXPECT_FALSE(board.MarkerLine->isVisible()) << mode;
    }
    Form->Model().SetGameMode(gmPlay);
    SettingsRecord.MoveMarker = false;
    board.UpdateMarkerLine(Sq("e2"), Sq("e4"));
    EXPECT_FALSE(board.MarkerLine->isVisible());
    SettingsRecord.MoveMarker = true;
    board.UpdateMarkerLine(Sq("e2"), Sq("e4"));
    EXPECT_EQ(board.MarkerLine->geometry(), QRect(186, 186, 20, 100));
    EXPECT_EQ(board.MarkerLine->Pen().color(), SettingColor(SettingsRecord.MarkerColor));
    // Entering set-up hides it.
    Boxes.QueueAnswer(mrOk);
    Form->BoardSetup1Click();
    ASSERT_EQ(Form->Model().GameMode(), gmSetup);
    EXPECT_FALSE(board.MarkerLine->isVisible());
}

TEST_F(BoardMarks, CheckRepairsSilentlyWithoutDebug) {
    TChessBoard& board = MakeBoard();
    const TBoardArray before = Form->Model().CurrentBoard();
    // A sprite wandered off without the game knowing.
    TTransparentImage* knight = board.PieceAt(Sq("g1"));
    knight->move(PieceLeft(SettingsRecord, 6), PieceTop(SettingsRecord, 3));
    board.DebugBoard();
    EXPECT_TRUE(Boxes.Shown.empty());
    // The board is drawn again from the sprites' layout; the engine keeps its position.
    EXPECT_EQ(SpriteAt("f3"), PieceCode(White, Knight));
    EXPECT_EQ(SpriteAt("g1"), -1);
    EXPECT_EQ(Form->Model().CurrentBoard().At(6, 3).Piece, Knight);
    // The game's position, read again, is the one before.
    Form->Model().RefreshBoardCache();
    EXPECT_TRUE(BoardsEqual(before, Form->Model().CurrentBoard()));
    // A board in step reports nothing.
    board.RedrawBoard();
    board.DebugBoard();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_EQ(SpriteAt("g1"), PieceCode(White, Knight));
}

TEST_F(BoardMarks, CheckReportsEachDifferenceWithDebug) {
    SettingsRecord.Debug = true;
    TChessBoard& board = MakeBoard();
    board.DeletePieceAt(Sq("a2"));
    board.DragPiece->show();
    board.DebugBoard();
    std::vector<std::string> texts = ShownTexts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], MessageText(1004));
    EXPECT_EQ(texts[1], "Internal Error V1: Drag piece is not hidden.");
    EXPECT_EQ(texts[2], "Internal Error B1: White Pawn on a2 does not match board window (window "
                        "says empty in that position). Change internal board layout?");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), MessageText(1004)), 1);
    EXPECT_FALSE(board.DragPiece->isVisible());
    // Nothing at all in silent mode.
    Boxes.Shown.clear();
    board.DeletePieceAt(Sq("b2"));
    Form->Model().SetGameMode(gmSilent);
    board.DebugBoard();
    EXPECT_TRUE(Boxes.Shown.empty());
}

} // namespace
} // namespace velmor::testing
