// The diagram of the position shown: worked out by the rules from the start position, drawn
// with a figure font's map characters or with the piece pictures, or left out.
#include "print/currentboard.h"
#include "print/diagram.h"
#include "settings/widgets/installedfonts.h"
#include "tests/print/printfixture.h"

#include <algorithm>
#include <cmath>

namespace velmor {
namespace {

using namespace velmor::testing;

class Diagram : public PrintTest {
protected:
    // The text of the diagram's rows, top to bottom: the words whose tops lie within a point
    // of each other make a row, left to right, run together.
    std::vector<std::string> DiagramRows(const QRect& frame) const {
        std::vector<const PdfWord*> inside;
        for (const PdfWord& word : Words)
            if (word.YMin > Points(frame.top()) && word.YMin < Points(frame.bottom()))
                inside.push_back(&word);
        std::stable_sort(inside.begin(), inside.end(), [](const PdfWord* a, const PdfWord* b) {
            return std::abs(a->YMin - b->YMin) > 1 ? a->YMin < b->YMin : a->XMin < b->XMin;
        });
        std::vector<std::string> rows;
        double rowTop = -100;
        for (const PdfWord* word : inside) {
            if (std::abs(word->YMin - rowTop) > 1) {
                rows.emplace_back();
                rowTop = word->YMin;
            }
            rows.back() += word->Text;
        }
        return rows;
    }
};

// 1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O d5 5. exd5 and a rook move through its own pawn: the
// replay stops at the move the rules refuse.
// A pawn capture names its file, as the recorded moves say once their ambiguity is known.
TMoveInfo WithFile(TMoveInfo move) {
    move.Ambiguity = AmbiguityFile;
    return move;
}

const std::vector<TMoveInfo> Italian = {Mv(Pawn, "e2", "e4"),
                                        Mv(Pawn, "e7", "e5"),
                                        Mv(Knight, "g1", "f3"),
                                        Mv(Knight, "b8", "c6"),
                                        Mv(Bishop, "f1", "c4"),
                                        Mv(Bishop, "f8", "c5"),
                                        Mv(King, "e1", "g1", 0, SpecialCastling),
                                        Mv(Pawn, "d7", "d5"),
                                        WithFile(Mv(Pawn, "e4", "d5", Pawn)),
                                        Mv(Rook, "a8", "a5")};

TEST_F(Diagram, ThePositionShownIsTheStartWithTheMovesUpToTheCurrentPly) {
    struct Case {
        int CurrentPly;
        const char* Placement;
    };
    const Case cases[] = {
        {-1, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"},
        {3, "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R"},
        {6, "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1"},
        {9, "r1bqk1nr/ppp2ppp/2n5/2bPp3/2B5/5N2/PPPP1PPP/RNBQ1RK1"},
    };
    for (const Case& c : cases) {
        Game(Italian, c.CurrentPly);
        const TBoardArray board = BoardAtCurrentPly(Record, Printed.StartBoard, Printed.StartInfo);
        EXPECT_EQ(BoardForsyth(board), c.Placement) << c.CurrentPly;
    }
}

TEST_F(Diagram, AnInstalledFigureFontDrawsEachRankFromItsMap) {
    // A text font standing in for a figure font: its map characters come out as text.
    SettingsRecord.FigureFont = "DejaVu Sans";
    SettingsRecord.FontChars = ReadFontChars("DejaVu Sans");
    Game(Italian, 3);
    const TPrintOutcome outcome = Print();
    ASSERT_TRUE(outcome.Printed);
    ASSERT_EQ(outcome.DiagramPage, 1);
    // Pieces: white k q r b h p, black l w t n j o; upper case on dark squares; empty light
    // squares "=", dark ones "+".
    const char* ranks[] = {"t+nWlNjT", "OoOo+oOo", "=+j+=+=+", "+=+=O=+=",
                           "=+=+p+=+", "+=+=+h+=", "pPpP=PpP", "RhBqKb+r"};
    EXPECT_EQ(DiagramRows(outcome.DiagramFrame),
              std::vector<std::string>(std::begin(ranks), std::end(ranks)));
    EXPECT_EQ(DiagramRankText(BoardAtCurrentPly(Record, Printed.StartBoard, Printed.StartInfo), 8,
                              SettingsRecord.FontChars)
                  .toStdString(),
              ranks[0]);
}

TEST_F(Diagram, AFontThatCarriesTheFiguresSetsEachInItsSquare) {
    SettingsRecord.FigureFont = "FreeSerif";
    SettingsRecord.FontChars = FigureFontChars("FreeSerif");
    Game(Italian, 3);
    const TPrintOutcome outcome = Print();
    ASSERT_TRUE(outcome.Printed);
    const QRect frame = outcome.DiagramFrame;
    // The figures themselves, a blank for an empty light square and a dot for a dark one.
    EXPECT_EQ(DiagramRows(frame)[0], "\u265C\u00B7\u265D\u265B\u265A\u265D\u265E\u265C");
    // Blanks and dots are narrower than the figures, yet every character stands centred in
    // its square.
    const double square = Points(frame.width() - 4) / 8;
    for (const PdfWord& word : Words) {
        if (word.YMin < Points(frame.top()) || word.YMin > Points(frame.bottom())) continue;
        const double left = (word.XMin + word.XMax) / 2 - Points(frame.left() + 2);
        const double glyph = (word.XMax - word.XMin) / QString::fromStdString(word.Text).size();
        for (int i = 0; i < QString::fromStdString(word.Text).size(); ++i) {
            const double centre = left - (word.XMax - word.XMin) / 2 + (i + 0.5) * glyph;
            const double offset = std::fmod(centre, square) - square / 2;
            EXPECT_LT(std::abs(offset), square / 4) << word.Text << " at " << centre;
        }
    }
}

TEST_F(Diagram, PiecePicturesStandInWhenNoFigureFontIsInstalled) {
    ASSERT_EQ(SettingsRecord.FigureFont, "Chess");
    ASSERT_EQ(AvailableDiagram(SettingsRecord), TDiagramKind::Pictures);
    Game(Italian, 3);
    const TPrintOutcome outcome = Print();
    ASSERT_TRUE(outcome.Printed);
    ASSERT_EQ(outcome.DiagramPage, 1);
    const QRect frame = outcome.DiagramFrame;
    // The diagram is as wide as a figure font's would be and lies in the column.
    const TPageLayout layout = Layout();
    EXPECT_EQ(frame.left(), layout.Margin);
    EXPECT_LT(frame.width(), layout.ColumnWidth);
    EXPECT_GT(frame.width(), layout.ColumnWidth / 2);

    const int dpi = 100;
    const QImage page = RenderPdfPage(Pdf, 1, dpi);
    ASSERT_FALSE(page.isNull());
    const double scale = double(dpi) / Dpi;
    const double square = (frame.width() - 4) / 8.0;
    // A square's pixels, a little inside its edges, by file and rank.
    auto squarePixels = [&](int file, int rank) {
        std::vector<QRgb> pixels;
        const double left = frame.left() + 2 + (file - 1) * square;
        const double top = frame.top() + 2 + (8 - rank) * square;
        for (double y = top + square * 0.15; y < top + square * 0.85; y += 1 / scale)
            for (double x = left + square * 0.15; x < left + square * 0.85; x += 1 / scale)
                pixels.push_back(page.pixel(int(x * scale), int(y * scale)));
        return pixels;
    };
    auto all = [](const std::vector<QRgb>& pixels, auto test) {
        return std::all_of(pixels.begin(), pixels.end(), test);
    };
    auto any = [](const std::vector<QRgb>& pixels, auto test) {
        return std::any_of(pixels.begin(), pixels.end(), test);
    };
    auto white = [](QRgb p) { return qGray(p) > 245; };
    auto grey = [](QRgb p) { return std::abs(qGray(p) - 176) < 12; };
    auto black = [](QRgb p) { return qGray(p) < 60; };
    // Empty squares: d4 dark, d3 light.
    EXPECT_TRUE(all(squarePixels(4, 4), grey));
    EXPECT_TRUE(all(squarePixels(4, 3), white));
    // Pieces on light and dark squares: the white pawn on e4, the black knight on c6, the
    // black king on e8, the white king on e1, the black queen on d8.
    for (auto [file, rank] : {std::pair{5, 4}, {3, 6}, {5, 8}, {5, 1}, {4, 8}}) {
        const auto pixels = squarePixels(file, rank);
        EXPECT_TRUE(any(pixels, black)) << file << rank;
        EXPECT_FALSE(all(pixels, white)) << file << rank;
    }
    // The black knight has more dark pixels than the white pawn.
    auto darkCount = [&](int file, int rank) {
        const auto pixels = squarePixels(file, rank);
        return std::count_if(pixels.begin(), pixels.end(), [](QRgb p) { return qGray(p) < 100; });
    };
    EXPECT_GT(darkCount(3, 6), darkCount(5, 4));
    // The frame: dark on its edges, white just outside.
    const int midY = int((frame.top() + frame.height() / 2) * scale);
    auto darkNear = [&](int x) {
        for (int dx = -1; dx <= 1; ++dx)
            if (qGray(page.pixel(x + dx, midY)) < 128) return true;
        return false;
    };
    EXPECT_TRUE(darkNear(int(frame.left() * scale)));
    EXPECT_TRUE(darkNear(int(frame.right() * scale)));
    EXPECT_TRUE(white(page.pixel(int((frame.right() + 12) * scale), midY)));
}

TEST_F(Diagram, WithoutFigureFontOrPicturesThereIsNoDiagram) {
    Folder.Write("English.lng", "[Messages]\n2301=Event\n");
    UseProgramFolder(Folder.Path);
    ASSERT_EQ(AvailableDiagram(SettingsRecord), TDiagramKind::None);
    Game(Italian, 3);
    const TPrintOutcome outcome = Print();
    ASSERT_TRUE(outcome.Printed);
    EXPECT_EQ(outcome.DiagramPage, 0);
    const PdfWord* first = FindWord(Words, "1.");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(LineFrom(Words, *first, Points(Layout().ColumnWidth))
                  .rfind("1. e4 e5 2. Nf3 Nc6 3. Bc4", 0),
              0u);
}

TEST_F(Diagram, SelectionPrintsTheMovesUpToThePositionShownAndTheDiagramOnly) {
    for (bool selection : {true, false}) {
        Game(Italian, 3);
        const TPrintOutcome outcome = Print({selection, 1});
        ASSERT_TRUE(outcome.Printed);
        ASSERT_EQ(outcome.DiagramPage, 1) << selection;
        const PdfWord* shown = FindWord(Words, "Nc6");
        ASSERT_NE(shown, nullptr);
        EXPECT_LT(shown->YMax, Points(outcome.DiagramFrame.top()));
        const PdfWord* later = FindWord(Words, "Bc4");
        EXPECT_EQ(later != nullptr, !selection);
        EXPECT_EQ(FindWord(Words, "O-O") != nullptr, !selection);
        if (later != nullptr) {
            EXPECT_GT(later->YMin, Points(outcome.DiagramFrame.bottom()));
            // The moves after the diagram go on with White's third move.
            std::string after;
            for (const std::string& line :
                 LinesOf(Words, 1, Points(outcome.DiagramFrame.bottom()), 1000))
                after += (after.empty() ? "" : " ") + line;
            EXPECT_EQ(after, "3. Bc4 Bc5 4. O-O d5 5. exd5 Ra5");
        }
    }
}

} // namespace
} // namespace velmor
