// The moves list's rows over a game tree read from a file: variations under the moves they
// replace, glyphs and cut comments beside the moves, the cursor on the line shown, and the
// game written with the line shown as its main line (what a second window opens).
#include "game/history.h"
#include "game/modelloader.h"
#include "game/modelsaving.h"
#include "gamefiles/native.h"
#include "gamefiles/pgn.h"
#include "modelfixture.h"
#include "notation/movelistrows.h"

#include <sstream>

namespace velmor {
namespace {

const char* const AnnotatedGame =
    "[Event \"Rows\"]\n\n"
    "{Start} 1. e4 e5 2. Nf3 $1 {good move} (2. f4!? exf4 (2... d5 3. exd5) 3. Nf3)\n"
    "({Lead} 2. Bc4 $14) 2... Nc6 3. Bb5 a6?! $10 {A rather long comment that runs well past "
    "the width of the list} *\n";

class MoveListRowsTest : public ModelTest {
protected:
    void LoadPgn(const std::string& pgn) {
        GameText text;
        text.SetText(pgn, "rows.pgn");
        TModelLoader loader(model);
        ASSERT_TRUE(LoadPGN(text, 0, loader));
        loader.FinishLoad();
    }
    void LoadNative(const std::string& game) {
        GameText text;
        text.SetText(game, "rows.vmr");
        TModelLoader loader(model);
        ASSERT_TRUE(LoadVelmor3(text, loader));
        loader.FinishLoad();
    }
    std::vector<TMoveListRow> Rows() const {
        return MoveListRows(model.Record(), nmStandard, false);
    }
    // Each row as "depth|number|White|Black" or "depth|{comment}".
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (const TMoveListRow& row : Rows()) {
            const std::string depth = std::to_string(row.Depth) + "|";
            texts.push_back(row.Note ? depth + "{" + row.NoteText + "}"
                                     : depth + row.Number + "|" + row.Cells[0].Text + "|" +
                                           row.Cells[1].Text);
        }
        return texts;
    }
    // The id of the node a row's cell shows, found by its text.
    uint32_t NodeOf(const std::string& text) const {
        for (const TMoveListRow& row : Rows())
            for (const TMoveListCell& cell : row.Cells)
                if (cell.Text == text) return cell.Id;
        return 0;
    }
    const TMoveListCell& CursorCell() const {
        static std::vector<TMoveListRow> rows;
        rows = Rows();
        const TMoveListCursor cursor = MoveListCursor(model.Record(), rows);
        return rows.at(size_t(cursor.Row)).Cells[cursor.Column - 1];
    }
};

TEST_F(MoveListRowsTest, VariationsStandUnderTheMoveTheyReplaceWithGlyphsAndComments) {
    LoadPgn(AnnotatedGame);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{
                              "0|{Start}",
                              "0|1.|e4|e5",
                              "0|2.|Nf3!|",
                              "0|{good move}",
                              "1|2.|(f4!?|exf4",
                              "2|2.||(d5",
                              "2|3.|exd5)|",
                              "1|3.|Nf3)|",
                              "1|{Lead}",
                              "1|2.|(Bc4 $14)|",
                              "0|2.||Nc6",
                              "0|3.|Bb5|a6?! $10",
                              "0|{A rather long comment that runs well pas...}",
                              "0|4.||",
                          }));
    // Only the main line is shown after reading, and it stands at its end.
    for (const TMoveListRow& row : Rows())
        for (const TMoveListCell& cell : row.Cells)
            if (cell.Selectable()) {
                EXPECT_EQ(cell.Shown, row.Depth == 0) << cell.Text;
            }
    EXPECT_TRUE(CursorCell().AfterMainLine);
    EXPECT_EQ(CursorCell().Ply, 6);
}

TEST_F(MoveListRowsTest, TheCursorFollowsTheLineShown) {
    LoadPgn(AnnotatedGame);
    // Inside a nested variation the next move of that line is the cursor.
    ASSERT_TRUE(model.JumpToNode(NodeOf("(f4!?")));
    EXPECT_EQ(CursorCell().Text, "exf4");
    EXPECT_EQ(CursorCell().Depth, 1);
    ASSERT_TRUE(model.JumpToNode(NodeOf("(d5")));
    EXPECT_EQ(CursorCell().Text, "exd5)");
    // At the end of a variation, which has no cell after it, its last move.
    ASSERT_TRUE(model.RedoMove());
    EXPECT_EQ(CursorCell().Text, "exd5)");
    EXPECT_TRUE(CursorCell().Current);
    // The main line's moves past the branch are not on the line shown, nor its last cell.
    for (const TMoveListRow& row : Rows())
        for (const TMoveListCell& cell : row.Cells)
            if (cell.Text == "Nc6" || cell.AfterMainLine) {
                EXPECT_FALSE(cell.Shown) << cell.Text;
            }
    // Back at the start the cursor is White's first move.
    ASSERT_TRUE(model.JumpToNode(0));
    EXPECT_EQ(CursorCell().Text, "e4");
}

