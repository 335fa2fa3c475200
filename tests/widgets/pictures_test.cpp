// The pictures drawn at build time: piece sheets in the board's layout on a clean blue,
// tileable textures, and the cursors with their hot spots.
#include "board/piecesets.h"
#include "widgets/cursorfile.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace velmor;

namespace {

// Loads the picture files from the directory fixed at compile time and measures their pixels.
// Examine does the work for the piece sheets: it cuts out one frame, counts and averages the
// pixels that are not pure blue, and finds those touching the blue, so the tests can compare
// pieces by size and outline. The texture test compares neighbouring columns and rows with the
// seam between copies. The cursor tests check that hot spots lie on a visible pixel and how the
// hot spot list is read.
QString PicturePath(const QString& name) {
    return QDir(QStringLiteral(VELMOR_PICTURES_DIR)).filePath(name);
}

// The alpha byte is masked off, and a single step in any channel already makes a pixel part of the
// piece.
bool IsBlue(QRgb p) {
    return (p & 0xFFFFFF) == 0x0000FFu;
}

struct FrameStats {
    int pieceCount = 0;
    double brightness = 0;     // mean over the piece pixels
    double edgeBrightness = 0; // mean over the piece pixels next to the blue
    bool borderBlue = true;
};

double Brightness(QRgb p) {
    return (qRed(p) + qGreen(p) + qBlue(p)) / 3.0;
}

// Works in two passes: the first counts piece pixels and collects the blue ones, the second
// spreads out from the blue to number the depth of each piece pixel. Depth 1 is the outline that
// edgeBrightness averages.
FrameStats Examine(const QImage& sheet, int column, int row, int size) {
    FrameStats stats;
    QImage frame = sheet.copy(column * size, row * size, size, size);
    // Steps from every pixel to the nearest blue one, walking inwards from the blue.
    std::vector<int> depth(size_t(size) * size, -1);
    std::vector<QPoint> ring;
    double sum = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            QRgb p = frame.pixel(x, y);
            if (IsBlue(p)) {
                depth[size_t(y) * size + x] = 0;
                ring.emplace_back(x, y);
                continue;
            }
            // A piece pixel on the frame's rim would touch the neighbouring frame or the edge of
            // the sheet.
            if (x == 0 || y == 0 || x == size - 1 || y == size - 1) stats.borderBlue = false;
            ++stats.pieceCount;
            sum += Brightness(p);
        }
    }
    // Breadth first: each round goes one step further from the blue, so the first depth a pixel
    // gets is its smallest.
    while (!ring.empty()) {
        std::vector<QPoint> next;
        for (QPoint p : ring)
            for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                QPoint q = p + d;
                if (q.x() < 0 || q.y() < 0 || q.x() >= size || q.y() >= size) continue;
                // A reference, so the assignment below also marks the pixel as visited; -1 means
                // not reached yet.
                int& dq = depth[size_t(q.y()) * size + q.x()];
                if (dq >= 0) continue;
                dq = depth[size_t(p.y()) * size + p.x()] + 1;
                next.push_back(q);
            }
        ring.swap(next);
    }
    // A frame without piece pixels has no mean; it goes back with both brightnesses at 0.
    if (stats.pieceCount == 0) return stats;
    stats.brightness = sum / stats.pieceCount;
    double edgeSum = 0;
    int edgeCount = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (depth[size_t(y) * size + x] == 1) {
                // Side neighbours alone count as touching, since the spread never steps
                // diagonally.
                edgeSum += Brightness(frame.pixel(x, y));
                ++edgeCount;
            }
    stats.edgeBrightness = edgeSum / edgeCount;
    return stats;
}

} // namespace

TEST(PieceSheets, LayoutSizesAndCleanBlue) {
    for (size_t number = 0; number < PieceSets.size(); ++number) {
        const PieceSetInfo& set = PieceSets[number];
        SCOPED_TRACE(set.Name);
        // The position in PieceSets is the number in the file name, so reordering the array means
        // renumbering the files.
        QImage sheet(PicturePath(QStringLiteral("pieces%1.bmp").arg(number)));
        ASSERT_FALSE(sheet.isNull());
        int size = set.FrameSize;
        ASSERT_EQ(sheet.size(), QSize(6 * size, 2 * size));

        // Every pixel is pure blue or wholly piece: nothing half way towards blue.
        int blends = 0;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x) {
                QRgb p = sheet.pixel(x, y);
                // Catches blue mixed into the outline: half black, half blue is (0, 0, 128) and
                // exceeds by 128, half white, half blue is (128, 128, 255) and exceeds by 127,
                // while a grey exceeds by 0.
                if (!IsBlue(p) && qBlue(p) - std::max(qRed(p), qGreen(p)) >= 100) ++blends;
            }
        EXPECT_EQ(blends, 0);

        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 6; ++column) {
                SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
                FrameStats f = Examine(sheet, column, row, size);
                EXPECT_TRUE(f.borderBlue);
                // A tenth of the frame's area, so for a frame of 60 the piece must cover more than
                // 360 pixels.
                EXPECT_GT(f.pieceCount, size * size / 10);
            }
            // Pawn at the left, king at the right (on tokens both fill the same disc).
            if (set.Look != PieceLook::TokenFlat && set.Look != PieceLook::TokenShaded) {
                EXPECT_LT(Examine(sheet, 0, row, size).pieceCount,
                          Examine(sheet, 5, row, size).pieceCount);
            }
        }
        // White pieces above with a dark outline, black pieces below with a light rim.
        for (int column = 0; column < 6; ++column)
            EXPECT_GT(Examine(sheet, column, 1, size).edgeBrightness,
                      Examine(sheet, column, 0, size).edgeBrightness + 60)
                << "column " << column;
    }
}

