// Score sheets printed to a PDF file and read back: the page header, the labelled fields,
// flowed moves across columns and pages, the fixed-pitch move table and comments.
#include "tests/print/printfixture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace velmor {
namespace {

using namespace velmor::testing;

class ScoreSheet : public PrintTest {};

const std::vector<TMoveInfo> RuyLopez = {Mv(Pawn, "e2", "e4"),   Mv(Pawn, "e7", "e5"),
                                         Mv(Knight, "g1", "f3"), Mv(Knight, "b8", "c6"),
                                         Mv(Bishop, "f1", "b5"), Mv(Pawn, "a7", "a6")};

TEST_F(ScoreSheet, HeaderCarriesTheJobTitleAndThePageNumberAtTheRightMargin) {
    Game(RuyLopez);
    ASSERT_TRUE(Print().Printed);
    const TPageLayout layout = Layout();
    const PdfWord* title = FindWord(Words, "club.pgn");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(LineFrom(Words, *FindWord(Words, "Velmor"), Points(layout.ColumnWidth)),
              "Velmor 32 club.pgn");
    EXPECT_NEAR(FindWord(Words, "Velmor")->XMin, Points(layout.Margin), 1.0);
    // The page number ends at the right margin, on the title's line.
    const PdfWord* number = FindWord(Words, "1");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->XMax, Points(layout.Width - layout.Margin), 1.0);
    EXPECT_NEAR(number->YMax, title->YMax, 1.0);
    EXPECT_EQ(Printer.docName().toStdString(), "Velmor 32 club.pgn");
    // The rule under the header runs from the margin to the page's edge.
    const QImage page = RenderPdfPage(Pdf, 1, 100);
    ASSERT_FALSE(page.isNull());
    const int ruleY = (layout.Margin + layout.LineHeight * 3 / 2) * 100 / Dpi;
    auto darkInRow = [&](int x) {
        for (int y = ruleY - 1; y <= ruleY + 1; ++y)
            if (qGray(page.pixel(x, y)) < 240) return true;
        return false;
    };
    EXPECT_TRUE(darkInRow(layout.Margin * 100 / Dpi + 2));
    EXPECT_TRUE(darkInRow(page.width() - 3));
    EXPECT_FALSE(darkInRow(layout.Margin * 100 / Dpi - 4));
}

TEST_F(ScoreSheet, FieldsWithTextArePrintedUnderTheirLabelsOnLinesOfTheirOwn) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> Fields;
        std::vector<std::string> Lines; // the field lines, in order
    };
    const Case cases[] = {
        {{{"Event", "Spring Open"},
          {"EventDate", "2026.03.01"},
          {"Site", "Leeds"},
          {"Round", "3"},
          {"Date", "2026.03.02"},
          {"Time", "14:00"},
          {"Opening", "Ruy Lopez"},
          {"ECO", "C60"},
          {"White", "Anna Smith"},
          {"WhiteTitle", "FM"},
          {"WhiteELO", "2310"},
          {"WhiteCountry", "ENG"},
          {"Black", "Ben Jones"},
          {"BlackTitle", "-"},
          {"BlackELO", "?"},
          {"BlackCountry", "??"},
          {"Annotator", ""}},
         {"Event: Spring Open", "Event Date: 2026.03.01", "Site: Leeds", "Round: 3",
          "Date: 2026.03.02", "Time: 14:00", "Opening: Ruy Lopez", "ECO: C60", "White: Anna Smith",
          "White Title: FM", "White ELO: 2310", "White Country: ENG", "Black: Ben Jones"}},
        // The defaults a game file writes for fields it does not know say nothing.
        {{{"Event", "?"}, {"Site", "?"}, {"Date", "????.??.??"}, {"Round", "-"}, {"White", " "}},
         {}},
    };
    for (const Case& c : cases) {
        TPrintGame& game = Game(RuyLopez);
        game.Fields = c.Fields;
        ASSERT_TRUE(Print().Printed);
        const TPageLayout layout = Layout();
        // The lines between the header and the moves.
        const PdfWord* first = FindWord(Words, "1.");
        ASSERT_NE(first, nullptr);
        const std::vector<std::string> lines =
            LinesOf(Words, 1, Points(layout.ColumnTop()) - 1, first->YMin - 1);
        EXPECT_EQ(lines, c.Lines);
        // The moves follow from the left margin, whatever was printed above them.
        EXPECT_NEAR(first->XMin, Points(layout.Margin), 0.5);
        EXPECT_EQ(LineFrom(Words, *first, Points(layout.ColumnWidth)),
                  "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6");
    }
}

