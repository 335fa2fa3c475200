// TChessBoard: picking, dragging and dropping pieces, two-click moves with the flashing
// square, the keyboard cursor, the hint highlights and the acceptance test.
#include "board/chessboard.h"

#include "board/boardaccess.h"
#include "board/dragdrop.h"
#include "board/tags.h"

namespace velmor {

bool TChessBoard::Frozen() const {
    return host.BoardFrozen();
}

bool TChessBoard::HintsOn() const {
    return settings.PieceHints || settings.SquareHints;
}

void TChessBoard::PieceMouseDown(QObject* sender, Qt::MouseButton button, int x, int y) {
    auto sprite = qobject_cast<TTransparentImage*>(sender);
    if (!sprite || Frozen() || host.BoardBusy()) return;
    // The right button on a piece is the right button on its square.
    if (button != Qt::LeftButton) {
        if (TSquareShape* square = SquareShapeAt(SquareOfControl(sprite)))
            SquareMouseDown(square, button, x + sprite->x() - square->x(),
                            y + sprite->y() - square->y());
        return;
    }
    const TSettingsRecord& s = settings;
    // 1. A piece that cannot be picked is a click on its square (the target of a pending
    // two-click move).
    if (PieceCursorCode(sprite) < 888) {
        if (TSquareShape* square = SquareShapeAt(SquareOfControl(sprite)))
            SquareMouseDown(square, button, x + sprite->x() - square->x(),
                            y + sprite->y() - square->y());
        return;
    }
    // 2. Picked up: the click move, the sprite that follows the mouse, and the drag.
    if (s.TwoClickMove) {
        clickedPiece = sprite;
        StartClickMove();
    }
    if (s.DragPieces) {
        DragPiece->Tag = (sprite->Tag & 31) + TagDragFlag;
        ConfigurePieceSprite(DragPiece);
        DragPiece->move(sprite->x() + x - s.PieceWidth / 2, sprite->y() + y - s.PieceHeight / 2);
        DragPiece->raise();
        DragPiece->show();
        sprite->hide();
    }
    drag->BeginDrag(sprite, dragCursor);
    // 3. Where the piece can go, while the button is held.
    if (s.PieceHints && IsBoardPiece(sprite)) PieceHints(sprite);
}

void TChessBoard::SquareMouseDown(QObject* sender, Qt::MouseButton button, int x, int y) {
    if (Frozen() || host.BoardBusy()) return;
    auto shape = qobject_cast<TSquareShape*>(sender);
    if (!shape) return;
    if (button == Qt::RightButton) {
        if (!settings.SquareHints) return;
        CancelClickMove();
        SquareHints(SquareOfControl(shape));
        return;
    }
    if (button == Qt::LeftButton && clickedPiece) PieceDropIfOk(shape, clickedPiece, x, y);
}

void TChessBoard::ShapeMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers,
                                 int x, int y) {
    // The arrow passes the click to the piece or square beneath it.
    auto widget = qobject_cast<QWidget*>(sender);
    if (!widget) return;
    SquarePair square = SquareAtControlPoint(widget, x, y);
    QPoint panelPoint = QPoint(x, y) + widget->pos();
    if (TTransparentImage* sprite = PieceAt(square)) {
        if (sprite->isVisible()) {
            QPoint local = panelPoint - sprite->pos();
            PieceMouseDown(sprite, button, local.x(), local.y());
            return;
        }
    }
    if (TSquareShape* shape = SquareShapeAt(square)) {
        QPoint local = panelPoint - shape->pos();
        SquareMouseDown(shape, button, local.x(), local.y());
    }
}

void TChessBoard::ShapeMouseUp() {
    if (HintsOn()) ResetSquares();
    // The flashing square keeps blinking.
    if (flashSquare && FlashTimer.isActive()) FlashClickSquare();
}

bool TChessBoard::ShapeDragOver(QObject* source, int x, int y) {
    SquarePair square = SquareAtControlPoint(MarkerLine, x, y);
    TSquareShape* shape = SquareShapeAt(square);
    if (!shape) return false;
    QPoint local = QPoint(x, y) + MarkerLine->pos() - shape->pos();
    return PieceDragOver(shape, source, local.x(), local.y());
}

void TChessBoard::ShapeDragDrop(QObject* source, int x, int y) {
    SquarePair square = SquareAtControlPoint(MarkerLine, x, y);
    TSquareShape* shape = SquareShapeAt(square);
    if (!shape) return;
    QPoint local = QPoint(x, y) + MarkerLine->pos() - shape->pos();
    PieceDragDrop(shape, source, local.x(), local.y());
}

void TChessBoard::StartClickMove() {
    TSquareShape* old = flashSquare;
    if (old) ResetSquare(old);
    setCursor(dragCursor);
    flashSquare = clickedPiece ? SquareShapeAt(SquareOfControl(clickedPiece)) : nullptr;
    FlashTimerTimer();
    FlashTimer.start(320);
    // The picked piece's square reads as selected.
    if (old != flashSquare) NotifyAccessibleSelection(old);
    NotifyAccessibleSelection(flashSquare);
}

void TChessBoard::CancelClickMove() {
    FlashTimer.stop();
    TSquareShape* old = flashSquare;
    if (old) ResetSquare(old);
    flashSquare = nullptr;
    NotifyAccessibleSelection(old);
    clickedPiece = nullptr;
    MoveCursor->hide();
    unsetCursor();
}

void TChessBoard::FlashClickSquare() {
    if (flashSquare) flashSquare->SetPenMode(TPenMode::pmMaskPenNot);
}

void TChessBoard::FlashTimerTimer() {
    if (!flashSquare) return;
    if (flashSquare->PenMode() == TPenMode::pmMaskPenNot)
        ResetSquare(flashSquare);
    else
        FlashClickSquare();
}

