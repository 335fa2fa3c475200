// The evaluation graph on the score sheet: drawn below the moves of a game with evaluations,
// with the window's drawing, and left out of a game without them.
#include "printfixture.h"

namespace velmor::testing {
namespace {

using EvalGraphPrint = PrintTest;

TEST_F(EvalGraphPrint, AGameWithEvaluationsGetsTheGraphBelowItsMoves) {
    Game(KnightDance(4));
    const char* comments[] = {"[%eval 3]", "[%eval 3]", "[%eval -3]", "[%eval #-2]"};
    for (size_t i = 0; i < 4; ++i) Record.GameEntries[i].Comment = comments[i];
    const TPrintOutcome outcome = Print();
    ASSERT_TRUE(outcome.Printed);
    ASSERT_EQ(outcome.GraphPage, outcome.Pages);
    const QRect frame = outcome.GraphFrame;
    const TPageLayout layout = Layout();
    EXPECT_EQ(frame.left(), layout.Margin);
    EXPECT_EQ(frame.width(), layout.ColumnWidth);
    for (const PdfWord& word : Words) {
        if (word.Page == outcome.GraphPage) {
            EXPECT_LT(word.YMax, Points(frame.top())) << word.Text;
        }
    }

    const int dpi = 100;
    const QImage page = RenderPdfPage(Pdf, outcome.GraphPage, dpi);
    ASSERT_FALSE(page.isNull());
    const double scale = double(dpi) / Dpi;
    // A pixel at a fraction of the graph's width and height.
    auto gray = [&](double across, double down) {
        return qGray(page.pixel(int((frame.left() + across * frame.width()) * scale),
                                int((frame.top() + down * frame.height()) * scale)));
    };
    EXPECT_GT(gray(0.375, 0.4), 150) << "White's advantage, light";
    EXPECT_LT(gray(0.375, 0.4), 240);
    EXPECT_GT(gray(0.375, 0.6), 245) << "nothing below zero while White is ahead";
    EXPECT_LT(gray(0.875, 0.6), 100) << "Black's advantage, dark";
    EXPECT_GT(gray(0.875, 0.4), 245);
}

TEST_F(EvalGraphPrint, AGameWithoutEvaluationsHasNoGraph) {
    Game(KnightDance(4));
    const TPrintOutcome outcome = Print();
    ASSERT_TRUE(outcome.Printed);
    EXPECT_EQ(outcome.GraphPage, 0);
}

} // namespace
} // namespace velmor::testing
