// The board geometry as plain functions: square size from the window, labels, bevels, the
// square mapping both ways up, piece sizes, the animation and the marker arrow.
#include "board/geometry.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

// The baseline for the tests that need settings: squares of 40 and an edge of 16 with no panels,
// so the board area is 8 * 40 + 2 * 16 = 352 both ways and the squares start at (16, 16). Many
// literals below follow from these two numbers. ResetSettings has to run first, or it would
// overwrite the values set here.
TSettingsRecord Plain() {
    TSettingsRecord s;
    ResetSettings(s);
    s.SquareSize = 40;
    s.EdgeSize = 16;
    s.ShowPlayers = false;
    s.ShowStatus = false;
    s.ShowButtons = 0;
    s.ShowTaken = false;
    return s;
}

TEST(BoardGeometry, SquareSizeFollowsTheWindowRoom) {
    TSettingsRecord s = Plain();
    TFrameSizes f;
    // Room of 400 × 300 for the squares.
    QSize client(400 + 2 * 16, 300 + 2 * 16);
    EXPECT_EQ(ScaledSquareSize(s, f, client, false), 40);
    // Height is the limit here: 300 / 8 is 37.5, against 400 / 8 = 50 across. The 36 given with
    // true takes 288 and fits, while the 40 given with false would need 320.
    EXPECT_EQ(ScaledSquareSize(s, f, client, true), 36);
    // The status panel, tool bar and tray take their share first.
    s.ShowStatus = true;
    s.ShowNarration = false;
    s.ShowButtons = 2;
    s.ShowTaken = true;
    s.PieceHeight = 30;
    // The window grows by exactly what the panels take, so the room left is again 400 × 300 and
    // both answers must stay the same. The settings are filled in before this because StatusWidth
    // and TakenTrayHeight read them.
    QSize withPanels(client.width() + StatusWidth(s, f),
                     client.height() + TakenTrayHeight(s) + f.Button.height());
    EXPECT_EQ(ScaledSquareSize(s, f, withPanels, false), 40);
    EXPECT_EQ(ScaledSquareSize(s, f, withPanels, true), 36);
}

TEST(BoardGeometry, AWindowTooLargeForTheScreenGetsSmallerSquares) {
    const struct {
        int size;
        QSize excess;
        int expected;
    } cases[] = {
        {88, {0, 0}, 88},     {88, {-50, -10}, 88},  // it fits
        {88, {8, 0}, 84},     {88, {9, 0}, 84},      // a width of 9 takes two pixels a square
        {132, {0, 245}, 104}, {132, {300, 245}, 92}, // the larger need counts
        {40, {0, 1000}, 20},  {20, {100, 100}, 20},  // never below 20
    };
    // An excess of zero or less leaves the size alone. Across, the excess is shared by eight files
    // and rounded up: 9 takes 2 off 88, and 86 drops to the multiple of four below, 84. A height
    // of 245 too much gives 104, which is 28 less; eight ranks free just 224 of that, so height is
    // not shared out as width is. With 300 across as well, 38 comes off 132 and 94 drops to 92.
    for (const auto& c : cases)
        EXPECT_EQ(SquareSizeWithin(c.size, c.excess), c.expected)
            << c.size << " " << c.excess.width() << "x" << c.excess.height();
}

TEST(BoardGeometry, AWindowIsPlacedOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const struct {
        QRect frame;
        QPoint expected;
    } cases[] = {
        {{100, 50, 800, 600}, {100, 50}},       // on the screen already
        {{-585, -300, 842, 551}, {0, 0}},       // off to the left and above
        {{30000, 20000, 842, 551}, {438, 473}}, // far off to the right and below
        {{900, -20, 842, 551}, {438, 0}},
        {{-10, 700, 1400, 1100}, {0, 0}}, // larger than the screen: its top left
    };
    // The furthest left edge that fits is 1280 - 842 = 438 and the lowest top is 1024 - 551 = 473.
    // For the frame wider than the screen that limit is 1280 - 1400 = -120, so the left and top
    // limits must win over the right and bottom ones.
    for (const auto& c : cases)
        EXPECT_EQ(PlaceInside(c.frame, screen), c.expected) << c.frame.x() << "," << c.frame.y();
    // A screen whose area starts elsewhere, as beside another screen or under a panel.
    EXPECT_EQ(PlaceInside({0, 0, 400, 300}, {1280, 30, 1920, 1170}), QPoint(1280, 30));
}

