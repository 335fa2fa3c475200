// The page layout of a score sheet in printer pixels: margins, column width and pitch, the
// number of columns, worked out once per print job from the page and the line height.
#pragma once

namespace velmor {

struct TPageLayout {
    int Width = 0;  // W, the printable width
    int Height = 0; // H, the printable height
    int Margin = 0; // M, for all drawing
    int Gap = 0;    // G, between columns
    int LineHeight = 0;
    int ColumnWidth = 0; // C
    int Pitch = 0;       // P, from one column's left edge to the next one's
    int Columns = 1;     // N

    // The y of the first line of every column.
    int ColumnTop() const { return (5 * LineHeight) / 2 + Margin; }
    // The left edge of a column counted from 1.
    int ColumnLeft(int column) const { return (column - 1) * Pitch + Margin; }
};

// The layout of a page of width × height pixels whose print font is lineHeight pixels high.
// The columns are counted with a narrower margin than the one they are drawn with, so a page
// holds as many columns as fit between the narrow margins.
TPageLayout ComputePageLayout(int width, int height, int lineHeight);

} // namespace velmor
