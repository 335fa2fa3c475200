// Laying out the board panel: labels and bevels by edge size, rotation there and back, the
// texture and its message, the smallest square size and the missing piece sheet.
#include "tests/board/boardfixture.h"
#include "tests/platform/tempfolder.h"

#include <filesystem>

namespace velmor::testing {
namespace {

using BoardLayout = BoardTest;

// The three edge sizes cover both limits in the expectations: at 6 the labels are hidden, at 10
// they show and are as high as the edge, and at 16 their height stops at 14.
TEST_F(BoardLayout, LabelsFollowTheEdgeSize) {
    for (int edge : {6, 10, 16}) {
        // The board is laid out from the global settings, so the edge must be set before MakeBoard
        // builds the board for this round.
        SettingsRecord.EdgeSize = edge;
        TChessBoard& board = MakeBoard();
        TBoardLabel* a1 = board.FileLabels()[0];
        TBoardLabel* rank1 = board.RankLabels()[0];
        EXPECT_EQ(a1->isVisible(), edge > 7) << edge;
        EXPECT_EQ(a1->height(), edge > 13 ? 14 : edge) << edge;
        if (edge == 10) {
            EXPECT_EQ(a1->font().family(), "Arial");
            EXPECT_EQ(a1->font().pointSize(), 6);
        }
        // File labels centred under their column, rank labels beside their row.
        const TSettingsRecord& s = SettingsRecord;
        EXPECT_EQ(a1->x(), edge + (40 - a1->width()) / 2) << edge;
        // At edge 16 the label is 14 high, so (16 - 14) / 2 = 1 pixel separates it from the bottom
        // row.
        EXPECT_EQ(a1->y(), BoardTop(s) + 8 * 40 + (edge - a1->height()) / 2) << edge;
        EXPECT_EQ(rank1->y(), BoardTop(s) + 7 * 40 + (40 - rank1->height()) / 2) << edge;
        EXPECT_EQ(rank1->x(), (edge - rank1->width()) / 2) << edge;
        TBoardLabel* a2 = board.FileLabels()[8];
        // Entry 8 is the second label of file a, above the board. Its gap is measured upwards from
        // the top row: at edge 16 it starts at BoardTop - 1 - 14.
        EXPECT_EQ(a2->y(), BoardTop(s) - (edge - a2->height()) / 2 - a2->height()) << edge;
    }
}

TEST_F(BoardLayout, BevelsAndPanelsByEdgeSize) {
    SettingsRecord.EdgeSize = 2;
    TChessBoard& board = MakeBoard();
    const TSettingsRecord& s = SettingsRecord;
    // An edge of 2 leaves no room for an inset, so the inner bevel fills the whole board area.
    EXPECT_EQ(board.BoardBevelInner->geometry(),
              QRect(0, 0, BoardAreaWidth(s), BoardAreaHeight(s)));
    SettingsRecord.EdgeSize = 4;
    Form->ResizeForm();
    // The area is now 8 * 40 + 2 * 4 = 328 wide; an inset of 2 on both sides leaves 324, and the
    // freeze panel's inset of 14 leaves 300.
    EXPECT_EQ(board.BoardBevelInner->geometry(), QRect(2, 2, 324, 324));
    EXPECT_EQ(Form->FreezePanel()->geometry(), QRect(14, 14, 300, 300));
    EXPECT_EQ(board.SquareShapeAt(Sq("a8"))->geometry(), QRect(4, 4, 40, 40));
    EXPECT_EQ(board.Background->geometry(), QRect(4, 4, 320, 320));
}

TEST_F(BoardLayout, SquaresMoveToTheNewGrid) {
    TChessBoard& board = MakeBoard();
    SettingsRecord.SquareSize = 12; // below the smallest size
    SettingsRecord.ShowPlayers = true;
    Form->ResizeForm();
    // ResizeForm writes the raised size back into the settings, so later layout code reads 20 and
    // not the 12 that was asked for.
    EXPECT_EQ(SettingsRecord.SquareSize, 20);
    // The player label adds 16 above the edge of 16, which puts the top row at 32 and rank 1 seven
    // squares lower, at 172.
    EXPECT_EQ(board.SquareShapeAt(Sq("a1"))->geometry(), QRect(16, 32 + 7 * 20, 20, 20));
    EXPECT_EQ(board.SquareShapeAt(Sq("h8"))->geometry(), QRect(16 + 7 * 20, 32, 20, 20));
    // File e is the fifth column, 16 + 4 * 20 = 96, and rank 4 the fifth row, 32 + 4 * 20 = 112.
    // The square is looked up by its object name.
    EXPECT_EQ(board.findChild<QWidget*>("SquareE4")->geometry(), QRect(96, 112, 20, 20));
    // The player label of the side at the bottom sits at the bottom.
    EXPECT_GT(board.WhiteLabel->y(), board.BlackLabel->y());
    EXPECT_EQ(board.BlackLabel->y(), 1);
}

TEST_F(BoardLayout, RotatingTwiceRestoresLabelsCursorAndArrow) {
    TChessBoard& board = MakeBoard();
    TwoPlayer();
    // The arrow stays hidden until the game has a move, so one is played first. It need not be the
    // move that the arrow then marks.
    ASSERT_TRUE(Form->EnterMove("d4"));
    board.UpdateMarkerLine(Sq("e2"), Sq("e4"));
    board.MoveCursorPress(); // shows the cursor on e2
    ASSERT_TRUE(board.MoveCursorVisible());
    // Collects the geometry of everything that must return to its place, in a fixed order, so two
    // snapshots can be compared as a whole.
    auto snapshot = [&] {
        std::vector<QRect> rects;
        for (QWidget* w : board.FileLabels()) rects.push_back(w->geometry());
        for (QWidget* w : board.RankLabels()) rects.push_back(w->geometry());
        rects.push_back(board.MoveCursor->geometry());
        rects.push_back(board.MarkerLine->geometry());
        return rects;
    };
    std::vector<QRect> before = snapshot();
    QRect a1Shape = board.SquareShapeAt(Sq("a1"))->geometry();
    TTransparentImage* e2 = board.PieceAt(Sq("e2"));
    ASSERT_NE(e2, nullptr);

    board.RotateBoard();
    EXPECT_TRUE(SettingsRecord.BoardRotated);
    // The shapes stay where they are and stand for other squares; the pieces move.
    EXPECT_EQ(board.SquareShapeAt(Sq("h8"))->geometry(), a1Shape);
    EXPECT_EQ(SpriteAt("e2"), PieceCode(White, Pawn));
    EXPECT_EQ(board.PieceAt(Sq("e2"))->y(),
              SquareTop(SettingsRecord, 2) + SettingsRecord.PieceOffsetY);
    // The digit 1 moved from the bottom left to the top right.
    TBoardLabel* rank1 = board.RankLabels()[0];
    EXPECT_GT(rank1->x(), 8 * 40);
    EXPECT_LT(rank1->y(), 16 + 40);
    EXPECT_EQ(board.MoveCursorSquare(), Sq("e2"));
    EXPECT_TRUE(board.MarkerLine->isVisible());
    // Turned round, file e is the fourth column: 16 + 3 * 40 + 20 gives a centre of 156, less 10
    // for half the arrow's width. Rank 2 is the second row with its centre at 76, so the arrow
    // runs from 66 to 166.
    EXPECT_EQ(board.MarkerLine->geometry(), QRect(146, 66, 20, 100));
    // The arrow now starts at its upper end, 10 pixels inside its own rectangle, because e2 lies
    // above e4 after the turn.
    EXPECT_EQ(board.MarkerLine->StartY(), 10);

    board.RotateBoard();
    EXPECT_FALSE(SettingsRecord.BoardRotated);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(board.MoveCursorSquare(), Sq("e2"));
}

TEST_F(BoardLayout, DoubleClickOnALabelRotates) {
    TChessBoard& board = MakeBoard();
    QTest::mouseDClick(board.FileLabels()[3], Qt::LeftButton);
    EXPECT_TRUE(SettingsRecord.BoardRotated);
    // The window's menu item follows a turn made on the board.
    EXPECT_TRUE(Form->Action("Rotate1")->isChecked());
    // The point (2, 2) lies on the bare edge of the panel, so the turn back does not depend on
    // hitting a label.
    QTest::mouseDClick(&board, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(SettingsRecord.BoardRotated);
    EXPECT_FALSE(Form->Action("Rotate1")->isChecked());
}

TEST_F(BoardLayout, TextureZeroIsSilentAndAMissingTextureIsReported) {
    TempFolder folder;
    // The folder gets the piece sheet and the language file but no texture. Without the piece
    // sheet the program would end before the texture could be tested.
    for (const char* name : {"pieces0.bmp", "English.lng"})
        std::filesystem::copy_file(BinFolder() + name, folder.File(name));
    SetProgramFolderForTesting(folder.Path);
    SettingsRecord.Texture = 0;
    TChessBoard& board = MakeBoard();
    EXPECT_TRUE(Boxes.Shown.empty());
    // isVisibleTo asks whether the background would show along with the board, so the answer does
    // not depend on the window being on screen.
    EXPECT_FALSE(board.Background->isVisibleTo(&board));

    SettingsRecord.Texture = 3;
    board.RedrawBackground();
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_NE(Boxes.Shown[0].Text.find("texture3.bmp"), std::string::npos);
    EXPECT_FALSE(board.Background->isVisibleTo(&board));
    // With no texture behind them the squares must paint their full colour, hence the copying pen
    // mode.
    EXPECT_EQ(board.SquareShapeAt(Sq("e4"))->PenMode(), TPenMode::pmCopy);
}

TEST_F(BoardLayout, TextureTintedBySquares) {
    SettingsRecord.Texture = 2;
    TChessBoard& board = MakeBoard();
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(board.Background->isVisibleTo(&board));
    EXPECT_TRUE(board.Background->Tile());
    // The mask mode combines the square's colour with the pixels beneath it, so the texture shows
    // through tinted.
    EXPECT_EQ(board.SquareShapeAt(Sq("e4"))->PenMode(), TPenMode::pmMask);
}

TEST_F(BoardLayout, MissingPieceSheetEndsTheProgram) {
    TempFolder folder;
    // The language file is supplied so that the piece sheet is what the first message names.
    std::filesystem::copy_file(BinFolder() + "English.lng", folder.File("English.lng"));
    SetProgramFolderForTesting(folder.Path);
    MakeBoard();
    ASSERT_FALSE(Boxes.Shown.empty());
    EXPECT_NE(Boxes.Shown[0].Text.find("pieces0.bmp"), std::string::npos);
    // The window that was shown after the message closes, so the program ends.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(BoardLayout, PlayerLabelsNameThePlayers) {
    SettingsRecord.ShowPlayers = true;
    TChessBoard& board = MakeBoard();
    Form->SetPlayerNames("Ann", "");
    EXPECT_EQ(board.WhiteLabel->text(), "White: Ann");
    // An empty name leaves the bare colour, without the colon and space that come before a name.
    EXPECT_EQ(board.BlackLabel->text(), "Black");
    EXPECT_TRUE(board.WhiteLabel->isVisible());
}

} // namespace
} // namespace velmor::testing
