// Board geometry: the layout quantities and square mapping as plain functions.
#include "board/geometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace velmor {

namespace {

// Derives the window's whole layout from the settings record, with nothing cached, so each result
// follows the record as it stands at the call. Files and ranks from 1 to 8 first become zero-based
// grid cells, which is where rotation enters, and pixel positions build on those cells and on the
// board's left and top. Only the storing of piece sizes writes to the record. The tray height and
// piece positions read those stored sizes, so after a change of square size the sizes must be
// worked out and stored again before the layout is asked for.
int Column(const TSettingsRecord& s, int file) {
    return s.BoardRotated ? 8 - file : file - 1;
}

int Row(const TSettingsRecord& s, int rank) {
    return s.BoardRotated ? rank - 1 : 8 - rank;
}

// Squares that follow the window: no screen needs bigger ones, and the board's pixel sums
// stay far from overflowing.
constexpr int64_t MaxWindowSquareSize = 1000;

} // namespace

int BoardLeft(const TSettingsRecord& s) {
    return s.EdgeSize;
}

// The extra 16 pixels hold the player names. BoardAreaHeight counts this top twice, so the same
// strip is kept free below the board.
int BoardTop(const TSettingsRecord& s) {
    return s.ShowPlayers ? s.EdgeSize + 16 : s.EdgeSize;
}

int BoardAreaWidth(const TSettingsRecord& s) {
    return 2 * BoardLeft(s) + 8 * s.SquareSize;
}

int BoardAreaHeight(const TSettingsRecord& s) {
    return 2 * BoardTop(s) + 8 * s.SquareSize;
}

int ButtonBarWidth(const TSettingsRecord& s, const TFrameSizes& f) {
    return s.ShowButtons == 1 ? f.Button.width() : 0;
}

int ButtonBarHeight(const TSettingsRecord& s, const TFrameSizes& f) {
    return s.ShowButtons == 2 ? f.Button.height() : 0;
}

int TakenTrayHeight(const TSettingsRecord& s) {
    return s.ShowTaken ? 2 * s.PieceHeight + 12 : 0;
}

int StatusWidth(const TSettingsRecord& s, const TFrameSizes& f) {
    if (!s.ShowStatus) return 0;
    int w = f.TurnIndicator.width();
    return s.ShowNarration ? 2 * w + 24 : w + 16;
}

int FormClientWidth(const TSettingsRecord& s, const TFrameSizes& f) {
    return ButtonBarWidth(s, f) + BoardAreaWidth(s) + StatusWidth(s, f);
}

int FormClientHeight(const TSettingsRecord& s, const TFrameSizes& f) {
    return ButtonBarHeight(s, f) + BoardAreaHeight(s) + TakenTrayHeight(s);
}

int SquareLeft(const TSettingsRecord& s, int file) {
    return BoardLeft(s) + Column(s, file) * s.SquareSize;
}

int SquareTop(const TSettingsRecord& s, int rank) {
    return BoardTop(s) + Row(s, rank) * s.SquareSize;
}

int PieceLeft(const TSettingsRecord& s, int file) {
    return SquareLeft(s, file) + s.PieceOffsetX;
}

int PieceTop(const TSettingsRecord& s, int rank) {
    return SquareTop(s, rank) + s.PieceOffsetY;
}

// Measured from the board's corner, unlike SquareLeft, which includes the edge. A caller that
// needs window coordinates must add BoardLeft, as MarkerGeometry does.
int SquareCentreX(const TSettingsRecord& s, int file) {
    return s.SquareSize / 2 + Column(s, file) * s.SquareSize;
}

int SquareCentreY(const TSettingsRecord& s, int rank) {
    return s.SquareSize / 2 + Row(s, rank) * s.SquareSize;
}

// Undoes Column. With an edge of 20 and squares of 40, x = 110 gives column 2, which is file 3, or
// file 6 when rotated. A square size of zero would divide by zero, so it yields 0, which
// IsBoardSquare rejects.
int FileAtX(const TSettingsRecord& s, int x) {
    if (s.SquareSize <= 0) return 0;
    int column = (x - BoardLeft(s)) / s.SquareSize;
    return s.BoardRotated ? 8 - column : column + 1;
}