TEST_F(MoveListRowsTest, TheVariationCommandsActOnTheMoveTheCursorStandsOn) {
    LoadPgn(AnnotatedGame);
    // Before the first move of a variation the ply made last is on the main line, but the
    // cursor stands on the variation's move.
    ASSERT_TRUE(model.JumpToNode(NodeOf("(f4!?")));
    ASSERT_TRUE(model.UndoMove());
    EXPECT_EQ(CursorCell().Text, "(f4!?");
    EXPECT_FALSE(model.PromoteVariation());
    ASSERT_TRUE(model.PromoteVariation(ListCursorPly(model.Record())));
    EXPECT_EQ(RowTexts().at(2), "0|2.|f4!?|");
    EXPECT_EQ(model.Record().CurrentPly, 1);
    // The old main line is a variation now; deleting it from before its first move.
    ASSERT_TRUE(model.JumpToNode(NodeOf("(Nf3!")));
    ASSERT_TRUE(model.UndoMove());
    ASSERT_TRUE(model.DeleteVariation(ListCursorPly(model.Record())));
    EXPECT_EQ(NodeOf("(Nf3!"), 0u);
    EXPECT_EQ(model.Record().CurrentPly, 1);
    EXPECT_EQ(CursorCell().Text, "f4!?");
    // At the end of the line shown the ply made last decides.
    ASSERT_TRUE(model.JumpToNode(NodeOf("exd5)")));
    EXPECT_EQ(ListCursorPly(model.Record()), 4);
}

TEST_F(MoveListRowsTest, TheLineShownCanBeWrittenAsTheMainLine) {
    LoadPgn(AnnotatedGame);
    ASSERT_TRUE(model.JumpToNode(NodeOf("exd5)")));
    // The move text, its words joined by single blanks.
    auto written = [&](bool shownLineAsMain) {
        GameText text;
        text.BeginWrite("");
        TSaveExtras extras;
        extras.ShownLineAsMain = shownLineAsMain;
        WriteGame(text, model, gwPGN, extras);
        std::istringstream words(text.JoinedText().substr(text.JoinedText().find("\n\n") + 2));
        std::string joined;
        for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
        return joined;
    };
    const std::string asRead = written(false);
    // Bc4 and the old main line are both alternatives to f4 now, in the order they had.
    EXPECT_EQ(written(true), "{Start} 1. e4 e5 2. f4 $5 (2. Nf3 $1 {good move} 2... Nc6 3. Bb5 "
                             "a6 $6 $10 {A rather long comment that runs well past the width "
                             "of the list} ) ({Lead} 2. Bc4 $14) 2... d5 (2... exf4 3. Nf3) "
                             "3. exd5 *");
    // The game itself is left as it was.
    EXPECT_EQ(written(false), asRead);
    EXPECT_EQ(asRead.substr(0, 48), "{Start} 1. e4 e5 2. Nf3 $1 {good move} (2. f4 $5");
}

TEST_F(MoveListRowsTest, CommentsBeforeTheFirstMoveStandAtTheTopAndShowTheStartPosition) {
    struct TCase {
        bool Pgn;
        const char* Game;
        std::vector<std::string> Rows;
    };
    const TCase cases[] = {
        {false,
         "[Velmor Game]\n[Moves]\nCOMMENT Before any move\n1.    e2-e4   e7-e5\n[EndGame]\n",
         {"0|{Before any move}", "0|1.|e4|e5", "0|2.||"}},
        {true,
         "[Event \"Lead\"]\n\n{First} {second} 1. d4 *\n",
         {"0|{First}", "0|{second}", "0|1.|d4|"}},
    };
    for (const TCase& game : cases) {
        if (game.Pgn)
            LoadPgn(game.Game);
        else
            LoadNative(game.Game);
        EXPECT_EQ(RowTexts(), game.Rows);
        // A click on such a comment goes to the position before the first move, and the
        // list's cursor stays on the move to be played next.
        const std::vector<TMoveListRow> rows = Rows();
        for (size_t row = 0; rows.at(row).Note; ++row) {
            const auto click = ListClickTarget(model.Record(), rows[row].Cells[0]);
            ASSERT_TRUE(click && click->Target) << row;
            EXPECT_EQ(*click->Target, model.Record().FirstPly);
        }
        EXPECT_EQ(MoveListCursor(model.Record(), rows).Row, int(rows.size()) - 1);
    }
    // A comment after a move is no cell to click.
    LoadPgn("1. e4 {after} *\n");
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"0|1.|e4|", "0|{after}", "0|1.||"}));
    EXPECT_FALSE(ListClickTarget(model.Record(), Rows().at(1).Cells[0]));
}

TEST(NagGlyph, SixGlyphsAndNumbersForTheRest) {
    const std::pair<int, const char*> cases[] = {{1, "!"},  {2, "?"},  {3, "!!"}, {4, "??"},
                                                 {5, "!?"}, {6, "?!"}, {7, "$7"}, {0, "$0"}};
    for (const auto& [nag, glyph] : cases) EXPECT_EQ(NagGlyph(nag), glyph) << nag;
}

} // namespace
} // namespace velmor
