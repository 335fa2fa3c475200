// TChessBoard: the board panel of the main window with everything on it: the 64 square
// shapes, labels, texture, piece sprites and the taken tray, the move cursor and the marker
// arrow, the mouse and keyboard gestures, board set-up and the consistency check. It is the
// view the window drives (TBoardView) and reaches the game only through its host.
#pragma once

#include "board/boardhost.h"
#include "board/boardshapes.h"
#include "board/boardview.h"
#include "board/geometry.h"
#include "board/taken.h"
#include "widgets/line.h"
#include "widgets/transparentimage.h"

#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

namespace velmor {

class TDragDrop;

class TChessBoard : public QWidget, public TBoardView {
    Q_OBJECT

public:
    // The settings are the window's; the board reads them as they stand and keeps its
    // orientation in them.
    TChessBoard(TBoardHost& host, TSettingsRecord& settings, QWidget* parent = nullptr);
    ~TChessBoard() override;

    QWidget* Widget() override { return this; }

    // Layout (the board panel's part of the window layout; the window chooses the square
    // size and places the panel).
    void LayoutBoard() override;
    QSize sizeHint() const override;
    void RotateBoard() override;
    void RedrawBackground() override;
    void ResetSquares() override;
    void ResetSquare(TSquareShape* square);
    void CaptionPlayerLabels() override;
    // Index among the panel's children of the square shape on a square, or -1.
    int LocateSquareAt(SquarePair square) const;
    TSquareShape* SquareShapeAt(SquarePair square) const;
    SquarePair SquareOfControl(const QWidget* control) const;
    SquarePair SquareAtControlPoint(const QWidget* control, int x, int y) const;

    // Sprites and the tray.
    bool LoadPieceSheet();
    // The sheet as loaded, which fixes the piece sizes, and the one the sprites are cut
    // from (the same, or the pieces drawn anew at the size they are shown).
    const QImage& PieceSheet() const { return sheet; }
    const QImage& SpriteSheet() const { return spriteSheet; }
    TTransparentImage* CreatePiece(SquarePair square, int colour, int type);
    void InsertPieceAt(SquarePair square, int type, int colour);
    int LocatePieceAt(SquarePair square) const;
    TTransparentImage* PieceAt(SquarePair square) const;
    void ChangePieceAt(SquarePair square, uint8_t type) override;
    void ChangePiece(TTransparentImage* sprite, int type);
    void DeletePieceAt(SquarePair square);
    void DeletePieceNo(int index);
    void TakePieceAt(SquarePair square) override;
    void TakePieceNo(int index);
    void TakePiece(TTransparentImage* sprite);
    void ReplacePieceAt(SquarePair square, uint8_t type, uint8_t colour) override;
    void ReturnTakenPiece(SquarePair square, uint8_t type, uint8_t colour) override;
    void MatchTakenToBoard() override;
    // The tray holds exactly what is missing from the host's board.
    bool TakenMatchesBoard() const;
    void MovePieceAt(SquarePair from, SquarePair to) override;
    void ClearBoard();
    void ClearTakenPanel();
    void RedrawBoard() override;
    void RedrawTaken(bool rebuild) override;
    void UpdatePieces() override;
    void ConfigurePieceSprite(TTransparentImage* sprite);
    void SetPieceHint(TTransparentImage* sprite, const std::string& suffix);
    TTakenPieces& Taken() { return taken; }
    // The sprites on the board and in the tray, in child order.
    std::vector<TTransparentImage*> BoardPieces() const;
    std::vector<TTransparentImage*> TakenPieces() const;
    // The distance between neighbours in a tray row of so many pieces: the usual spacing,
    // closer when the row would not fit the tray otherwise.
    int TrayRowSpacing(int count) const;

    // Highlighting and the marker arrow.
    void RedrawSquares();
    void UpdateMarkerLine(SquarePair from, SquarePair to) override;
    void HideMarkerLine() override;
    void DebugBoard(bool readEngine = true) override;

    // Mouse, keyboard and set-up.
    void StartClickMove();
    void CancelClickMove() override;
    void FlashClickSquare();
    bool PieceDragOver(QObject* target, QObject* source, int x, int y);
    void PieceDragDrop(QObject* target, QObject* source, int x, int y);
    void PieceEndDrag(QObject* source, QObject* target, int x, int y);
    void PieceDropIfOk(QObject* target, QObject* piece, int x, int y);
    int PromotionChoice();
    void HideDragSprite() override;
    void SetBoardCursor(TBoardCursor cursor) override;
    bool MoveCursorVisible() const override;
    void StepMoveCursor(int right, int down) override;
    void MoveCursorPress() override;
    SquarePair MoveCursorSquare() const;
    void BoardSetupMode(bool clear) override;
    void SetupCurrentBoard();
    bool SetupBoard() override;

