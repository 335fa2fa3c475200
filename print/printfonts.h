// The fonts of a score sheet: the print font (with or without fixed pitch) and the figure
// font of the diagram, sized so that the diagram fits its column.
#pragma once

#include <QFont>
#include <QString>
#include <string>

class QPaintDevice;

namespace velmor {

struct TSettingsRecord;

// Font mode 0 (fixedPitch false) and font mode 1 (fixedPitch = PrintFixed): PrintFont at
// PrintSize points, bold and italic as set. A fixed pitch asked of a font that has none is
// given by the system's fixed-pitch family, since font matching here does not change family.
QFont PrintTextFont(const TSettingsRecord& settings, bool fixedPitch);

// Whether a font of that family is installed (the name compared without regard to case).
bool FontFamilyInstalled(const std::string& family);

// The figure font and the size of one diagram square in device pixels.
struct TFigureFont {
    QFont Font;
    int SquareSize = 0;
};

// Font mode 2: FigureFont at twice PrintSize points in normal style, one point smaller at a
// time while it is above 10 points and eight squares and the frame would not be narrower
// than the column. A square is as wide as the map's eighth character.
TFigureFont FitFigureFont(const TSettingsRecord& settings, const QPaintDevice& device,
                          int columnWidth);

// The square size the same rule gives to piece pictures standing in for a figure font: a
// figure is as wide as the font's size, as in the chess fonts.
int FitPictureSquare(const TSettingsRecord& settings, const QPaintDevice& device, int columnWidth);

// A character of the figure font's map by its 1-based position; a blank past its end.
QChar FontMapChar(const std::string& map, int position);

} // namespace velmor
