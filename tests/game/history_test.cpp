// The arithmetic of walking a game: take-back and replay targets, the moves list's cells, the
// variation window's board, and the model's own undo and redo of recorded plies.
#include "game/history.h"
#include "modelfixture.h"

namespace velmor {

namespace {

// A record standing at CurrentPly with entries up to EndPly - 1; the moves do not matter.
GameRecord RecordAt(int firstPly, int currentPly, int endPly) {
    GameRecord record;
    record.FirstPly = firstPly;
    record.CurrentPly = currentPly;
    record.EndPly = endPly;
    return record;
}

} // namespace

TEST(History, UndoAndRedoTargets) {
    const struct {
        int first, current, end, plies;
        std::optional<int> undo, redo;
    } cases[] = {
        // Two plies back after the computer's reply; one ply when only one was made.
        {0, 3, 6, 2, 2, 6},
        {0, 0, 6, 2, 0, 3},
        {0, 3, 6, 1, 3, 5},
        // Nothing made: nothing to take back; exactly one ply left: that ply even in twos.
        {0, -1, 2, 2, std::nullopt, 2},
        {0, 4, 6, 2, 3, 6},
        {0, 5, 6, 2, 4, std::nullopt},
        // A game that starts with Black.
        {7, 6, 10, 2, std::nullopt, 9},
        {7, 7, 10, 2, 7, 10},
    };
    for (const auto& c : cases) {
        const GameRecord record = RecordAt(c.first, c.current, c.end);
        EXPECT_EQ(UndoTarget(record, c.plies), c.undo) << c.first << " " << c.current;
        EXPECT_EQ(RedoTarget(record, c.plies), c.redo) << c.first << " " << c.current;
    }
}

TEST(History, GridCellsAndClicks) {
    // Four plies made (1. e4 e5 2. Nf3 Nc6), standing after the first.
    const GameRecord record = RecordAt(0, 0, 4);
    const struct {
        int row, column;
        std::optional<int> target;
    } cases[] = {
        {0, 1, 0},            // White's first move: the start position
        {0, 2, 1},            // Black's first: after 1. e4
        {1, 2, 3},            // the last move
        {2, 1, 4},            // the empty cell after the last move: the final position
        {2, 2, std::nullopt}, // beyond it
        {5, 1, std::nullopt},
        {0, 0, std::nullopt}, // the move numbers
        {-1, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GridClickTarget(record, c.row, c.column), c.target) << c.row << "," << c.column;
        EXPECT_EQ(GridCellSelectable(record, c.row, c.column), c.target.has_value());
    }
    // The cursor stands before the ply to be played next.
    const struct {
        int first, current, row, column;
    } cursors[] = {{0, -1, 0, 1}, {0, 0, 0, 2},   {0, 1, 1, 1},
                   {0, 4, 2, 2},  {21, 20, 0, 2}, {20, 25, 3, 1}};
    for (const auto& c : cursors) {
        const TGridCell cell = GridCursorCell(RecordAt(c.first, c.current, c.current + 1));
        EXPECT_EQ(cell.Row, c.row) << c.first << " " << c.current;
        EXPECT_EQ(cell.Column, c.column) << c.first << " " << c.current;
    }
    // A game from move 11 numbers its rows from there.
    const GameRecord late = RecordAt(21, 22, 24);
    EXPECT_EQ(GridCellPly(late, 0, 2), 21);
    EXPECT_EQ(GridClickTarget(late, 0, 1), 21) << "the cell before Black's first move";
    EXPECT_EQ(GridClickTarget(late, 1, 2), 23);
    EXPECT_EQ(GridClickTarget(late, 2, 1), 24);
    EXPECT_EQ(GridClickTarget(late, 2, 2), std::nullopt);
}

TEST(History, ClicksOnTheListAndTheGraph) {
    const struct {
        TGameMode mode;
        TPlayers players;
        bool expired, walks;
    } modes[] = {
        {gmStopped, plTwoPlayer, false, true}, {gmAnalyse, plPlayWhite, false, true},
        {gmPlay, plPlayBlack, false, true},    {gmPlay, plAutoPlay, false, false},
        {gmPlay, plTwoPlayer, true, false},    {gmReplay, plTwoPlayer, false, false},
        {gmSetup, plTwoPlayer, false, false},  {gmHint, plPlayWhite, false, false},
    };
    for (const auto& c : modes)
        EXPECT_EQ(ClickWalksRecord(c.mode, c.players, c.expired), c.walks)
            << int(c.mode) << " " << int(c.players) << " " << c.expired;
    // Four plies made, standing after the second; a game from move 11 starts at ply 21.
    const GameRecord record = RecordAt(0, 1, 4);
    const GameRecord late = RecordAt(21, 22, 24);
    const struct {
        const GameRecord& record;
        int ply;
        std::optional<int> target;
    } plies[] = {
        {record, -1, 0},
        {record, 0, 1},
        {record, 1, std::nullopt},
        {record, 3, 4},
        {record, 4, std::nullopt},
        {record, -2, std::nullopt},
        {late, 20, 21},
        {late, 19, std::nullopt},
    };
    for (const auto& c : plies) EXPECT_EQ(GraphClickTarget(c.record, c.ply), c.target) << c.ply;
}

TEST(History, VariationWindowBoard) {
    const std::pair<int, int> sizes[] = {{36, 28}, {40, 28}, {60, 40}, {20, 20}, {100, 60}};
    for (const auto& [square, variation] : sizes)
        EXPECT_EQ(VariationSquareSize(square), variation) << square;
    EXPECT_EQ(VariationArguments(12, 40), (std::vector<std::string>{"/V12", "/B28"}));
}

TEST_F(ModelTest, UndoAndRedoWalkTheRecordWithoutChangingIt) {
    model.SetGamePlay(plTwoPlayer);
    for (const char* move : {"e4", "e5", "Nf3"})
        ASSERT_EQ(model.EnterMoveText(move), TEntryResult::erEntered) << move;
    const std::string end = model.PositionFEN();
    ASSERT_TRUE(model.UndoMove());
    ASSERT_TRUE(model.UndoMove());
    EXPECT_EQ(model.Record().CurrentPly, 0);
    EXPECT_EQ(model.Record().EndPly, 3) << "the record keeps the plies for redo";
    ASSERT_TRUE(model.RedoMove());
    ASSERT_TRUE(model.RedoMove());
    EXPECT_FALSE(model.RedoMove()) << "nothing left to redo";
    EXPECT_EQ(model.PositionFEN(), end);
    EXPECT_EQ(model.Record().EndPly, 3);
    while (model.UndoMove()) {
    }
    EXPECT_EQ(model.Record().CurrentPly, -1);
    EXPECT_EQ(model.PositionFEN().substr(0, 8), "rnbqkbnr");
    EXPECT_TRUE(heard.Errors.empty());
}

} // namespace velmor