TEST(BoardGeometry, LayoutQuantities) {
    TSettingsRecord s = Plain();
    TFrameSizes f;
    f.TurnIndicator = QSize(60, 30);
    f.Button = QSize(25, 22);
    s.ShowPlayers = true;
    s.ShowTaken = true;
    s.PieceHeight = 32;
    s.ShowStatus = true;
    s.ShowNarration = true;
    s.ShowButtons = 1;
    // ShowPlayers adds a strip of 16 above and below the squares: the top moves from 16 to 32 and
    // the height from 352 to 384, while the width stays at 352.
    EXPECT_EQ(BoardTop(s), 32);
    EXPECT_EQ(BoardAreaWidth(s), 352);
    EXPECT_EQ(BoardAreaHeight(s), 384);
    EXPECT_EQ(TakenTrayHeight(s), 76);
    EXPECT_EQ(StatusWidth(s, f), 144);
    // With ShowButtons at 1 the buttons cost 25 of width and no height; at 2, at the end of this
    // test, they add their height of 22.
    EXPECT_EQ(FormClientWidth(s, f), 25 + 352 + 144);
    EXPECT_EQ(FormClientHeight(s, f), 384 + 76);
    s.ShowNarration = false;
    EXPECT_EQ(StatusWidth(s, f), 76);
    EXPECT_EQ(StatusPanelRect(s, f, false, 0), QRect(352, 0, 76, 384));
    s.ShowNarration = true;
    // With true the panel runs on to the width passed in, 600 - 352 = 248, instead of the 144 from
    // StatusWidth. Its left edge ignores the button column, so x counts from the board.
    EXPECT_EQ(StatusPanelRect(s, f, true, 600), QRect(352, 0, 248, 384));
    s.ShowButtons = 2;
    EXPECT_EQ(FormClientHeight(s, f), 22 + 384 + 76);
}

TEST(BoardGeometry, LabelsByEdgeSize) {
    struct Case {
        int Edge;
        bool Visible;
        int Height;
        bool PanelFont;
        int Points;
    } cases[] = {{6, false, 6, false, 4}, {10, true, 10, false, 6}, {16, true, 14, true, 0}};
    for (const Case& c : cases) {
        TSettingsRecord s = Plain();
        s.EdgeSize = c.Edge;
        TLabelStyle style = LabelStyle(s);
        EXPECT_EQ(style.Visible, c.Visible) << c.Edge;
        EXPECT_EQ(style.Height, c.Height) << c.Edge;
        EXPECT_EQ(style.PanelFont, c.PanelFont) << c.Edge;
        // PointSize matters where the label does not use the panel's font, so the 0 in the last
        // row is not compared.
        if (!c.PanelFont) {
            EXPECT_EQ(style.PointSize, c.Points) << c.Edge;
        }
    }
    TSettingsRecord s = Plain();
    s.ShowLabels = false;
    EXPECT_FALSE(LabelStyle(s).Visible);
}

TEST(BoardGeometry, InnerBevelByEdgeSize) {
    TSettingsRecord s = Plain();
    // Edges of 0 and 2 give the whole board area. At 4 the rectangle lies 2 in from each side: 8 *
    // 40 + 2 * 4 = 328, less 4 is 324.
    for (int edge : {0, 2}) {
        s.EdgeSize = edge;
        EXPECT_EQ(BoardBevelInnerRect(s), QRect(0, 0, BoardAreaWidth(s), BoardAreaHeight(s)));
    }
    s.EdgeSize = 4;
    EXPECT_EQ(BoardBevelInnerRect(s), QRect(2, 2, 324, 324));
}

TEST(BoardGeometry, SquaresAndPointsBothWaysUp) {
    TSettingsRecord s = Plain();
    s.PieceOffsetX = 4;
    s.PieceOffsetY = 5;
    for (bool rotated : {false, true}) {
        s.BoardRotated = rotated;
        for (int file = 1; file <= 8; ++file)
            for (int rank = 1; rank <= 8; ++rank) {
                int x = SquareLeft(s, file), y = SquareTop(s, rank);
                EXPECT_EQ(SquareAtPoint(s, x, y), (SquarePair{uint8_t(file), uint8_t(rank)}));
                // Offset 39 is the last pixel of a square of 40, so together with the corner above
                // this catches a boundary that is one pixel out.
                EXPECT_EQ(SquareAtPoint(s, x + 39, y + 39),
                          (SquarePair{uint8_t(file), uint8_t(rank)}));
                EXPECT_EQ(PieceLeft(s, file), x + 4);
                EXPECT_EQ(PieceTop(s, rank), y + 5);
                // SquareCentreX counts from the left of the squares, whereas SquareLeft counts
                // from the left of the board area, hence the added BoardLeft.
                EXPECT_EQ(SquareCentreX(s, file) + BoardLeft(s), x + 20);
            }
    }
    s.BoardRotated = false;
    EXPECT_EQ(SquareAtPoint(s, 16, 16), (SquarePair{1, 8}));
    s.BoardRotated = true;
    EXPECT_EQ(SquareAtPoint(s, 16, 16), (SquarePair{8, 1}));
    // Off the squares: files and ranks outside 1..8, never a board square far away.
    s.BoardRotated = false;
    // 16 + 8 * 40 = 336 is the first pixel past the last square. The other coordinate, 100, is on
    // the squares, so one bad coordinate must be enough.
    EXPECT_FALSE(IsBoardSquare(SquareAtPoint(s, 16 + 8 * 40, 100)));
    EXPECT_FALSE(IsBoardSquare(SquareAtPoint(s, 100, 16 + 8 * 40)));
    EXPECT_FALSE(IsBoardSquare(SquareAtPoint(s, -100000, -100000)));
    EXPECT_FALSE(IsBoardSquare(SquareAtPoint(s, 100000, 100000)));
}

