// TChessBoard: square colours, attack and jeopardy frames, piece hints, the hint highlights
// and the marker arrow.
#include "board/chessboard.h"

#include "board/boardaccess.h"
#include "board/movelists.h"
#include "board/tags.h"
#include "settings/language.h"

namespace velmor {

// Paints what the board shows on its bare squares and keeps the spoken texts in step.
// RedrawSquares rebuilds colours, frames and piece hints from the host's position and move lists,
// then UpdateAccessibleTexts passes the results on to the squares and the move cursor. PieceHints
// and SquareHints turn both move lists into squares whose pen mode HighlightSquares switches. The
// arrow has its own state: UpdateMarkerLine stores its two squares and markerShown, which
// PlaceMarkerLine reuses when the layout changes, until HideMarkerLine clears the flag.
void TChessBoard::RedrawSquares() {
    const TSettingsRecord& s = settings;
    const TBoardArray& board = host.BoardPosition();
    const TMoveInfo* legal = host.BoardLegalMoves();
    const TMoveInfo* opponent = host.BoardOpponentMoves();
    int side = host.BoardSideToMove();
    for (TSquareShape* shape : squares) {
        // 1. Opaque squares do not let the panel erase behind them.
        shape->SetOpaque(s.ReduceFlicker);
        // 2. The square's own colour.
        QColor fill = SettingColor(TagOf(shape) == TagDarkSquare ? s.BlackColor : s.WhiteColor);
        shape->SetBrushColor(fill);
        // 3. The frame of its mark, or an invisible one.
        SquarePair square = SquareOfControl(shape);
        if (!IsBoardSquare(square)) continue;
        int mark = board.At(square.File, square.Rank).ViewMark;
        // A mark whose setting is off falls through to the last branch, whose one-pixel pen in the
        // fill colour also wipes an earlier frame.
        if (mark == 1 && s.ShowAttacks)
            shape->SetPen(SettingColor(s.AttackColor), s.BorderSize);
        else if (mark == 2 && s.ShowJeopardies)
            shape->SetPen(SettingColor(s.JeopardyColor), s.BorderSize);
        else
            shape->SetPen(fill, 1);
        // 4. The hint of the piece standing there.
        TTransparentImage* sprite = PieceAt(square);
        if (!sprite) continue;
        int colour = PieceColour(sprite->Tag);
        std::string suffix;
        // A piece of the side not to move gets the attack hint when a legal move hits it; one of
        // the side to move gets the jeopardy hint when an opponent move does. Otherwise the suffix
        // stays empty and still goes to SetPieceHint, so an old hint disappears.
        if (s.ShowAttacks && colour != side && AnyMove(legal, MoveHits, square))
            suffix = HintSuffix(2015);
        else if (s.ShowJeopardies && colour == side && AnyMove(opponent, MoveHits, square))
            suffix = HintSuffix(2016);
        SetPieceHint(sprite, suffix);
    }
    // Changing the colour of the current pen keeps the width UpdateMarkerLine gave it.
    QPen pen = MarkerLine->Pen();
    pen.setColor(SettingColor(s.MarkerColor));
    MarkerLine->SetPen(pen);
    QBrush brush = MarkerLine->Brush();
    brush.setColor(SettingColor(s.MarkerColor));
    MarkerLine->SetBrush(brush);
    // Comes last because it reads the descriptions SetPieceHint has just written to the sprites.
    UpdateAccessibleTexts();
}

void TChessBoard::UpdateAccessibleTexts() {
    // Each square reads as its name and what stands on it ("e4, empty", "g1, White Knight");
    // only a changed name is set, since each change is told to the screen reader.
    for (TSquareShape* shape : squares) {
        SquarePair square = SquareOfControl(shape);
        if (!IsBoardSquare(square)) continue;
        TTransparentImage* sprite = PieceAt(square);
        // The low three bits of the Tag hold the type and bit 3 the colour, so Tags 14 and 30 both
        // give 14; 0 stands for an empty square.
        QString text = SquareAccessibleName(square, sprite ? sprite->Tag & 15 : 0);
        if (shape->accessibleName() != text) shape->setAccessibleName(text);
        QString hint = sprite ? sprite->accessibleDescription() : text;
        if (shape->accessibleDescription() != hint) shape->setAccessibleDescription(hint);
    }
    // Done after the loop, so that the cursor takes over the square's fresh name.
    if (MoveCursorVisible()) {
        TSquareShape* under = SquareShapeAt(MoveCursorSquare());
        QString text = under ? under->accessibleName() : QString();
        if (MoveCursor->accessibleName() != text) MoveCursor->setAccessibleName(text);
        if (accessibleDescription() != text) setAccessibleDescription(text);
    }
}

void TChessBoard::HighlightSquares(const std::vector<SquarePair>& targets) {
    for (SquarePair square : targets)
        if (TSquareShape* shape = SquareShapeAt(square)) shape->SetPenMode(TPenMode::pmMaskPenNot);
}

void TChessBoard::PieceHints(TTransparentImage* sprite) {
    SquarePair from = SquareOfControl(sprite);
    std::vector<SquarePair> targets;
    // Both lists are searched, so a piece of either side shows its targets. A null list is skipped
    // and Piece 0 ends a list. A square found twice does no harm, since HighlightSquares sets a
    // mode rather than toggling it.
    for (const TMoveInfo* list : {host.BoardLegalMoves(), host.BoardOpponentMoves()})
        for (const TMoveInfo* m = list; m && m->Piece != 0; ++m)
            if (m->FromFile == from.File && m->FromRank == from.Rank)
                targets.push_back({m->ToFile, m->ToRank});
    HighlightSquares(targets);
}

void TChessBoard::SquareHints(SquarePair square) {
    std::vector<SquarePair> origins;
    for (const TMoveInfo* m = host.BoardLegalMoves(); m && m->Piece != 0; ++m)
        if (MoveReaches(*m, square)) origins.push_back({m->FromFile, m->FromRank});
    for (const TMoveInfo* m = host.BoardOpponentMoves(); m && m->Piece != 0; ++m)
        if (MoveHits(*m, square)) origins.push_back({m->FromFile, m->FromRank});
    HighlightSquares(origins);
}

void TChessBoard::UpdateMarkerLine(SquarePair from, SquarePair to) {
    const TSettingsRecord& s = settings;
    markerFrom = from;
    markerTo = to;
    // Set even when the arrow ends up hidden below, which is why PlaceMarkerLine also asks whether
    // it is visible.
    markerShown = true;
    TMarkerGeometry g = MarkerGeometry(s, from, to);
    MarkerLine->setGeometry(g.Bounds);
    MarkerLine->SetStartX(g.Start.x());
    MarkerLine->SetStartY(g.Start.y());
    MarkerLine->SetStopX(g.Stop.x());
    MarkerLine->SetStopY(g.Stop.y());
    MarkerLine->SetArrowHead(g.ArrowHead);
    QPen pen = MarkerLine->Pen();
    pen.setWidth(g.PenWidth);
    pen.setColor(SettingColor(s.MarkerColor));
    MarkerLine->SetPen(pen);
    MarkerLine->SetBrush(QBrush(SettingColor(s.MarkerColor)));
    int mode = host.BoardGameMode();
    bool shown = s.MoveMarker && host.BoardMovePlayed() &&
                 (mode == gmReplay || mode == gmStopped || mode == gmPlay || mode == gmHint);
    MarkerLine->setVisible(shown);
    if (shown) MarkerLine->raise();
}

void TChessBoard::HideMarkerLine() {
    markerShown = false;
    MarkerLine->hide();
}

void TChessBoard::PlaceMarkerLine() {
    // The arrow keeps its squares; only their place on the panel changed.
    if (markerShown && MarkerLine->isVisibleTo(this)) UpdateMarkerLine(markerFrom, markerTo);
}

} // namespace velmor
