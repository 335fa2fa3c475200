// The evaluation graph as it paints: White's advantage above the line through zero, Black's
// below, mates and large values at the ceiling, the ply shown marked; and where a click lands.
#include "widgets/evalgraph.h"

#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace velmor;

namespace {

enum class Shade { Ground, WhiteArea, BlackArea, Mark, Other };

Shade ShadeOf(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > 180 && g < 60 && b < 60) return Shade::Mark;
    if (r != g || g != b) return Shade::Other;
    if (r == 255) return Shade::Ground;
    if (r >= 150) return Shade::WhiteArea;
    if (r <= 100) return Shade::BlackArea;
    return Shade::Other;
}

// Black to move first, four plies: +2, +20 (clipped), -4, Black mates in three (clipped).
TEvaluationSeries KnownSeries() {
    TEvaluationSeries series;
    series.FirstPly = 1;
    series.Plies = {TEvaluation{2, 0}, TEvaluation{20, 0}, TEvaluation{-4, 0}, TEvaluation{0, -3}};
    return series;
}

} // namespace

TEST(EvalGraph, PaintsAKnownSeries) {
    TEvalGraph graph;
    graph.resize(232, 64);
    graph.SetSeries(KnownSeries(), 2);
    ASSERT_TRUE(graph.HasEvaluations());
    const QImage image = graph.grab().toImage();
    image.save(QString::fromStdString(testing::TempDir() + "evalgraph.png"));
    // Inside the frame x runs 1..229 over four plies (points 57.25 apart) and zero lies at
    // y 31.5 with 30.5 pixels to either ceiling.
    struct Case {
        int X, Y;
        Shade Expected;
        const char* What;
    };
    const Case cases[] = {
        {100, 20, Shade::WhiteArea, "between zero and White's rise"},
        {100, 4, Shade::Ground, "above the line towards +20"},
        {100, 45, Shade::Ground, "nothing below zero while White is ahead"},
        {125, 3, Shade::Ground, "+20 stops at the ceiling: the line falls from there"},
        {110, 5, Shade::WhiteArea, "just under the ceiling"},
        {200, 45, Shade::BlackArea, "Black's side below zero"},
        {200, 20, Shade::Ground, "nothing above zero while Black is ahead"},
        {227, 59, Shade::BlackArea, "the mate at the floor"},
        {115, 50, Shade::Mark, "the ply shown, after ply 2"},
        {115, 10, Shade::Mark, "the mark crosses the graph"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShadeOf(image.pixel(c.X, c.Y)), c.Expected)
            << c.What << " at " << c.X << "," << c.Y;
    // The line through zero runs across the ground where nothing is drawn.
    bool zeroLine = false;
    for (int y = 30; y <= 33; ++y) {
        const QRgb p = image.pixel(150, y);
        zeroLine |= qRed(p) == qGreen(p) && qRed(p) > 100 && qRed(p) < 150;
    }
    EXPECT_TRUE(zeroLine);
}

TEST(EvalGraph, AClickNamesTheNearestPly) {
    TEvalGraph graph;
    graph.resize(232, 64);
    graph.SetSeries(KnownSeries(), 4);
    std::vector<int> clicked;
    graph.OnPlyClick = [&](int ply) { clicked.push_back(ply); };
    for (int x : {1, 30, 60, 172, 231})
        QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(x, 30));
    QTest::mouseClick(&graph, Qt::RightButton, {}, QPoint(100, 30));
    EXPECT_EQ(clicked, (std::vector<int>{0, 1, 1, 3, 4})) << "0 is the start position";
    graph.SetSeries(TEvaluationSeries{}, -1);
    EXPECT_FALSE(graph.HasEvaluations());
}
