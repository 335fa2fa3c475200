// Board geometry as plain functions of the settings: the layout quantities of the main
// window, the mapping between squares and pixels in both orientations, the rules for labels,
// bevels and panels, the piece sizes cut from a sheet and the marker arrow's placement.
#pragma once

#include "engine/types.h"
#include "settings/settingsrecord.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmor {

// The parts of the window that the board does not own but lays out around: the size of one
// tool-bar button and of the status panel's turn indicator.
struct TFrameSizes {
    QSize Button{24, 24};
    QSize TurnIndicator{64, 32};
};

// Layout quantities, all in pixels.
int BoardLeft(const TSettingsRecord& s);
int BoardTop(const TSettingsRecord& s);
int BoardAreaWidth(const TSettingsRecord& s);
int BoardAreaHeight(const TSettingsRecord& s);
int ButtonBarWidth(const TSettingsRecord& s, const TFrameSizes& f);
int ButtonBarHeight(const TSettingsRecord& s, const TFrameSizes& f);
int TakenTrayHeight(const TSettingsRecord& s);
int StatusWidth(const TSettingsRecord& s, const TFrameSizes& f);
int FormClientWidth(const TSettingsRecord& s, const TFrameSizes& f);
int FormClientHeight(const TSettingsRecord& s, const TFrameSizes& f);

// Squares and pixels. Points off the 8×8 area give files or ranks outside 1..8.
int SquareLeft(const TSettingsRecord& s, int file);
int SquareTop(const TSettingsRecord& s, int rank);
int PieceLeft(const TSettingsRecord& s, int file);
int PieceTop(const TSettingsRecord& s, int rank);
int SquareCentreX(const TSettingsRecord& s, int file);
int SquareCentreY(const TSettingsRecord& s, int rank);
int FileAtX(const TSettingsRecord& s, int x);
int RankAtY(const TSettingsRecord& s, int y);
SquarePair SquareAtPoint(const TSettingsRecord& s, int x, int y);
// The square under the centre of a rectangle (a control's bounds).
SquarePair SquareOfRect(const TSettingsRecord& s, const QRect& bounds);
bool IsBoardSquare(SquarePair square);

// The square size that follows the window: the room left for the 8×8 area, then the mean of
// both directions in a normal window or the smaller one in a maximised window, in steps of 4.
int ScaledSquareSize(const TSettingsRecord& s, const TFrameSizes& f, QSize client, bool maximised);

// The square size that takes a window's excess over the room it has away (the excess in
// pixels, zero or less where it fits): eight squares make the board's width, and about ten
// its height with the taken tray under it. A multiple of 4, not below 20; the size as it was
// when nothing is in excess or it cannot shrink.
int SquareSizeWithin(int squareSize, QSize excess);

// Where a window's frame goes to lie inside an area, moved the least way; a frame larger than
// the area keeps to the area's top or left edge.
QPoint PlaceInside(const QRect& frame, const QRect& area);

// How the rank and file labels look for an edge size.
struct TLabelStyle {
    bool Visible = false;
    int Height = 0;
    bool PanelFont = true; // else "Arial" at PointSize
    int PointSize = 0;
};
TLabelStyle LabelStyle(const TSettingsRecord& s);

// Where a label goes after a layout, from the grid cell it stood in and which side of the
// board it borders. column/row: the label's column or row in the old grid.
QPoint FileLabelPosition(const TSettingsRecord& s, int column, bool below, QSize label);
QPoint RankLabelPosition(const TSettingsRecord& s, int row, bool right, QSize label);

// The bevels, the freeze panel and the player-name labels.
QRect BoardBevelInnerRect(const TSettingsRecord& s);
QRect BoardBevelOuterRect(const TSettingsRecord& s);
QRect TakenBevelRect(const TSettingsRecord& s);
QRect FreezePanelRect(const TSettingsRecord& s);
QRect BackgroundRect(const TSettingsRecord& s);
// Top of the player-name label of a colour.
int PlayerLabelTop(const TSettingsRecord& s, int colour, int labelHeight);

// The status panel of a window (empty when hidden) and the clock band inside it.
QRect StatusPanelRect(const TSettingsRecord& s, const TFrameSizes& f, bool maximised,
                      int boardPanelWidth);
int ClocksHeight(const TSettingsRecord& s, const TFrameSizes& f);

// Mirroring a control within the board area (rotation).
QRect MirroredRect(const TSettingsRecord& s, const QRect& bounds);

// The move cursor's keyboard step: the new offset within the board for a step of -1 or +1
// squares, wrapping at the edges.
int WrappedCursorOffset(int offset, int step, int squareSize);

// Piece sizes from a sheet of 6 × 2 frames.
struct TPieceSizes {
    int FrameWidth = 0, FrameHeight = 0;
    int Width = 0, Height = 0;
    int OffsetX = 0, OffsetY = 0;
};
TPieceSizes PieceSizesForSheet(QSize sheet, int squareSize, bool scalePieces);
// Writes the sizes into the run-time fields of the settings.
void StorePieceSizes(TSettingsRecord& s, const TPieceSizes& sizes);
int TakenSpacing(const TSettingsRecord& s);
// The row of a colour in the tray.
int TakenRowTop(const TSettingsRecord& s, int colour);

// The animation: how many steps a move takes and the pause before step f of n.
int AnimationSteps(int moveSpeed, int gameMode, bool visible);
int AnimationPause(int step, int steps);
// The point of step f of n between two positions.
QPoint AnimationPoint(QPoint start, QPoint end, int step, int steps);

// The marker arrow from the centre of one square to the centre of another: the control's
// bounds and the arrow's start and stop inside it.
struct TMarkerGeometry {
    QRect Bounds;
    QPoint Start, Stop;
    int ArrowHead = 0;
    int PenWidth = 0;
};
TMarkerGeometry MarkerGeometry(const TSettingsRecord& s, SquarePair from, SquarePair to);
// The arrow head and pen width for a square size.
int MarkerArrowHead(int squareSize);
int MarkerPenWidth(int squareSize);

} // namespace velmor