TEST_F(ScoreSheet, FlowedMovesFillEachColumnToTheBottomThenTheNextColumnAndPage) {
    Game(KnightDance(900));
    const TPrintOutcome outcome = Print();
    ASSERT_TRUE(outcome.Printed);
    const TPageLayout layout = Layout();
    ASSERT_EQ(layout.Columns, 2);
    ASSERT_GE(outcome.Pages, 3);
    EXPECT_EQ(PdfPageCount(Pdf), outcome.Pages);

    // The words below the headers, by page, column and line.
    struct Placed {
        int Page, Column;
        double Y, X;
        std::string Text;
    };
    std::vector<Placed> moves;
    const double top = Points(layout.ColumnTop()) - 1;
    const double bottom = Points(layout.Height - layout.Margin) + 1;
    for (const PdfWord& word : Words) {
        if (word.YMin < top) continue;
        const int column = int((word.XMin - Points(layout.Margin) + 1) / Points(layout.Pitch)) + 1;
        ASSERT_LE(word.XMax, Points(layout.ColumnLeft(column) + layout.ColumnWidth) + 1)
            << word.Text;
        ASSERT_LE(word.YMax, bottom) << word.Text;
        moves.push_back({word.Page, column, std::round(word.YMin * 10) / 10, word.XMin, word.Text});
    }
    std::stable_sort(moves.begin(), moves.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.Page, a.Column, a.Y, a.X) < std::tie(b.Page, b.Column, b.Y, b.X);
    });
    // Read column by column, the words are the game in order.
    const char* names[] = {"Nf3", "Nf6", "Ng1", "Ng8"};
    std::vector<std::string> expected, read;
    for (int ply = 0; ply < 900; ++ply) {
        if (ply % 2 == 0) expected.push_back(std::to_string(ply / 2 + 1) + ".");
        expected.push_back(names[ply % 4]);
    }
    for (const Placed& p : moves) read.push_back(p.Text);
    EXPECT_EQ(read, expected);

    // Every column but the last is full: one more line would have passed the bottom margin.
    std::map<std::pair<int, int>, double> lowest;
    for (const Placed& p : moves)
        lowest[{p.Page, p.Column}] = std::max(lowest[{p.Page, p.Column}], p.Y);
    EXPECT_EQ(lowest.count({1, 2}), 1u);
    for (auto it = lowest.begin(); std::next(it) != lowest.end(); ++it)
        EXPECT_GT(it->second + 2 * Points(layout.LineHeight), bottom)
            << "page " << it->first.first << " column " << it->first.second;
    // Each page has its header with its own number.
    for (int page = 1; page <= outcome.Pages; ++page)
        EXPECT_EQ(LinesOf(Words, page, 0, top),
                  std::vector<std::string>{"Velmor 32 club.pgn " + std::to_string(page)});
}

TEST_F(ScoreSheet, CommentsAreFlowedInBraces) {
    std::vector<TMoveInfo> moves = RuyLopez;
    Game(moves);
    Record.GameComment = "Opening\nnotes ";
    Record.GameEntries[0].Comment = "  A   fine start";
    Record.GameEntries[3].Comment = "Solid.";
    ASSERT_TRUE(Print().Printed);
    EXPECT_NE(PageText(Words, 1).find("{Opening notes} 1. e4 {A fine start} e5 2. Nf3 Nc6 "
                                      "{Solid.} 3. Bb5 a6"),
              std::string::npos)
        << PageText(Words, 1);
}

TEST_F(ScoreSheet, FixedPitchTableKeepsTheMovesInColumnsAndRestartsAfterAComment) {
    SettingsRecord.PrintFixed = true;
    Game(RuyLopez);
    Record.GameEntries[0].Comment = "Good";
    ASSERT_TRUE(Print().Printed);
    const double width = Points(Layout().ColumnWidth);
    std::vector<std::string> lines;
    for (const PdfWord& word : Words)
        if (word.Text == "1." || word.Text == "1..." || word.Text == "2." || word.Text == "3.")
            lines.push_back(LineFrom(Words, word, width));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"1. e4 {Good}", "1... e5", "2. Nf3 Nc6", "3. Bb5 a6"}));
    // The moves of each side end in one column, whatever their length.
    auto right = [&](const char* text) { return FindWord(Words, text)->XMax; };
    EXPECT_NEAR(right("e4"), right("Nf3"), 0.5);
    EXPECT_NEAR(right("Nf3"), right("Bb5"), 0.5);
    EXPECT_NEAR(right("e5"), right("Nc6"), 0.5);
    EXPECT_NEAR(right("Nc6"), right("a6"), 0.5);
    EXPECT_GT(right("e5"), right("e4") + 5);
}

} // namespace
} // namespace velmor
