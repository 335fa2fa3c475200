// Board set-up: entering it, clearing the board, the placing rules with ValidateBoard,
// promotion on the last rank, taking pieces off and back, and the board settings dialog.
#include "dialogs/boardsetdlg.h"
#include "dialogs/promotedlg.h"
#include "tests/board/boardfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <optional>

namespace velmor::testing {
namespace {

// Drives set-up mode through the main window's commands and compares two views after a drop: the
// sprites on the board and the position held by the game model. Most drags go straight to the
// board's drag layer, while one test sends real mouse events to the sprites. The same menu command
// enters set-up and leaves it, so a second click is the attempt to leave. The last two tests use
// the dialogs on their own, without a board.
class BoardSetup : public BoardTest {
protected:
    TChessBoard& SetupBoard(const std::string& fen = "") {
        TChessBoard& board = MakeBoard(fen);
        // Switched on before the click so that the placing rules and the check on leaving apply to
        // the whole set-up session.
        SettingsRecord.ValidateBoard = true;
        Form->BoardSetup1Click();
        return board;
    }
    // A drag in set-up, through the board's own drag layer.
    void SetupDrag(TTransparentImage* sprite, QPoint to) {
        Board->Drag().BeginDrag(sprite, Qt::ClosedHandCursor);
        Board->Drag().DropAt(to);
    }
};

TEST_F(BoardSetup, EnteringKeepsTheSideToMoveAndLeavingNeedsAValidBoard) {
    TChessBoard& board = SetupBoard();
    EXPECT_EQ(Form->Model().GameMode(), gmSetup);
    EXPECT_EQ(Form->FileCommands().GameFileName(), "");
    EXPECT_EQ(Form->Model().Record().FirstPly, 0);
    // In set-up both colours can be dragged, so a black piece also carries a cursor code other
    // than 0.
    EXPECT_EQ(PieceCursorCode(board.PieceAt(Sq("e8"))), 889);
    Form->BoardSetup1Click();
    EXPECT_EQ(Form->Model().GameMode(), gmStopped);
}

TEST_F(BoardSetup, KingCannotLeaveAndPawnsKeepOffTheirBackRank) {
    TChessBoard& board = SetupBoard("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    TTransparentImage* king = board.PieceAt(Sq("e1"));
    // Pieces missing from the position already lie in the tray, so its size is compared with this
    // starting count, not with zero.
    size_t tray = board.TakenPieces().size();
    // Onto the board edge (the panel) and onto the tray: the king snaps back.
    SetupDrag(king, QPoint(2, 2));
    // The tray begins below the board area, so a y of BoardAreaHeight plus 20 lands in it.
    SetupDrag(king, QPoint(40, BoardAreaHeight(SettingsRecord) + 20));
    EXPECT_EQ(SpriteAt("e1"), PieceCode(White, King));
    EXPECT_EQ(board.TakenPieces().size(), tray);
    // A white pawn may not stand on rank 1.
    TTransparentImage* pawn = board.PieceAt(Sq("e2"));
    // A refused drop leaves the sprite on its old square, which is why the same pawn pointer
    // serves for this drag and the two after it.
    SetupDrag(pawn, Centre("a1"));
    EXPECT_EQ(SpriteAt("a1"), -1);
    EXPECT_EQ(SpriteAt("e2"), PieceCode(White, Pawn));
    // Nor onto another piece.
    SetupDrag(pawn, Centre("e8"));
    EXPECT_EQ(SpriteAt("e8"), PieceCode(Black, King));
    // Elsewhere it goes, and the game takes the new board.
    SetupDrag(pawn, Centre("c4"));
    EXPECT_EQ(SpriteAt("c4"), PieceCode(White, Pawn));
    // At takes the file first, then the rank: c4 is (3, 4) and the vacated e2 is (5, 2).
    EXPECT_EQ(Form->Model().CurrentBoard().At(3, 4).Piece, Pawn);
    EXPECT_EQ(Form->Model().CurrentBoard().At(5, 2).Piece, Empty);
}

TEST_F(BoardSetup, PawnOnTheLastRankPromotes) {
    TChessBoard& board = SetupBoard("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    // Set-up does not ask for a legal chess move: the pawn goes from e2 to a8 in one drag, and
    // reaching the last rank is what triggers the promotion.
    SetupDrag(board.PieceAt(Sq("e2")), Centre("a8"));
    EXPECT_EQ(PromotionAsked, 1);
    EXPECT_EQ(SpriteAt("a8"), PieceCode(White, Knight));
    SettingsRecord.AutoPromote = true;
    SetupDrag(board.PieceAt(Sq("a8")), Centre("b8"));
    EXPECT_EQ(SpriteAt("b8"), PieceCode(White, Knight)); // not a pawn: no promotion
    // Asked for directly, because the knight's drag does not exercise the automatic choice.
    EXPECT_EQ(board.PromotionChoice(), Queen);
}

TEST_F(BoardSetup, ClearBoardKeepsTheKingsAndPiecesComeBackFromTheTray) {
    TChessBoard& board = MakeBoard();
    SettingsRecord.ValidateBoard = true;
    // Clearing enters set-up by itself, so this test starts from MakeBoard; going through
    // SetupBoard would already have entered it.
    Form->Clear1Click();
    EXPECT_EQ(Form->Model().GameMode(), gmSetup);
    std::vector<TTransparentImage*> pieces = board.BoardPieces();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(SpriteAt("e1"), PieceCode(White, King));
    EXPECT_EQ(SpriteAt("e8"), PieceCode(Black, King));
    // A full set of 32 less the two kings, which stay on the board.
    EXPECT_EQ(board.TakenPieces().size(), 30u);
    // A queen dragged out of the tray stands on the square dropped on.
    TTransparentImage* queen = nullptr;
    // A tray sprite's tag is its piece code plus TagTakenFlag, so the plain code would not match
    // here.
    for (TTransparentImage* sprite : board.TakenPieces())
        if (sprite->Tag == TagTakenFlag + PieceCode(White, Queen)) queen = sprite;
    ASSERT_NE(queen, nullptr);
    SetupDrag(queen, Centre("d4"));
    EXPECT_EQ(SpriteAt("d4"), PieceCode(White, Queen));
    EXPECT_EQ(board.TakenPieces().size(), 29u);
    EXPECT_EQ(Form->Model().CurrentBoard().At(4, 4).Piece, Queen);
    // And back onto the tray.
    SetupDrag(board.PieceAt(Sq("d4")), QPoint(200, BoardAreaHeight(SettingsRecord) + 10));
    EXPECT_EQ(SpriteAt("d4"), -1);
    EXPECT_EQ(board.TakenPieces().size(), 30u);
}

// A point of a tray sprite where nothing else lies over it; none when it is covered or
// lies outside the board panel.
std::optional<QPoint> PickPoint(TChessBoard& board, TTransparentImage* sprite) {
    // Tray sprites may overlap. The scan runs from left to right at half height, and childAt gives
    // the topmost child, so a match means that a click there reaches this sprite and not a
    // neighbour.
    for (int x = sprite->x(); x < sprite->x() + sprite->width(); ++x) {
        const QPoint p(x, sprite->y() + sprite->height() / 2);
        if (board.rect().contains(p) && board.childAt(p) == sprite) return p;
    }
    return std::nullopt;
}

TEST_F(BoardSetup, EveryTrayPieceCanBePickedAtEverySizeInItsOrder) {
    SettingsRecord.ScalePieces = false; // the default
    SettingsRecord.SortTaken = true;
    for (int size : {20, 40, 100}) {
        for (int edge : {0, 16}) {
            SettingsRecord.SquareSize = size;
            SettingsRecord.EdgeSize = edge;
            // Built anew for each pair of sizes, after the settings are written, so that the
            // layout is made from them.
            TChessBoard& board = MakeBoard();
            Form->Clear1Click();
            ASSERT_EQ(board.TakenPieces().size(), 30u);
            for (int colour : {White, Black}) {
                std::vector<std::pair<int, int>> row;
                for (TTransparentImage* sprite : board.TakenPieces()) {
                    if (PieceColour(sprite->Tag) != colour) continue;
                    EXPECT_TRUE(PickPoint(board, sprite).has_value()) << size << " " << edge;
                    // The low three bits of the tag are the piece type, without colour or taken
                    // flag. Pairing it with x lets the sort give the order seen on screen,
                    // whatever order TakenPieces returns.
                    row.push_back({sprite->x(), sprite->Tag & 7});
                }
                std::sort(row.begin(), row.end());
                std::vector<int> types;
                for (auto [x, type] : row) types.push_back(type);
                // Fifteen types for each colour, as the king is never taken: 1 queen, 2 rooks, 2
                // bishops, 2 knights and 8 pawns.
                EXPECT_EQ(types,
                          (std::vector<int>{Queen, Rook, Rook, Bishop, Bishop, Knight, Knight, Pawn,
                                            Pawn, Pawn, Pawn, Pawn, Pawn, Pawn, Pawn}))
                    << size << " " << edge;
            }
        }
    }
}

TEST_F(BoardSetup, AfterClearBoardThePiecesAreDraggedBackFromTheTray) {
    SettingsRecord.ScalePieces = false; // the default window
    SettingsRecord.SquareSize = 40;
    TChessBoard& board = MakeBoard();
    Form->Clear1Click();
    const std::pair<int, const char*> back[] = {
        {Queen, "d1"}, {Bishop, "c1"}, {Bishop, "f1"}, {Knight, "b1"}, {Knight, "g1"}};
    for (auto [type, square] : back) {
        TTransparentImage* sprite = nullptr;
        // The tray is read again for each piece, so the second bishop or knight is found after the
        // first has left.
        for (TTransparentImage* taken : board.TakenPieces())
            if (taken->Tag == TagTakenFlag + PieceCode(White, type)) sprite = taken;
        ASSERT_NE(sprite, nullptr) << square;
        std::optional<QPoint> p = PickPoint(board, sprite);
        ASSERT_TRUE(p.has_value()) << square;
        // The press is sent to the sprite and needs its local coordinates, hence the subtraction;
        // the move and release go to the board in board coordinates.
        QTest::mousePress(sprite, Qt::LeftButton, {}, *p - sprite->pos());
        QTest::mouseMove(&board, Centre(square));
        QTest::mouseRelease(&board, Qt::LeftButton, {}, Centre(square));
        EXPECT_EQ(SpriteAt(square), PieceCode(White, type)) << square;
    }
    // Five of the 30 have left the tray.
    EXPECT_EQ(board.TakenPieces().size(), 25u);
    EXPECT_EQ(Form->Model().CurrentBoard().At(4, 1).Piece, Queen);
}

TEST_F(BoardSetup, IllegalPositionKeepsSetupMode) {
    // The rook goes to h8, where f8 and g8 are empty, so it attacks the king on e8.
    TChessBoard& board = SetupBoard("4k3/8/8/8/8/8/8/4K2R w - - 0 1");
    // Black in check with White to move.
    SetupDrag(board.PieceAt(Sq("h1")), Centre("h8"));
    // Emptied first, so that a box found afterwards comes from the attempt to leave.
    Boxes.Shown.clear();
    Form->BoardSetup1Click();
    EXPECT_EQ(Form->Model().GameMode(), gmSetup);
    EXPECT_FALSE(Boxes.Shown.empty());
}

TEST_F(BoardSetup, BoardSettingsDialogReadsAndWritesTheGame) {
    TPositionInfo info;
    // Castling rights are bits: 2 is the king's side, 1 the queen's side. White and Black get
    // different values so that swapped boxes would show.
    info.Castling[White] = 2;
    info.Castling[Black] = 1;
    info.EpFile = 4;
    info.EpRank = 6;
    info.HalfMoves = 5;
    TBoardSetDlg dialog;
    // Plies count from 0 and odd ones are Black's: ply 7 is Black's move number 7 / 2 + 1 = 4.
    dialog.LoadFromGame(7, info);
    EXPECT_TRUE(dialog.FirstBlack->isChecked());
    EXPECT_EQ(dialog.FirstMoveEdit->text(), "4");
    EXPECT_TRUE(dialog.WhiteKingBox->isChecked());
    EXPECT_FALSE(dialog.WhiteQueenBox->isChecked());
    EXPECT_TRUE(dialog.BlackQueenBox->isChecked());
    EXPECT_EQ(dialog.EnPassantEdit->text(), "d6");
    EXPECT_EQ(dialog.FiftyMoveEdit->text(), "5");
    EXPECT_TRUE(dialog.StatusNormal->isChecked());
    EXPECT_EQ(dialog.FirstMoveEdit->maxLength(), 3);
    EXPECT_EQ(dialog.EnPassantEdit->maxLength(), 2);

    // The way back is (move - 1) * 2, plus 1 for Black: move 12 gives 22 or 23. Zero, negative and
    // unreadable numbers count as move 1, so the result is 0 or 1 and never negative.
    struct Case {
        const char* Move;
        bool Black;
        int First;
    } cases[] = {{"0", false, 0}, {"0", true, 1},    {"-5", false, 0},
                 {"x", true, 1},  {"12", false, 22}, {"12", true, 23}};
    for (const Case& c : cases) {
        dialog.FirstMoveEdit->setText(c.Move);
        (c.Black ? dialog.FirstBlack : dialog.FirstWhite)->setChecked(true);
        EXPECT_EQ(dialog.FirstPly(), c.First) << c.Move << " " << c.Black;
    }
    // The position record as the controls say, with an unreadable square and count.
    dialog.BlackKingBox->setChecked(true);
    dialog.EnPassantEdit->setText("e9");
    dialog.FiftyMoveEdit->setText("many");
    dialog.StatusDrawn->setChecked(true);
    const TPositionInfo read = dialog.Info();
    EXPECT_EQ(read.Castling[White], 2);
    // Black's queen box is still checked from loading, so adding the king box makes 1 + 2 = 3.
    EXPECT_EQ(read.Castling[Black], 3);
    // File 0 means no en passant square; a rank of 9 is refused, not clamped to 8.
    EXPECT_EQ(read.EpFile, 0);
    EXPECT_EQ(read.HalfMoves, 0);
    EXPECT_EQ(read.State, gsDrawAgreed);
    // Capital letters are accepted as well, and the pair is file 5, rank 3.
    EXPECT_EQ(ReadSquareText("E3"), (SquarePair{5, 3}));
    EXPECT_FALSE(ReadSquareText("e9").has_value());
    EXPECT_FALSE(ReadSquareText("e").has_value());
}

TEST_F(BoardSetup, PromotionDialogResults) {
    // The dialog's result code is the piece type itself. Closing without a choice gives 0, which
    // is no promotion piece and so becomes a queen.
    EXPECT_EQ(TPromoteDlg::PieceOfResult(Rook), Rook);
    EXPECT_EQ(TPromoteDlg::PieceOfResult(Knight), Knight);
    EXPECT_EQ(TPromoteDlg::PieceOfResult(0), Queen); // closed with the close box
    TPromoteDlg dialog;
    EXPECT_TRUE(dialog.QueenBtn->isDefault());
    // Unlike exec, open returns at once, so the test can go on to click a button.
    dialog.open();
    dialog.BishopBtn->click();
    EXPECT_EQ(dialog.result(), Bishop);
}

} // namespace
} // namespace velmor::testing
