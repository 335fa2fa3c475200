// The page layout of a score sheet.
#include "print/pagelayout.h"

#include <algorithm>

namespace velmor {

TPageLayout ComputePageLayout(int width, int height, int lineHeight) {
    TPageLayout layout;
    layout.Width = width;
    layout.Height = height;
    const int countMargin = (width + height) / 40;
    layout.Margin = (width + height) / 24;
    layout.Gap = countMargin / 3;
    // At least one pixel, so that the pitch used as a divisor below does not become zero.
    layout.LineHeight = std::max(1, lineHeight);
    layout.ColumnWidth = 12 * layout.LineHeight;
    layout.Pitch = layout.ColumnWidth + layout.Gap;
    // The last column needs no gap after it, so one gap is added to the width. For 4800 by 6800
    // pixels and lines of 80, (4800 - 580 + 96) / 1056 gives 4 columns.
    layout.Columns = std::max(1, (width - 2 * countMargin + layout.Gap) / layout.Pitch);
    return layout;
}

} // namespace velmor
