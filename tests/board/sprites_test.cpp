// Piece sprites and the tray: sizes from the sheet, animation steps, capture order sorted and
// unsorted, taking a capture back, promoted pieces, the rebuilt tray, cursors and names.
#include "board/piecepictures.h"
#include "tests/board/boardfixture.h"

#include <QEvent>

namespace velmor::testing {
namespace {

using BoardSprites = BoardTest;

// Counts the moves a widget makes.
class MoveCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move) ++Moves;
        return false;
    }
    int Moves = 0;
};

std::vector<int> TrayRow(TChessBoard& board, int colour) {
    std::vector<std::pair<int, int>> row;
    for (TTransparentImage* sprite : board.TakenPieces())
        if (PieceColour(sprite->Tag) == colour) row.push_back({sprite->x(), sprite->Tag & 7});
    std::sort(row.begin(), row.end());
    std::vector<int> types;
    for (auto [x, type] : row) types.push_back(type);
    return types;
}

TEST_F(BoardSprites, SizesComeFromTheSheet) {
    TChessBoard& board = MakeBoard();
    const TSettingsRecord& s = SettingsRecord;
    QSize sheet = board.PieceSheet().size();
    ASSERT_GT(sheet.width(), 0);
    EXPECT_EQ(s.PieceFrameWidth, sheet.width() / 6);
    EXPECT_EQ(s.PieceFrameHeight, sheet.height() / 2);
    TTransparentImage* knight = board.PieceAt(Sq("g1"));
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->size(), QSize(s.PieceWidth, s.PieceHeight));
    EXPECT_EQ(knight->pos(), QPoint(PieceLeft(s, 7), PieceTop(s, 1)));
    EXPECT_EQ(knight->ShowFrame(), 6 - Knight);
    EXPECT_EQ(knight->ShowFilmstrip(), 0);
    EXPECT_EQ(board.PieceAt(Sq("d8"))->ShowFilmstrip(), 1);
    EXPECT_EQ(board.BoardPieces().size(), 32u);
    EXPECT_TRUE(board.TakenPieces().empty());
}

// Whether a picture mixes the transparent blue into a piece's pixels: every pixel must be
// pure blue or plainly not blue.
bool BlendsBlue(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c == QColor(0, 0, 255)) continue;
            if (c.blue() - std::max(c.red(), c.green()) > 40) return true;
        }
    return false;
}

TEST_F(BoardSprites, PiecesSuitTheSquaresTheyStandOn) {
    // The default set's frames are 36 pixels; scaled pieces are four fifths of the square
    // (the window keeps square sizes in steps of 4).
    struct Case {
        int Square;
        bool Scale;
        int Piece;
    } cases[] = {{40, false, 36}, {72, false, 36}, {32, false, 25}, {20, false, 16},
                 {84, false, 67}, {76, false, 60}, {40, true, 32},  {84, true, 67}};
    for (const Case& c : cases) {
        SettingsRecord.SquareSize = c.Square;
        SettingsRecord.ScalePieces = c.Scale;
        TChessBoard& board = MakeBoard();
        SCOPED_TRACE(c.Square);
        SCOPED_TRACE(c.Scale);
        TTransparentImage* knight = board.PieceAt(Sq("g1"));
        ASSERT_NE(knight, nullptr);
        EXPECT_EQ(knight->size(), QSize(c.Piece, c.Piece));
        // Drawn at the size shown, not stretched from a frame of another size.
        EXPECT_EQ(knight->Bitmap().size(), QSize(c.Piece, c.Piece));
        EXPECT_FALSE(BlendsBlue(knight->Bitmap()));
        const int offset = (c.Square - c.Piece) / 2;
        EXPECT_EQ(knight->pos(), QPoint(SquareLeft(SettingsRecord, 7) + offset,
                                        SquareTop(SettingsRecord, 1) + offset));
        EXPECT_EQ(SettingsRecord.ScalePieces, c.Scale);
    }
}

TEST_F(BoardSprites, ScaledSheetsFollowThePixelDensityAndAnySheet) {
    TChessBoard& board = MakeBoard();
    const QImage& loaded = board.PieceSheet();
    // A screen of twice the density gets twice the pixels for the same size.
    const QImage dense = ScaledPieceSheet(loaded, 0, {30, 30}, 2.0);
    EXPECT_EQ(dense.size(), QSize(360, 120));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    EXPECT_FALSE(BlendsBlue(dense));
    // A set the program does not draw keeps the loaded sheet's pictures, scaled by pixels.
    const QImage other = ScaledPieceSheet(loaded, 40, {18, 18}, 1.0);
    ASSERT_EQ(other.size(), QSize(108, 36));
    EXPECT_EQ(other.pixelColor(0, 0), loaded.pixelColor(0, 0));
    EXPECT_FALSE(BlendsBlue(other));
    // A square size from a hostile settings file draws no giant picture.
    EXPECT_EQ(ScaledPieceSheet(loaded, 0, {40000, 40000}, 1.0).size(), loaded.size());
}