int RankAtY(const TSettingsRecord& s, int y) {
    if (s.SquareSize <= 0) return 0;
    int row = (y - BoardTop(s)) / s.SquareSize;
    return s.BoardRotated ? row + 1 : 8 - row;
}

// The result may still lie off the board, for example on file 9, so test it with IsBoardSquare
// before using it as an index.
SquarePair SquareAtPoint(const TSettingsRecord& s, int x, int y) {
    int file = FileAtX(s, x), rank = RankAtY(s, y);
    // A pair holds bytes; a point far off the board must not wrap onto a real square.
    if (file < 0 || file > 255 || rank < 0 || rank > 255) return {};
    return {uint8_t(file), uint8_t(rank)};
}

SquarePair SquareOfRect(const TSettingsRecord& s, const QRect& bounds) {
    return SquareAtPoint(s, bounds.left() + bounds.width() / 2, bounds.top() + bounds.height() / 2);
}

bool IsBoardSquare(SquarePair square) {
    return square.File >= 1 && square.File <= 8 && square.Rank >= 1 && square.Rank <= 8;
}

int ScaledSquareSize(const TSettingsRecord& s, const TFrameSizes& f, QSize client, bool maximised) {
    // In 64 bits: the sizes come from the settings and the window system, and their sums must
    // not wrap. The result stays within what a window can hold.
    const int64_t w = int64_t{client.width()} - StatusWidth(s, f) - 2 * int64_t{s.EdgeSize} -
                      ButtonBarWidth(s, f);
    // BoardTop rather than EdgeSize, because the name strips also take height. The tray is counted
    // at the piece height now stored, not at the one the new square size will bring.
    const int64_t h = int64_t{client.height()} - TakenTrayHeight(s) - 2 * int64_t{BoardTop(s)} -
                      ButtonBarHeight(s, f);
    // An eighth of the room, cut to a multiple of 4. For w = 400 and h = 336, a maximised window
    // gets 336 / 32 * 4 = 40 and a normal one 736 / 64 * 4 = 44.
    const int64_t size = maximised ? std::min(w, h) / 32 * 4 : (w + h) / 64 * 4;
    return static_cast<int>(std::clamp<int64_t>(size, 0, MaxWindowSquareSize));
}

int SquareSizeWithin(int squareSize, QSize excess) {
    constexpr int Smallest = 20;
    // Sizes of 20 or less leave here, so the lower bound at the end can never enlarge a square.
    if (squareSize <= Smallest || (excess.width() <= 0 && excess.height() <= 0)) return squareSize;
    // Rounded up, so that the smaller squares take the whole excess away.
    const int64_t byWidth = (std::max(0, excess.width()) + int64_t{7}) / 8;
    const int64_t byHeight = (std::max(0, excess.height()) + int64_t{9}) / 10;
    // For size 60 and an excess of 30 by 25, the width asks for 4 pixels less and the height for
    // 3; the larger wins and gives 56.
    const int64_t smaller = (squareSize - std::max(byWidth, byHeight)) / 4 * 4;
    return static_cast<int>(std::max<int64_t>(Smallest, smaller));
}

QPoint PlaceInside(const QRect& frame, const QRect& area) {
    auto place = [](int start, int length, int areaStart, int areaLength) {
        const int64_t last = int64_t{areaStart} + areaLength - length;
        // The lower bound is applied last, so it wins when the frame is longer than the area:
        // length 1200 in an area of 0 to 1000 gives last = -200 and the place 0.
        return static_cast<int>(std::max<int64_t>(areaStart, std::min<int64_t>(start, last)));
    };
    return {place(frame.left(), frame.width(), area.left(), area.width()),
            place(frame.top(), frame.height(), area.top(), area.height())};
}

TLabelStyle LabelStyle(const TSettingsRecord& s) {
    TLabelStyle style;
    int e = s.EdgeSize;
    style.Visible = s.ShowLabels && e > 7;
    // From 14 pixels up the label height stays at 14. Below that it fills the edge and the font
    // shrinks with it: an edge of 10 gives point size 6.
    if (e > 13) {
        style.Height = 14;
        style.PanelFont = true;
    } else {
        style.Height = e;
        style.PanelFont = false;
        style.PointSize = e / 2 + 1;
    }
    return style;
}