SquarePair TChessBoard::TargetSquare(QObject* target) const {
    auto widget = qobject_cast<QWidget*>(target);
    return widget && widget != this ? SquareOfControl(widget) : SquarePair{};
}

TMoveInfo TChessBoard::DraggedMove(QObject* source, SquarePair to, int promotion) const {
    TMoveInfo move;
    SquarePair from = SquareOfControl(static_cast<QWidget*>(source));
    move.Piece = uint8_t(promotion);
    move.FromFile = from.File;
    move.FromRank = from.Rank;
    move.ToFile = to.File;
    move.ToRank = to.Rank;
    return move;
}

bool TChessBoard::PieceDragOver(QObject* target, QObject* source, int x, int y) {
    const TSettingsRecord& s = settings;
    // 1. Only sprites are dragged; the one that follows the mouse keeps up with it.
    auto sprite = qobject_cast<TTransparentImage*>(source);
    if (!sprite || !IsAnyPiece(sprite)) return false;
    if (s.DragPieces && DragPiece->isVisibleTo(this)) {
        auto widget = qobject_cast<QWidget*>(target);
        QPoint p = widget && widget != this ? QPoint(x, y) + widget->pos() : QPoint(x, y);
        DragPiece->SpriteMove(p.x() - s.PieceWidth / 2, p.y() - s.PieceHeight / 2);
    }
    // 2. The panel, labels, the move cursor and tray pieces take pieces off the board.
    bool removal = IsRemovalTarget(target);
    int type = PieceType(sprite->Tag), colour = PieceColour(sprite->Tag);
    // 3. Set-up: anywhere free, pawns not on their own back rank.
    if (host.BoardGameMode() == gmSetup) {
        if (removal) return !(s.ValidateBoard && type == King);
        SquarePair to = TargetSquare(target);
        if (!IsBoardSquare(to)) return false;
        if (PieceAt(to)) return false;
        if (type != Pawn) return true;
        return colour == White ? to.Rank >= 2 : to.Rank <= 7;
    }
    // 4. Play: one of the legal moves of the position shown.
    if (removal || !IsBoardPiece(sprite)) return false;
    SquarePair to = TargetSquare(target);
    if (!IsBoardSquare(to)) return false;
    int promotion = type == Pawn && (to.Rank == 1 || to.Rank == 8) ? Queen : 0;
    return host.BoardMoveLegal(DraggedMove(sprite, to, promotion));
}

void TChessBoard::PieceDragDrop(QObject* target, QObject* source, int, int) {
    auto sprite = qobject_cast<TTransparentImage*>(source);
    if (!sprite) return;
    int type = PieceType(sprite->Tag), colour = PieceColour(sprite->Tag);
    if (host.BoardGameMode() == gmSetup) {
        // A removal target puts the piece in the tray; a square receives it.
        if (IsRemovalTarget(target)) {
            if (IsBoardPiece(sprite)) TakePieceNo(IndexOf(sprite));
        } else {
            SquarePair to = TargetSquare(target);
            if (IsTakenPiece(sprite)) {
                ReplacePieceAt(to, type, colour);
            } else {
                sprite->show();
                MovePieceAt(SquareOfControl(sprite), to);
            }
            if (type == Pawn && (to.Rank == 1 || to.Rank == 8))
                ChangePieceAt(to, PromotionChoice());
        }
        CancelClickMove();
        SetupBoard();
        RedrawSquares();
        return;
    }
    host.BoardStartMove();
    SquarePair to = TargetSquare(target);
    int promotion = type == Pawn && (to.Rank == 1 || to.Rank == 8) ? PromotionChoice() : 0;
    const TMoveInfo move = DraggedMove(sprite, to, promotion);
    if (!host.BoardMoveLegal(move)) return;
    // A dragged sprite stays hidden, so the move jumps to where the user let go instead of
    // sliding out from the origin again; a clicked one slides.
    DragPiece->hide();
    // The piece has gone: nothing stays picked or blinking.
    CancelClickMove();
    host.BoardPlayMove(move);
}

void TChessBoard::PieceEndDrag(QObject* source, QObject*, int, int) {
    DragPiece->hide();
    if (HintsOn()) ResetSquares();
    if (flashSquare && FlashTimer.isActive()) FlashClickSquare();
    if (auto sprite = qobject_cast<TTransparentImage*>(source); sprite && IsAnyPiece(sprite))
        sprite->setVisible(!IsTakenPiece(sprite) || settings.ShowTaken);
}

void TChessBoard::PieceDropIfOk(QObject* target, QObject* piece, int x, int y) {
    if (PieceDragOver(target, piece, x, y)) PieceDragDrop(target, piece, x, y);
}

void TChessBoard::MoveCursorPress() {
    if (!settings.MoveCursor || Frozen()) return;
    if (MoveCursorVisible())
        PressCursorSquare();
    else
        ShowMoveCursor();
}

void TChessBoard::PressCursorSquare() {
    SquarePair square = MoveCursorSquare();
    if (clickedPiece) {
        if (TSquareShape* shape = SquareShapeAt(square)) {
            PieceDropIfOk(shape, clickedPiece, shape->width() / 2, shape->height() / 2);
            // After a move or set-up change the cursor stays where it was, ready for the next.
            // The focus never left its cell: telling it again would cut the move's
            // announcement short.
            if (!MoveCursorVisible()) ShowMoveCursor(false);
        }
        return;
    }
    if (TTransparentImage* sprite = PieceAt(square)) {
        clickedPiece = sprite;
        StartClickMove();
    } else {
        CancelClickMove();
    }
}

} // namespace velmor