TEST_F(BoardSprites, AnimationStepsByModeAndSpeed) {
    struct Case {
        int Speed, Mode, Moves;
    } cases[] = {{6, gmPlay, 6}, {1, gmPlay, 1}, {6, gmQuiet, 1}, {6, gmSetup, 1}};
    for (const Case& c : cases) {
        TChessBoard& board = MakeBoard();
        SettingsRecord.MoveSpeed = c.Speed;
        Form->Model().SetGameMode(TGameMode(c.Mode));
        TTransparentImage* pawn = board.PieceAt(Sq("e2"));
        MoveCounter counter;
        pawn->installEventFilter(&counter);
        board.MovePieceAt(Sq("e2"), Sq("e4"));
        pawn->removeEventFilter(&counter);
        EXPECT_EQ(counter.Moves, c.Moves) << c.Speed << " " << c.Mode;
        EXPECT_EQ(board.PieceAt(Sq("e4")), pawn);
    }
}

TEST_F(BoardSprites, CaptureWaitsForTheMoverAndFillsTheTrayInOrder) {
    TChessBoard& board = MakeBoard("4k3/8/8/1p1b4/P1P5/8/3n4/R3K3 w - - 0 1");
    EmptyTray();
    const TSettingsRecord& s = SettingsRecord;
    board.MovePieceAt(Sq("a4"), Sq("b5")); // takes a pawn
    board.MovePieceAt(Sq("c4"), Sq("d5")); // a bishop
    board.MovePieceAt(Sq("e1"), Sq("d2")); // a knight
    EXPECT_EQ(TrayRow(board, Black), (std::vector<int>{Pawn, Bishop, Knight}));
    EXPECT_EQ(SpriteAt("b5"), PieceCode(White, Pawn));
    std::vector<TTransparentImage*> tray = board.TakenPieces();
    ASSERT_EQ(tray.size(), 3u);
    int spacing = TakenSpacing(s);
    std::vector<int> lefts;
    for (auto* sprite : tray) lefts.push_back(sprite->x());
    std::sort(lefts.begin(), lefts.end());
    EXPECT_EQ(lefts, (std::vector<int>{4, 4 + spacing, 4 + 2 * spacing}));
    EXPECT_EQ(tray[0]->y(), TakenRowTop(s, Black));
    EXPECT_NE(tray[0]->toolTip().indexOf("(taken)"), -1);
    const TTakenSide& black = board.Taken().Side[Black];
    EXPECT_EQ(black.TakenOrder[0], Pawn);
    EXPECT_EQ(black.TakenOrder[1], Bishop);
    EXPECT_EQ(black.TakenOrder[2], Knight);
}

TEST_F(BoardSprites, SortedTrayPutsAQueenFirst) {
    SettingsRecord.SortTaken = true;
    TChessBoard& board = MakeBoard("4k3/8/8/8/8/8/8/r1pp1q1K w - - 0 1");
    EmptyTray();
    for (const char* square : {"c1", "a1", "d1", "f1"}) board.TakePieceAt(Sq(square));
    EXPECT_EQ(TrayRow(board, Black), (std::vector<int>{Queen, Rook, Pawn, Pawn}));
    int spacing = TakenSpacing(SettingsRecord);
    for (TTransparentImage* sprite : board.TakenPieces()) {
        if ((sprite->Tag & 7) == Queen) {
            EXPECT_EQ(sprite->x(), 4);
        }
        if ((sprite->Tag & 7) == Rook) {
            EXPECT_EQ(sprite->x(), 4 + spacing);
        }
    }
}

TEST_F(BoardSprites, UndoOfACaptureTakesTheRightmostBackAndClosesTheGap) {
    TChessBoard& board = MakeBoard("4k3/8/8/8/8/8/8/n1p1n2K w - - 0 1");
    EmptyTray();
    for (const char* square : {"a1", "c1", "e1"}) board.TakePieceAt(Sq(square));
    ASSERT_EQ(TrayRow(board, Black), (std::vector<int>{Knight, Pawn, Knight}));
    board.ReplacePieceAt(Sq("e1"), Knight, Black);
    EXPECT_EQ(SpriteAt("e1"), PieceCode(Black, Knight));
    EXPECT_EQ(TrayRow(board, Black), (std::vector<int>{Knight, Pawn}));
    int spacing = TakenSpacing(SettingsRecord);
    for (TTransparentImage* sprite : board.TakenPieces())
        EXPECT_EQ(sprite->x(), (sprite->Tag & 7) == Knight ? 4 : 4 + spacing);
    EXPECT_EQ(board.Taken().Side[Black].TakenCount[Knight], 1);
    // Nothing of that kind in the tray: nothing happens.
    board.ReplacePieceAt(Sq("b1"), Queen, Black);
    EXPECT_EQ(SpriteAt("b1"), -1);
}