QPoint FileLabelPosition(const TSettingsRecord& s, int column, bool below, QSize label) {
    int S = s.SquareSize, E = s.EdgeSize;
    int left = column * S + E + (S - label.width()) / 2;
    // Both branches leave the same gap to the squares. With an edge of 20 and a label 14 high, it
    // starts 3 pixels below them or ends 3 pixels above.
    int top = below ? BoardTop(s) + 8 * S + (E - label.height()) / 2
                    : BoardTop(s) - (E - label.height()) / 2 - label.height();
    return {left, top};
}

QPoint RankLabelPosition(const TSettingsRecord& s, int row, bool right, QSize label) {
    int S = s.SquareSize, E = s.EdgeSize;
    int top = BoardTop(s) + row * S + (S - label.height()) / 2;
    int left = right ? 8 * S + E + (E - label.width()) / 2 : (E - label.width()) / 2;
    return {left, top};
}

QRect BoardBevelInnerRect(const TSettingsRecord& s) {
    int S = s.SquareSize;
    // An edge under 3 has no room for the two-pixel frame around the squares, so the whole board
    // area is used.
    if (s.EdgeSize < 3) return QRect(0, 0, BoardAreaWidth(s), BoardAreaHeight(s));
    return QRect(s.EdgeSize - 2, BoardTop(s) - 2, 8 * S + 4, 8 * S + 4);
}

QRect BoardBevelOuterRect(const TSettingsRecord& s) {
    return QRect(BoardAreaWidth(s) - 1, 0, 2, BoardAreaHeight(s));
}

QRect TakenBevelRect(const TSettingsRecord& s) {
    // At least 2 high, so a hidden tray still leaves a line along the board's lower border.
    return QRect(0, BoardAreaHeight(s) - 1, BoardAreaWidth(s), std::max(TakenTrayHeight(s), 2));
}

QRect FreezePanelRect(const TSettingsRecord& s) {
    int S = s.SquareSize;
    return QRect(S / 4 + s.EdgeSize, BoardTop(s) + S / 4, 15 * S / 2, 15 * S / 2);
}

QRect BackgroundRect(const TSettingsRecord& s) {
    return QRect(s.EdgeSize, BoardTop(s), 8 * s.SquareSize, 8 * s.SquareSize);
}

int PlayerLabelTop(const TSettingsRecord& s, int colour, int labelHeight) {
    // The inequality acts as an exclusive or: White is at the bottom unless the board is rotated,
    // Black only when it is.
    bool atBottom = (colour == White) != s.BoardRotated;
    return atBottom ? BoardAreaHeight(s) - labelHeight - 1 : 1;
}

QRect StatusPanelRect(const TSettingsRecord& s, const TFrameSizes& f, bool maximised,
                      int boardPanelWidth) {
    if (!s.ShowStatus) return {};
    int width = StatusWidth(s, f);
    if (maximised)
        width =
            s.ShowNarration ? boardPanelWidth - BoardAreaWidth(s) : f.TurnIndicator.width() + 16;
    return QRect(BoardAreaWidth(s), 0, width, BoardAreaHeight(s));
}

int ClocksHeight(const TSettingsRecord& s, const TFrameSizes& f) {
    return (s.ShowDigital || s.ShowAnalogue) ? 2 * f.TurnIndicator.height() + 8 : 0;
}

// Applying it twice gives the first rectangle back. In an area 360 wide, a control at 20 with
// width 40 moves to 300.
QRect MirroredRect(const TSettingsRecord& s, const QRect& bounds) {
    return QRect(BoardAreaWidth(s) - bounds.left() - bounds.width(),
                 BoardAreaHeight(s) - bounds.top() - bounds.height(), bounds.width(),
                 bounds.height());
}

int WrappedCursorOffset(int offset, int step, int squareSize) {
    int span = 8 * squareSize;
    if (span <= 0) return offset;
    // Seven squares forward equal one back modulo eight, so offset 0 with squares of 40 steps back
    // to 280.
    int moved = step < 0 ? offset + 7 * squareSize : offset + squareSize;
    return ((moved % span) + span) % span;
}