TEST(PieceSheets, StandardSetsGrowInSize) {
    const char* names[] = {"Std Small", "Std Medium", "Std Large", "Std Xtra large"};
    int previous = 0;
    for (const char* name : names) {
        auto set = std::find_if(PieceSets.begin(), PieceSets.end(),
                                [&](const PieceSetInfo& s) { return std::string(s.Name) == name; });
        // Must stop the test here, because the iterator is next turned into a file number.
        ASSERT_NE(set, PieceSets.end());
        QImage sheet(PicturePath(QStringLiteral("pieces%1.bmp").arg(set - PieceSets.begin())));
        // The sheet has two rows, so half its height is the frame size; each set must be strictly
        // larger than the one before.
        EXPECT_GT(sheet.height() / 2, previous) << name;
        previous = sheet.height() / 2;
    }
}

TEST(Textures, FiveTexturesThatTile) {
    // Mean difference between two columns (or rows) of an image.
    auto difference = [](const QImage& image, int a, int b, bool columns) {
        // The flag swaps the roles of x and y, so one function measures both columns and rows.
        int n = columns ? image.height() : image.width();
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            QRgb p = columns ? image.pixel(a, i) : image.pixel(i, a);
            QRgb q = columns ? image.pixel(b, i) : image.pixel(i, b);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
        return sum / n;
    };
    for (int number = 1; number <= 5; ++number) {
        SCOPED_TRACE(number);
        QImage texture(PicturePath(QStringLiteral("texture%1.bmp").arg(number)));
        ASSERT_FALSE(texture.isNull());
        ASSERT_GE(texture.width(), 64);
        ASSERT_GE(texture.height(), 64);
        for (bool columns : {true, false}) {
            int last = (columns ? texture.width() : texture.height()) - 1;
            // The texture sets its own standard: a coarse grain may have a coarse seam, a smooth
            // one may not.
            double roughest = 0;
            for (int i = 0; i < last; ++i)
                roughest = std::max(roughest, difference(texture, i, i + 1, columns));
            // The seam where copies meet is no rougher than the roughest step inside.
            EXPECT_LE(difference(texture, last, 0, columns), roughest + 4);
        }
    }
}

TEST(Cursors, PiecePicturesAndDragCursorWithHotSpots) {
    for (const char* name : {"cursor888.png", "cursor889.png", "drag.png"}) {
        SCOPED_TRACE(name);
        QString path = PicturePath(QString::fromUtf8(name));
        std::optional<QCursor> cursor = LoadCursorFile(path);
        ASSERT_TRUE(cursor.has_value());
        QPoint hot = cursor->hotSpot();
        QImage picture(path);
        // Asserted before the pixel is read, as a hot spot outside the picture has no pixel to
        // test.
        ASSERT_TRUE(QRect(QPoint(0, 0), picture.size()).contains(hot));
        EXPECT_GT(qAlpha(picture.pixel(hot)), 0);
    }
    EXPECT_FALSE(LoadCursorFile(PicturePath(QStringLiteral("missing.png"))).has_value());
}

TEST(Cursors, HotSpotList) {
    // The list holds a name and two numbers to a line. The blank line does no harm, DRAG.PNG is
    // found as drag.png, and a coordinate that is no number gives (-1, -1), the same answer as a
    // name not listed.
    const QString list = QStringLiteral("cursor888.png 3 4\n\nDRAG.PNG 7 8\nbad.png x 2\n");
    EXPECT_EQ(HotSpotFromList(list, QStringLiteral("cursor888.png")), QPoint(3, 4));
    EXPECT_EQ(HotSpotFromList(list, QStringLiteral("drag.png")), QPoint(7, 8));
    EXPECT_EQ(HotSpotFromList(list, QStringLiteral("bad.png")), QPoint(-1, -1));
    EXPECT_EQ(HotSpotFromList(list, QStringLiteral("other.png")), QPoint(-1, -1));
}
