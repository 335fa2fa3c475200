// The openings list: reading and taking lines apart, the game text, classification, the
// display index with its sorting and type-ahead search, and the moves entered from a line.
#include "movefixtures.h"
#include "notation/openings.h"
#include "tests/settings/settingsfixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmor {
namespace {

using namespace velmor::testing;
using Words = std::vector<std::string>;

class OpeningsFile : public SettingsTest {};

TEST_F(OpeningsFile, MissingFileGivesAnEmptyList) {
    EXPECT_TRUE(LoadOpeningLines().empty());
    EXPECT_FALSE(ClassifyOpening(LoadOpeningLines(), "e2e4"));
    const OpeningsIndex index(LoadOpeningLines());
    EXPECT_EQ(index.Count(), 0);
    EXPECT_EQ(index.LineOfRow(0), -1);
    EXPECT_EQ(index.CellText(0, 0), "");
    EXPECT_FALSE(index.SearchRow());
}

TEST_F(OpeningsFile, LinesAreReadSortedWithoutBlankLines) {
    // Windows line ends, a byte-order mark, a blank line and upper case out of order.
    Folder.Write("eco.dat", "\xEF\xBB\xBF"
                            "e2e4,B00,King's pawn\r\n\r\nD2D4,A40,Queen's pawn\r\n"
                            "c2c4,A10,English\r\n   \r\ne2e4 e7e5,C20,Open game");
    EXPECT_EQ(LoadOpeningLines(), (Words{"c2c4,A10,English", "D2D4,A40,Queen's pawn",
                                         "e2e4 e7e5,C20,Open game", "e2e4,B00,King's pawn"}));
}

TEST(OpeningLine, FieldsDropLeadingBlanksAndTheNameKeepsItsCommas) {
    struct Case {
        const char* line;
        OpeningFields fields;
    };
    const Case cases[] = {
        {"e2e4 c7c5,B20,Sicilian defence", {"e2e4 c7c5", "B20", "Sicilian defence"}},
        {"  e2e4,  C20 ,  Open game, main line", {"e2e4", "C20 ", "Open game, main line"}},
        {"e2e4,B00", {"e2e4", "B00", ""}},
        {"e2e4", {"e2e4", "", ""}},
        {",,", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const OpeningFields f = SplitOpeningLine(c.line);
        EXPECT_EQ(f.Moves, c.fields.Moves);
        EXPECT_EQ(f.Code, c.fields.Code);
        EXPECT_EQ(f.Name, c.fields.Name);
    }
}

TEST(OpeningGame, CoordinatesFromTheFirstPlyToTheCurrentOne) {
    GameRecord record;
    record.Clear(0);
    record.AddEntry(Mv(Pawn, "e2", "e4"));
    record.AddEntry(Mv(Pawn, "e7", "e5"));
    record.AddEntry(Mv(Knight, "g1", "f3"));
    record.AddEntry(Mv(Queen, "b7", "a8", Rook, SpecialPromotion));
    record.AddEntry(ResignationEntry());
    EXPECT_EQ(OpeningGameText(record), "e2e4 e7e5 g1f3 b7a8");
    record.CurrentPly = 2;
    EXPECT_EQ(OpeningGameText(record), "e2e4 e7e5 g1f3");
    record.CurrentPly = -1;
    EXPECT_EQ(OpeningGameText(record), "");
    // A game set up with Black to move starts at its own first ply.
    GameRecord blackFirst;
    blackFirst.Clear(7);
    blackFirst.AddEntry(Mv(Pawn, "c7", "c5"));
    EXPECT_EQ(OpeningGameText(blackFirst), "c7c5");
}

TEST(OpeningClassification, LongestMatchingLineFirstAmongEquals) {
    const std::vector<std::string> lines =
        OpeningLinesOfText("e2e4,B00,King's pawn\n"
                           "e2e4 e7e5,C20,Open game\n"
                           "e2e4 e7e5 g1f3,C40,King's knight opening\n"
                           "e2e4 e7e5 g1f3 b8c6 f1b5,C60,Ruy Lopez\n"
                           "e2e4 e7e5 g1f3,C40,King's knight opening, repeated\n"
                           "d2d4,A40,Queen's pawn\n");
    struct Case {
        const char* game;
        const char* code; // null: nothing found
        const char* name;
    };
    const Case cases[] = {
        {"e2e4 e7e5 g1f3", "C40", "King's knight opening"},
        {"E2E4 E7E5 G1F3 G8F6", "C40", "King's knight opening"},
        {"e2e4 c7c5", "B00", "King's pawn"},
        {"e2e4 e7e5 g1f3 b8c6 f1b5 a7a6", "C60", "Ruy Lopez"},
        {"d2d4 d7d5", "A40", "Queen's pawn"},
        {"g1f3", nullptr, nullptr},
        {"a2a3", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        const std::optional<OpeningMatch> match = ClassifyOpening(lines, c.game);
        ASSERT_EQ(match.has_value(), c.code != nullptr);
        if (!match) continue;
        EXPECT_EQ(match->Code, c.code);
        EXPECT_EQ(match->Name, c.name);
    }
    // The scan stops at the first line that sorts after the game's first move, so a line out
    // of order behind it is never reached.
    EXPECT_FALSE(ClassifyOpening({"e2e4,B00,King's pawn", "a2a3,A00,Anderssen"}, "a2a3"));
}

TEST(OpeningClassification, GeneratedListKnowsTheKingsKnight) {
    // The tests run in the folder the build puts the data files in.
    const char* bin = std::getenv("VELMOR_BIN");
    SetProgramFolderForTesting(std::string(bin != nullptr ? bin : ".") + "/");
    const std::vector<std::string> lines = LoadOpeningLines();
    SetProgramFolderForTesting({});
    ASSERT_GT(lines.size(), 100u);
    const std::optional<OpeningMatch> match = ClassifyOpening(lines, "e2e4 e7e5 g1f3");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->Code, "C40");
    // A deep line, one move past its end, with commas in its name.
    const std::optional<OpeningMatch> closed =
        ClassifyOpening(lines, "e2e4 e7e5 g1f3 b8c6 f1b5 a7a6 b5a4 g8f6 e1g1 f8e7 f1e1 b7b5 a4b3 "
                               "e8g8 c2c3 d7d6 b3c2 h7h6");
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->Code, "C90");
    EXPECT_EQ(closed->Name, "Ruy Lopez, closed, Lutikov variation");
}

// Three lines whose sort keys differ by column.
std::vector<std::string> DialogLines() {
    return OpeningLinesOfText("e2e4 e7e5 g1f3 b8c6 f1b5,C60,Ruy Lopez\n"
                              "d2d4 d7d5 c2c4,D06,Queen's gambit\n"
                              "e2e4 c7c5,B20,Sicilian defence\n"
                              "c2c4,A10,English\n");
}

Words Column(const OpeningsIndex& index, int column) {
    Words cells;
    for (int row = 0; row < index.Count(); ++row) cells.push_back(index.CellText(row, column));
    return cells;
}

TEST(OpeningsDisplay, HeaderClicksSortReverseAndUseTheSecondaryKey) {
    OpeningsIndex index(DialogLines());
    EXPECT_EQ(Column(index, 0), (Words{"A10", "B20", "C60", "D06"}));
    index.SortList(1);
    EXPECT_EQ(Column(index, 1),
              (Words{"English", "Queen's gambit", "Ruy Lopez", "Sicilian defence"}));
    index.SortList(1);
    EXPECT_TRUE(index.Reverse());
    EXPECT_EQ(Column(index, 1),
              (Words{"Sicilian defence", "Ruy Lopez", "Queen's gambit", "English"}));
    index.SortList(2);
    EXPECT_FALSE(index.Reverse());
    EXPECT_EQ(index.SortColumn(), 2);
    EXPECT_EQ(index.PreviousSortColumn(), 1);
    EXPECT_EQ(Column(index, 2),
              (Words{"c2c4", "d2d4 d7d5 c2c4", "e2e4 c7c5", "e2e4 e7e5 g1f3 b8c6 f1b5"}));
    EXPECT_EQ(index.MovesOfRow(3), "e2e4 e7e5 g1f3 b8c6 f1b5");
    EXPECT_EQ(index.MovesOfRow(4), "");
}

TEST(OpeningsDisplay, SecondaryKeyOrdersEqualValues) {
    OpeningsIndex index(OpeningLinesOfText("e2e4 c7c5,B20,Sicilian\n"
                                           "e2e4 c7c5 b1c3,B23,Sicilian\n"
                                           "e2e4 c7c5 c2c3,B22,Sicilian\n"));
    index.SortList(2);
    index.SortList(1);
    // Names equal: the moves, the previous sort column, decide.
    EXPECT_EQ(Column(index, 0), (Words{"B20", "B23", "B22"}));
    index.SortList(0);
    index.SortList(1);
    EXPECT_EQ(Column(index, 0), (Words{"B20", "B22", "B23"}));
}

TEST(OpeningsDisplay, TypeAheadSearch) {
    OpeningsIndex index(DialogLines());
    index.SortList(1);
    // A search starts with a letter only; a digit or blank typed first is dropped.
    EXPECT_FALSE(index.KeyPress('1'));
    EXPECT_FALSE(index.KeyPress(' '));
    EXPECT_FALSE(index.KeyPress(OpeningsIndex::Backspace));
    for (char32_t key : {U'r', U'U', U'y'}) EXPECT_TRUE(index.KeyPress(key));
    EXPECT_EQ(index.SearchText(), "rUy");
    EXPECT_EQ(index.SearchRow(), 2);
    // Once under way any printable character extends it; no line starts "ruy!".
    EXPECT_TRUE(index.KeyPress('!'));
    EXPECT_FALSE(index.SearchRow());
    EXPECT_FALSE(index.KeyPress('\r'));
    EXPECT_TRUE(index.KeyPress(OpeningsIndex::Backspace));
    EXPECT_TRUE(index.KeyPress(OpeningsIndex::Backspace));
    EXPECT_TRUE(index.KeyPress(OpeningsIndex::Backspace));
    EXPECT_EQ(index.SearchText(), "r");
    EXPECT_EQ(index.SearchRow(), 2);
    // With the order reversed the same entry is found in its mirrored row.
    index.SortList(1);
    EXPECT_EQ(index.SearchText(), "");
    EXPECT_TRUE(index.KeyPress('q'));
    EXPECT_EQ(index.SearchRow(), 2);
    EXPECT_EQ(index.CellText(2, 1), "Queen's gambit");
    // A character of more than one byte goes in whole and comes out whole.
    EXPECT_TRUE(index.KeyPress(U'\u00FC'));
    EXPECT_EQ(index.SearchText(), "q\xC3\xBC");
    EXPECT_TRUE(index.KeyPress(OpeningsIndex::Backspace));
    EXPECT_EQ(index.SearchText(), "q");
}

TEST(OpeningMoves, WordsOfTheMovesField) {
    EXPECT_EQ(OpeningMoveWords("e2e4 e7e5 g1f3"), (Words{"e2e4", "e7e5", "g1f3"}));
    EXPECT_EQ(OpeningMoveWords("  e2e4   c7c5 "), (Words{"e2e4", "c7c5"}));
    EXPECT_TRUE(OpeningMoveWords("").empty());
}

} // namespace
} // namespace velmor