TPieceSizes PieceSizesForSheet(QSize sheet, int squareSize, bool scalePieces) {
    TPieceSizes p;
    p.FrameWidth = sheet.width() / 6;
    p.FrameHeight = sheet.height() / 2;
    int sum = p.FrameWidth + p.FrameHeight;
    if (scalePieces && sum > 0) {
        // Width and height together come to 8/5 of the square, in the frame's proportions: a 40 by
        // 60 frame on a square of 50 becomes 32 by 48.
        p.Width = (8 * squareSize * p.FrameWidth) / (5 * sum);
        p.Height = (8 * squareSize * p.FrameHeight) / (5 * sum);
    } else {
        p.Width = p.FrameWidth;
        p.Height = p.FrameHeight;
    }
    // Negative when an unscaled piece is larger than its square, which keeps it centred and
    // overlapping evenly.
    p.OffsetX = (squareSize - p.Width) / 2;
    p.OffsetY = (squareSize - p.Height) / 2;
    return p;
}

void StorePieceSizes(TSettingsRecord& s, const TPieceSizes& p) {
    s.PieceFrameWidth = p.FrameWidth;
    s.PieceFrameHeight = p.FrameHeight;
    s.PieceWidth = p.Width;
    s.PieceHeight = p.Height;
    s.PieceOffsetX = p.OffsetX;
    s.PieceOffsetY = p.OffsetY;
}

int TakenSpacing(const TSettingsRecord& s) {
    return ((s.PieceWidth + s.PieceHeight) * 33) / 64 + 1;
}

// The rows fit TakenTrayHeight: 4 pixels above the upper row, 2 between the rows and 6 below the
// lower one.
int TakenRowTop(const TSettingsRecord& s, int colour) {
    // Black's row lies above White's.
    return colour == White ? BoardAreaHeight(s) + s.PieceHeight + 6 : BoardAreaHeight(s) + 4;
}

// The result is at least 1, which AnimationPoint relies on because it divides by the step count.
int AnimationSteps(int moveSpeed, int gameMode, bool visible) {
    constexpr int Quiet = 1, Setup = 3;
    if (gameMode > Quiet && gameMode != Setup && visible) return std::max(moveSpeed, 1);
    return 1;
}

// Longest at both ends and shortest midway, so the piece starts and stops gently: with 4 steps the
// values run 16, 10, 8, 10, 16.
int AnimationPause(int step, int steps) {
    return (steps - step) * (steps - step) + step * step;
}

// Multiplying before dividing makes the last step land exactly on the end point.
QPoint AnimationPoint(QPoint start, QPoint end, int step, int steps) {
    return {start.x() + step * (end.x() - start.x()) / steps,
            start.y() + step * (end.y() - start.y()) / steps};
}

int MarkerArrowHead(int squareSize) {
    return squareSize / 16 + 3;
}

int MarkerPenWidth(int squareSize) {
    return squareSize / 16 + 1;
}

TMarkerGeometry MarkerGeometry(const TSettingsRecord& s, SquarePair from, SquarePair to) {
    TMarkerGeometry g;
    // The margin e is twice the head, and the 4 * a in the bounds covers it on both sides. With
    // squares of 64, a is 7; squares one file apart give a width of 92, with the ends at 14 and
    // 78.
    int a = MarkerArrowHead(s.SquareSize), e = 2 * a;
    g.ArrowHead = a;
    g.PenWidth = MarkerPenWidth(s.SquareSize);
    // 1. The centres of both squares, relative to the board's corner.
    int x1 = SquareCentreX(s, from.File), x2 = SquareCentreX(s, to.File);
    int y1 = SquareCentreY(s, from.Rank), y2 = SquareCentreY(s, to.Rank);
    int minX = std::min(x1, x2), minY = std::min(y1, y2);
    // 2. A control with room for the head on every side.
    g.Bounds = QRect(BoardLeft(s) + minX - e, BoardTop(s) + minY - e, std::abs(x2 - x1) + 4 * a,
                     std::abs(y2 - y1) + 4 * a);
    // 3. Both ends inside it; the head sits at the stop end.
    g.Start = QPoint(x1 - minX + e, y1 - minY + e);
    g.Stop = QPoint(x2 - minX + e, y2 - minY + e);
    return g;
}

} // namespace velmor