    // The controls, for the window and tests.
    TTransparentImage* Background = nullptr;
    TTransparentImage* DragPiece = nullptr;
    TSquareShape* MoveCursor = nullptr;
    TLine* MarkerLine = nullptr;
    TBoardLabel* WhiteLabel = nullptr;
    TBoardLabel* BlackLabel = nullptr;
    TBoardBevel* BoardBevelInner = nullptr;
    TBoardBevel* BoardBevelOuter = nullptr;
    TBoardBevel* TakenBevel = nullptr;
    QTimer FlashTimer;
    TTransparentImage* ClickedPiece() const { return clickedPiece; }
    TSquareShape* FlashSquare() const { return flashSquare; }
    const std::vector<TSquareShape*>& Squares() const { return squares; }
    const std::vector<TBoardLabel*>& FileLabels() const { return fileLabels; }
    const std::vector<TBoardLabel*>& RankLabels() const { return rankLabels; }
    TDragDrop& Drag() { return *drag; }
    SquarePair MarkerFrom() const { return markerFrom; }
    SquarePair MarkerTo() const { return markerTo; }

    const QCursor& DragCursor() const { return dragCursor; }

    // Screen readers (boardaccess.cpp). The square shown in a row and column of the board as
    // the user sees it (0..7 from the top left), and the column (x) and row (y) of a square.
    SquarePair ViewSquare(int row, int column) const;
    QPoint ViewCell(SquarePair square) const;
    // A cell's actions: the move cursor goes to the square (false when the keys could not
    // move it now), and there also picks up or drops as the blank key does.
    bool FocusSquare(SquarePair square);
    void PressSquare(SquarePair square);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void CreateControls();
    void LoadCursors();
    void LayoutShapes(int oldSize, int oldLeft, int oldTop);
    void LayoutLabels(int oldSize, int oldLeft, int oldTop);
    void PlacePlayerLabels();
    void PlaceMarkerLine();
    void SetPieceCursor(TTransparentImage* sprite, int code);
    void UpdateAccessibleTexts();
    // The move cursor shown (or moved) with the keyboard, and the screen reader's focus told
    // to be on it.
    void ShowMoveCursor(bool tellFocus = true);
    void NotifyCursorFocus();
    // The blank key with the cursor shown: pick up the piece under it, drop the picked one.
    void PressCursorSquare();
    void HighlightSquares(const std::vector<SquarePair>& squares);
    void PieceHints(TTransparentImage* sprite);
    void SquareHints(SquarePair square);
    void PieceMouseDown(QObject* sender, Qt::MouseButton button, int x, int y);
    void SquareMouseDown(QObject* sender, Qt::MouseButton button, int x, int y);
    void ShapeMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                        int y);
    void ShapeMouseUp();
    bool ShapeDragOver(QObject* source, int x, int y);
    void ShapeDragDrop(QObject* source, int x, int y);
    void FlashTimerTimer();
    void FitTrayRow(int colour);
    std::vector<TTransparentImage*> TrayRow(int colour) const;
    bool HintsOn() const;
    bool Frozen() const;
    TMoveInfo DraggedMove(QObject* source, SquarePair to, int promotion) const;
    SquarePair TargetSquare(QObject* target) const;
    int IndexOf(const QObject* child) const;
    void DiscardSprite(TTransparentImage* sprite);

    TBoardHost& host;
    TSettingsRecord& settings;
    QImage sheet;
    QImage spriteSheet;
    // The pieces are shown at the scaled size (ScalePieces, or a set that misfits).
    bool piecesScaled = false;
    QCursor cursor888, cursor889, dragCursor;
    TTakenPieces taken;
    std::vector<TSquareShape*> squares;
    std::vector<TBoardLabel*> fileLabels, rankLabels;
    QPointer<TTransparentImage> clickedPiece;
    QPointer<TSquareShape> flashSquare;
    TDragDrop* drag = nullptr;
    SquarePair markerFrom, markerTo;
    bool markerShown = false;
    // Until the first layout the board has no pieces to draw: that layout draws everything.
    bool laidOut = false;
    QSize laidOutSize;
};

// The cursor code a sprite carries (888 white piece to pick, 889 black, 0 default).
int PieceCursorCode(const QObject* sprite);

} // namespace velmor
