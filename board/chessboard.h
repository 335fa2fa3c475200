// TChessBoard: the board panel of the main window with everything on it: the 64 square
// shapes, labels, texture, piece sprites and the taken tray, the move cursor and the marker
// arrow, the mouse and keyboard gestures, board set-up and the consistency check.
#pragma once

#include "board/boardhost.h"
#include "board/boardshapes.h"
#include "board/geometry.h"
#include "board/taken.h"
#include "controls/line.h"
#include "controls/transparentimage.h"

#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace velmor {

class TDragDrop;

class TChessBoard : public QWidget {
    Q_OBJECT

public:
    TChessBoard(TBoardHost& host, QWidget* parent = nullptr);
    ~TChessBoard() override;

    // Layout (the board panel's part of the window layout; the window chooses the square
    // size and places the panel).
    void LayoutBoard();
    QSize sizeHint() const override;
    void RotateBoard();
    void RedrawBackground();
    void ResetSquares();
    void ResetSquare(TSquareShape* square);
    void CaptionPlayerLabels();
    // Index among the panel's children of the square shape on a square, or -1.
    int LocateSquareAt(SquarePair square) const;
    TSquareShape* SquareShapeAt(SquarePair square) const;
    SquarePair SquareOfControl(const QWidget* control) const;
    SquarePair SquareAtControlPoint(const QWidget* control, int x, int y) const;

    // Sprites and the tray.
    bool LoadPieceSheet();
    const QImage& PieceSheet() const { return sheet; }
    TTransparentImage* CreatePiece(SquarePair square, int colour, int type);
    void InsertPieceAt(SquarePair square, int type, int colour);
    int LocatePieceAt(SquarePair square) const;
    TTransparentImage* PieceAt(SquarePair square) const;
    void ChangePieceAt(SquarePair square, int type);
    void ChangePiece(TTransparentImage* sprite, int type);
    void DeletePieceAt(SquarePair square);
    void DeletePieceNo(int index);
    void TakePieceAt(SquarePair square);
    void TakePieceNo(int index);
    void TakePiece(TTransparentImage* sprite);
    void ReplacePieceAt(SquarePair square, int type, int colour);
    void MovePieceAt(SquarePair from, SquarePair to);
    void ClearBoard();
    void ClearTakenPanel();
    void RedrawBoard();
    void RedrawTaken(bool rebuild);
    void UpdatePieces();
    void ConfigurePieceSprite(TTransparentImage* sprite);
    void SetPieceHint(TTransparentImage* sprite, const std::string& suffix);
    TTakenPieces& Taken() { return taken; }
    // The sprites on the board and in the tray, in child order.
    std::vector<TTransparentImage*> BoardPieces() const;
    std::vector<TTransparentImage*> TakenPieces() const;

    // Highlighting and the marker arrow.
    void RedrawSquares();
    void UpdateMarkerLine(SquarePair from, SquarePair to);
    void HideMarkerLine();
    void DebugBoard();

    // Mouse, keyboard and set-up.
    void StartClickMove();
    void CancelClickMove();
    void FlashClickSquare();
    bool PieceDragOver(QObject* target, QObject* source, int x, int y);
    void PieceDragDrop(QObject* target, QObject* source, int x, int y);
    void PieceEndDrag(QObject* source, QObject* target, int x, int y);
    void PieceDropIfOk(QObject* target, QObject* piece, int x, int y);
    int PromotionChoice();
    // The space bar and the arrow keys of the move cursor; the arrows return false when the
    // cursor is hidden (the keys then mean something else).
    void SpaceBarPressed();
    bool MoveCursorStep(int dx, int dy);
    bool MoveCursorVisible() const;
    SquarePair MoveCursorSquare() const;
    void BoardSetup1Click();
    void Clear1Click();
    void BoardSetupMode(bool clear);
    void SetupCurrentBoard();
    bool SetupBoard();
    void SetBoardState1Click();

    // The promotion dialog, replaceable so that tests need no modal window.
    std::function<int()> PromotionDialog;
    // The board-settings dialog likewise; the default shows TBoardSetDlg.
    std::function<void()> BoardSettingsDialog;
    // Runs after the board turned (the window checks its menu item and tool button).
    std::function<void(bool rotated)> OnRotated;

    // The controls, for the window and tests.
    TTransparentImage* Background = nullptr;
    TTransparentImage* DragPiece = nullptr;
    TSquareShape* MoveCursor = nullptr;
    TLine* MarkerLine = nullptr;
    TBoardLabel* WhiteLabel = nullptr;
    TBoardLabel* BlackLabel = nullptr;
    QWidget* FreezePanel = nullptr;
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

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void LoadCursors();
    void LayoutShapes(int oldSize, int oldLeft, int oldTop);
    void LayoutLabels(int oldSize, int oldLeft, int oldTop);
    void PlacePlayerLabels();
    void PlaceMarkerLine();
    void SetPieceCursor(TTransparentImage* sprite, int code);
    void UpdateAccessibleTexts();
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
    bool HintsOn() const;
    bool Frozen() const;
    TMoveInfo DraggedMove(QObject* source, SquarePair to, int promotion) const;
    SquarePair TargetSquare(QObject* target) const;
    int IndexOf(const QObject* child) const;
    void DiscardSprite(TTransparentImage* sprite);

    TBoardHost& host;
    QImage sheet;
    QCursor cursor888, cursor889, dragCursor;
    TTakenPieces taken;
    std::vector<TSquareShape*> squares;
    std::vector<TBoardLabel*> fileLabels, rankLabels;
    QPointer<TTransparentImage> clickedPiece;
    QPointer<TSquareShape> flashSquare;
    TDragDrop* drag = nullptr;
    SquarePair markerFrom, markerTo;
    bool markerShown = false;
    QSize laidOutSize;
};

// The cursor code a sprite carries (888 white piece to pick, 889 black, 0 default).
int PieceCursorCode(const QObject* sprite);

} // namespace velmor
