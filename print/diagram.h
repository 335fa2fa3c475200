// The board diagram of a score sheet: the position reached, drawn in a frame either with the
// chess figure font and its character map or, where no such font is installed, with the
// program's own piece pictures at the same size and place.
#pragma once

#include "engine/types.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <string>

namespace velmor {

class TScoreSheet;
struct TSettingsRecord;

// One rank of the board in the figure font, files a to h: a piece by its map character
// (white 1-6, black 7-12), upper case on a dark square and lower case on a light one; empty
// squares by map positions 13 (light) and 14 (dark).
QString DiagramRankText(const TBoardArray& board, int rank, const std::string& map);

enum class TDiagramKind : uint8_t { None, Figures, Pictures };

// How a diagram can be drawn: with the figure font when it is installed, else with the piece
// pictures when a piece sheet is found, else not at all.
TDiagramKind AvailableDiagram(const TSettingsRecord& settings);

// The piece sheet of the PieceSet setting (set 0 when that one is missing), as the board
// view finds it; a null image when there is none.
QImage DiagramPieceSheet(const TSettingsRecord& settings);

// Draws the diagram below the last line and returns its frame in device pixels.
QRect PrintDiagram(TScoreSheet& sheet, const TBoardArray& board, const TSettingsRecord& settings,
                   TDiagramKind kind);

} // namespace velmor
