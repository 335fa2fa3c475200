// The line control: its arrowhead polygon and what it paints.
#include "widgets/arrowhead.h"
#include "widgets/line.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace velmor;

// Checks the arrowhead as bare geometry and then as TLine paints it. ArrowHeadPoints returns the
// tip, one barb, the notch and the other barb, or nothing when there is no head to draw. The barbs
// lie four sizes back from the tip and one size to either side, the notch two sizes back. The
// painting test moves the default line onto the first case's end points, so that case's polygon
// tells which pixels must be red.
TEST(ArrowHead, PointsOfTheHead) {
    struct Case {
        QPoint start, stop;
        int size;
        std::array<QPoint, 4> points;
    };
    // In the slanted case the direction is (0.6, 0.8): 20 back from (30, 40) is (18, 24), and 5
    // sideways is (4, -3), giving (22, 21) and (14, 27).
    const Case cases[] = {
        {{5, 20}, {45, 20}, 8, {QPoint(45, 20), QPoint(13, 12), QPoint(29, 20), QPoint(13, 28)}},
        {{10, 90}, {10, 10}, 5, {QPoint(10, 10), QPoint(5, 30), QPoint(10, 20), QPoint(15, 30)}},
        {{0, 0}, {30, 40}, 5, {QPoint(30, 40), QPoint(22, 21), QPoint(24, 32), QPoint(14, 27)}},
    };
    for (const Case& c : cases) {
        auto points = ArrowHeadPoints(c.start, c.stop, c.size);
        ASSERT_TRUE(points.has_value());
        EXPECT_EQ(*points, c.points);
    }
}

TEST(ArrowHead, NoHeadWithoutLengthOrSize) {
    // Equal end points give no direction to point the head in.
    EXPECT_FALSE(ArrowHeadPoints({20, 20}, {20, 20}, 8).has_value());
    EXPECT_FALSE(ArrowHeadPoints({5, 20}, {45, 20}, 0).has_value());
    EXPECT_FALSE(ArrowHeadPoints({5, 20}, {45, 20}, -3).has_value());
}

TEST(Line, NewLineAndPaintedArrow) {
    TLine line;
    EXPECT_EQ(line.size(), QSize(50, 50));
    EXPECT_EQ(QPoint(line.StartX(), line.StartY()), QPoint(5, 5));
    EXPECT_EQ(QPoint(line.StopX(), line.StopY()), QPoint(45, 45));
    EXPECT_EQ(line.ArrowHead(), 8);

    line.SetPen(QPen(Qt::red, 3));
    line.SetBrush(QBrush(Qt::red));
    line.SetStartY(20);
    line.SetStopY(20);
    QImage image = line.grab().toImage();
    // The mask drops the alpha byte, so just the colour is compared.
    auto red = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000u; };
    EXPECT_TRUE(red(8, 20));  // the line
    EXPECT_TRUE(red(35, 19)); // inside the head, above the line
    // At x = 20 the lower barb spans y 24.5 to 26.25, clear of the pen's three pixel line.
    EXPECT_TRUE(red(20, 25)); // inside the head, below the line
    EXPECT_FALSE(red(10, 14));
    EXPECT_FALSE(red(40, 30));
}
