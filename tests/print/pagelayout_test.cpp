// The page layout quantities in printer pixels.
#include "print/pagelayout.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(PageLayout, QuantitiesFollowThePageAndTheLineHeight) {
    struct Case {
        int Width, Height, Line;
        int Margin, Gap, Column, Pitch, Columns, Top;
    };
    const Case cases[] = {
        // Columns are counted inside the narrow margin (W + H) / 40 = 140: three fit.
        {2400, 3200, 50, 233, 46, 600, 646, 3, 358},
        // A gap of a third of the narrow margin, rounded down at each step: 4166 / 40 = 104.
        {1748, 2418, 48, 173, 34, 576, 610, 2, 293},
        // A font too large for the page still gets its one column.
        {600, 800, 100, 58, 11, 1200, 1211, 1, 308},
    };
    for (const Case& c : cases) {
        const TPageLayout layout = ComputePageLayout(c.Width, c.Height, c.Line);
        EXPECT_EQ(layout.Margin, c.Margin) << c.Width;
        EXPECT_EQ(layout.Gap, c.Gap) << c.Width;
        EXPECT_EQ(layout.ColumnWidth, c.Column) << c.Width;
        EXPECT_EQ(layout.Pitch, c.Pitch) << c.Width;
        EXPECT_EQ(layout.Columns, c.Columns) << c.Width;
        EXPECT_EQ(layout.ColumnTop(), c.Top) << c.Width;
        EXPECT_EQ(layout.ColumnLeft(2), c.Margin + c.Pitch) << c.Width;
    }
}

} // namespace
} // namespace velmor