TEST(BoardGeometry, PieceSizesFromASheet) {
    // The sheet is cut into six columns and two rows, giving frames of 80 × 80. Scaling makes the
    // mean of width and height four fifths of the square, 32, and the offset centres the piece:
    // (40 - 32) / 2 = 4.
    TPieceSizes scaled = PieceSizesForSheet(QSize(480, 160), 40, true);
    EXPECT_EQ(scaled.FrameWidth, 80);
    EXPECT_EQ(scaled.FrameHeight, 80);
    EXPECT_EQ(scaled.Width, 32);
    EXPECT_EQ(scaled.Height, 32);
    EXPECT_EQ(scaled.OffsetX, 4);
    EXPECT_EQ(scaled.OffsetY, 4);
    // Unscaled pieces keep the frame size and are still centred, so a piece larger than its square
    // gets a negative offset: (40 - 80) / 2 = -20.
    TPieceSizes plain = PieceSizesForSheet(QSize(480, 160), 40, false);
    EXPECT_EQ(plain.Width, 80);
    EXPECT_EQ(plain.Height, 80);
    EXPECT_EQ(plain.OffsetX, -20);
    EXPECT_EQ(plain.OffsetY, -20);
    // A wide frame keeps its proportions.
    TPieceSizes wide = PieceSizesForSheet(QSize(600, 160), 40, true);
    EXPECT_EQ(wide.Width, 8 * 40 * 100 / (5 * 180));
    EXPECT_EQ(wide.Height, 8 * 40 * 80 / (5 * 180));
    // An empty sheet gives no sizes and no division by zero.
    EXPECT_EQ(PieceSizesForSheet(QSize(0, 0), 40, true).Width, 0);
}

TEST(BoardGeometry, EasedAnimation) {
    EXPECT_EQ(AnimationSteps(6, 6, true), 6);
    EXPECT_EQ(AnimationSteps(1, 6, true), 1);
    EXPECT_EQ(AnimationSteps(6, 1, true), 1); // quiet
    EXPECT_EQ(AnimationSteps(6, 3, true), 1); // set-up
    EXPECT_EQ(AnimationSteps(6, 6, false), 1);
    std::vector<int> pauses;
    for (int f = 1; f < 6; ++f) pauses.push_back(AnimationPause(f, 6));
    // Six steps have five pauses between them, shortest in the middle: 18 plus twice the square of
    // the distance from frame 3.
    EXPECT_EQ(pauses, (std::vector<int>{26, 20, 18, 20, 26}));
    // The points themselves are evenly spaced, step 2 of 6 being a third of the way, so the easing
    // comes from the pauses alone.
    EXPECT_EQ(AnimationPoint(QPoint(0, 100), QPoint(60, 40), 2, 6), QPoint(20, 80));
}

TEST(BoardGeometry, MarkerArrowBothWaysUp) {
    TSettingsRecord s = Plain();
    TMarkerGeometry g = MarkerGeometry(s, {5, 2}, {5, 4});
    EXPECT_EQ(g.ArrowHead, 5);
    // The centres of e2 and e4 are (196, 276) and (196, 196); the bounds add 10 on every side.
    // Start and Stop are relative to Bounds, not to the board.
    EXPECT_EQ(g.Bounds, QRect(186, 186, 20, 100));
    EXPECT_EQ(g.Start, QPoint(10, 90));
    EXPECT_EQ(g.Stop, QPoint(10, 10));
    s.BoardRotated = true;
    g = MarkerGeometry(s, {5, 2}, {5, 4});
    EXPECT_EQ(g.Bounds, QRect(146, 66, 20, 100));
    EXPECT_EQ(g.Start, QPoint(10, 10));
    EXPECT_EQ(g.Stop, QPoint(10, 90));
}

TEST(BoardGeometry, CursorWrapsAtTheEdges) {
    // Offsets run from 0 to 7 * 40 = 280, so a step beyond either end comes back at the other.
    EXPECT_EQ(WrappedCursorOffset(0, -1, 40), 280);
    EXPECT_EQ(WrappedCursorOffset(280, 1, 40), 0);
    EXPECT_EQ(WrappedCursorOffset(120, 1, 40), 160);
    EXPECT_EQ(WrappedCursorOffset(120, -1, 40), 80);
}

TEST(BoardGeometry, MirroringTwiceRestores) {
    TSettingsRecord s = Plain();
    QRect label(3, 100, 14, 14);
    QRect once = MirroredRect(s, label);
    // A half turn within the 352 area: the new left is 352 less the old left and the width, 335,
    // and the new top is likewise 238.
    EXPECT_EQ(once, QRect(352 - 3 - 14, 352 - 100 - 14, 14, 14));
    EXPECT_EQ(MirroredRect(s, once), label);
}

} // namespace
} // namespace velmor