TEST_F(BoardSprites, PromotedQueenCountsAsAPawn) {
    // Black has promoted a pawn: two queens on the board, seven pawns off it.
    TChessBoard& board = MakeBoard("4k3/8/8/8/8/8/8/2qq3K w - - 0 1");
    const TTakenSide& black = board.Taken().Side[Black];
    EXPECT_EQ(black.TakenCount[Queen], 0);
    EXPECT_EQ(black.TakenCount[Pawn], 7);
    // Captured and taken back by an undo: the tables are as before.
    board.TakePieceAt(Sq("d1"));
    EXPECT_EQ(black.TakenCount[Queen], 1);
    board.ReplacePieceAt(Sq("d1"), Queen, Black);
    board.ReplacePieceAt(Sq("d1"), Queen, Black); // none left in the tray: nothing
    EXPECT_EQ(black.TakenCount[Queen], 0);
    EXPECT_EQ(black.TakenCount[Pawn], 7);
    EXPECT_EQ(SpriteAt("d1"), PieceCode(Black, Queen));
}

TEST_F(BoardSprites, RebuiltTrayShowsWhatIsMissing) {
    for (bool sorted : {false, true}) {
        SettingsRecord.SortTaken = sorted;
        TChessBoard& board = MakeBoard("rnbqkbnr/pppppppp/8/8/8/8/PPPPPP2/R1BQKBNR w KQkq - 0 1");
        EXPECT_EQ(TrayRow(board, White), (std::vector<int>{Knight, Pawn, Pawn})) << sorted;
        EXPECT_TRUE(TrayRow(board, Black).empty()) << sorted;
    }
}

TEST_F(BoardSprites, MovingFromAnEmptySquareIsReportedAndChecked) {
    TChessBoard& board = MakeBoard();
    // A knight sprite that wandered off without the game knowing.
    board.PieceAt(Sq("g1"))->move(PieceLeft(SettingsRecord, 6), PieceTop(SettingsRecord, 3));
    board.MovePieceAt(Sq("e4"), Sq("e5"));
    ASSERT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_NE(Boxes.Shown[0].Text.find("e4"), std::string::npos);
    // The consistency check ran and took the sprites' layout.
    EXPECT_EQ(Form->Model().CurrentBoard().At(6, 3).Piece, Knight);
}

TEST_F(BoardSprites, CursorsShowWhatMayBePicked) {
    TChessBoard& board = MakeBoard();
    EXPECT_EQ(PieceCursorCode(board.PieceAt(Sq("g1"))), 888);
    EXPECT_EQ(PieceCursorCode(board.PieceAt(Sq("e2"))), 888);
    EXPECT_EQ(PieceCursorCode(board.PieceAt(Sq("e1"))), 0); // no move
    EXPECT_EQ(PieceCursorCode(board.PieceAt(Sq("g8"))), 0); // not the side to move
    Form->SetGameOver(true);
    board.UpdatePieces();
    EXPECT_EQ(PieceCursorCode(board.PieceAt(Sq("g1"))), 0);
    Form->SetGameOver(false);
    Form->BoardSetup1Click();
    ASSERT_EQ(Form->Model().GameMode(), gmSetup);
    EXPECT_EQ(PieceCursorCode(board.PieceAt(Sq("e1"))), 888);
    EXPECT_EQ(PieceCursorCode(board.PieceAt(Sq("e8"))), 889);
}

TEST_F(BoardSprites, SquaresAndPiecesCarryNamesForScreenReaders) {
    TChessBoard& board = MakeBoard();
    EXPECT_EQ(board.PieceAt(Sq("g1"))->accessibleName(), "White Knight on g1");
    EXPECT_EQ(board.SquareShapeAt(Sq("e4"))->accessibleName(), "e4, empty");
    EXPECT_EQ(board.SquareShapeAt(Sq("g1"))->accessibleName(), "g1, White Knight");
    SettingsRecord.ShowCaptions = false;
    board.UpdatePieces();
    EXPECT_TRUE(board.PieceAt(Sq("g1"))->toolTip().isEmpty());
    EXPECT_EQ(board.PieceAt(Sq("g1"))->accessibleDescription(), "White Knight");
}

} // namespace
} // namespace velmor::testing
