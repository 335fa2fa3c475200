// The history commands on their own: a game model, the board, the moves list and the graph of
// a status column, with stand-ins for the window's guard and for what it draws after each move.
// Every walk is held against the game replayed from the start by a model of its own, and
// against what a screen reader reads on the board.
#include "window/historycommands.h"

#include "board/boardaccess.h"
#include "board/chessboard.h"
#include "board/tags.h"
#include "datafolder.h"
#include "gamefiles/fen.h"
#include "settings/language.h"
#include "window/boardcontroller.h"
#include "window/statuspanel.h"

#include <QAccessible>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmor {
namespace {

// A capture (2. exd5), en passant (4. dxe6), castling (7. O-O), and a promotion that captures
// with check (8. fxg8=Q+).
const std::vector<std::string> MainLine = {"e4",   "d5",  "exd5",    "Nf6", "Nf3", "e5",
                                           "dxe6", "Be7", "exf7+",   "Kf8", "Be2", "Nc6",
                                           "O-O",  "Rg8", "fxg8=Q+", "Kxg8"};

// What the window does after the model moved: the board drawn from the model, the moves list's
// cursor where the ply shown is.
class TWindowStandIn : public TGameListener {
public:
    TBoardView* Board = nullptr;
    THistoryCommands* History = nullptr;

private:
    void ShowMove(const TMoveInfo&) override { Board->RedrawBoard(); }
    void ShowRetraction(const TMoveInfo&, uint8_t) override { Board->RedrawBoard(); }
    void RefreshPieces() override { Board->RedrawBoard(); }
    void PositionReset() override { Board->RedrawBoard(); }
    void CurrentPlyChanged() override {
        if (History) History->FocusGrid();
    }
};

class HistoryCommandsTest : public testing::Test {
protected:
    void SetUp() override {
        // The squares read in the language of the program's data files.
        UseProgramDataFolder();
        ResetSettings(SettingsRecord);
        OpenLanguageFile(SettingsRecord.Language);
        SettingsRecord.Notation = 0;
        SettingsRecord.UseOpeningLib = false;
        SettingsRecord.TimeLimitType = 0;
        SettingsRecord.AllowThinkAhead = false;
        SettingsRecord.SearchDepth = 1;
        SettingsRecord.MoveSpeed = 1;
        SettingsRecord.AudioType = 0;
        panel = new TStatusPanel(model.Record(), &window);
        host = std::make_unique<TBoardController>(
            model, busy,
            TBoardWindow{[] { return true; }, [this](int firstPly) { model.Restart(firstPly); },
                         [] {}, [](int) { return std::string(); }, [] {}, [] {},
                         [](QDialog&) { return 0; }, [] {}});
        board = std::make_unique<TChessBoard>(*host, SettingsRecord, &window);
        board->LayoutBoard();
        history = std::make_unique<THistoryCommands>(
            model, SettingsRecord, *board, *panel->DrawGrid, *panel->EvalGraph,
            THistoryWindow{[this](const std::function<void()>& action) {
                               if (busy > 0) return;
                               ++busy;
                               action();
                               --busy;
                           },
                           [this](bool undo) { refused.push_back(undo); },
                           [this](bool enabled) { stopOffered.push_back(enabled); },
                           [] { return false; },
                           [this] {
                               ++pauses;
                               if (!history->Jumping()) ++pausesOutsideJumps;
                           },
                           [this] { ++commentsStored; }, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}});
        standIn.Board = board.get();
        standIn.History = history.get();
        model.SetListener(&standIn);
        model.Start();
        board->RedrawBoard();
        ASSERT_TRUE(model.SetGamePlay(plTwoPlayer));
    }

    void TearDown() override {
        model.SetListener(nullptr);
        CloseLanguageFile();
        SetProgramFolderForTesting("");
    }

    void Play(const std::vector<std::string>& moves) {
        for (const std::string& move : moves)
            ASSERT_EQ(model.EnterMoveText(move), TEntryResult::erEntered) << move;
    }

    // The position after the first `plies` moves of a line, reached by a model that only ever
    // played forward.
    static std::string Replayed(const std::vector<std::string>& line, int plies) {
        TSettingsRecord settings;
        ResetSettings(settings);
        settings.UseOpeningLib = false;
        TGameModel fresh{settings};
        fresh.Start();
        fresh.SetGameMode(gmSilent);
        for (int i = 0; i < plies; ++i) fresh.EnterMoveText(line[i]);
        return fresh.PositionFEN();
    }

    // What a screen reader reads on each square, from the board's accessible table.
    std::map<std::string, std::string> SeenCells() const {
        std::map<std::string, std::string> cells;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board.get());
        for (int i = 0; i < table->childCount(); ++i) {
            const std::string name = table->child(i)->text(QAccessible::Name).toStdString();
            cells[name.substr(0, 2)] = name;
        }
        return cells;
    }

    static std::map<std::string, std::string> CellsOf(const std::string& fen) {
        PositionText position = StandardPosition();
        FENBoard(fen, position);
        std::map<std::string, std::string> cells;
        for (uint8_t file = 1; file <= 8; ++file)
            for (uint8_t rank = 1; rank <= 8; ++rank) {
                const TBoardCell& cell = position.Board.At(file, rank);
                const int code = cell.Piece == Empty ? 0 : PieceCode(cell.Colour & 1, cell.Piece);
                const std::string name = SquareAccessibleName({file, rank}, code).toStdString();
                cells[name.substr(0, 2)] = name;
            }
        return cells;
    }

    // The game stands after `plies` moves of the line, and the board shows it.
    void ExpectShows(const std::vector<std::string>& line, int plies, const std::string& step) {
        const std::string fen = Replayed(line, plies);
        EXPECT_EQ(model.Record().CurrentPly, plies - 1) << step;
        EXPECT_EQ(model.PositionFEN(), fen) << step;
        EXPECT_EQ(SeenCells(), CellsOf(fen)) << step;
    }

    // The moves list's cell that reads `text`.
    std::pair<int, int> CellOf(const QString& text) const {
        const TMoveListGrid& grid = *panel->DrawGrid;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int column : {1, 2})
                if (grid.CellText(row, column) == text) return {row, column};
        return {-1, -1};
    }
    std::pair<int, int> CellAfterMainLine() const {
        const TMoveListGrid& grid = *panel->DrawGrid;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int column : {1, 2})
                if (const TMoveListCell* cell = grid.Cell(row, column); cell && cell->AfterMainLine)
                    return {row, column};
        ADD_FAILURE() << "no cell after the main line";
        return {-1, -1};
    }

    TGameModel model{SettingsRecord};
    QWidget window;
    TStatusPanel* panel = nullptr;
    int busy = 0;
    std::unique_ptr<TBoardController> host;
    std::unique_ptr<TChessBoard> board;
    std::unique_ptr<THistoryCommands> history;
    TWindowStandIn standIn;
    std::vector<bool> refused;
    std::vector<bool> stopOffered;
    int pauses = 0;
    int pausesOutsideJumps = 0;
    int commentsStored = 0;
};

TEST_F(HistoryCommandsTest, EveryWalkLandsOnThePositionReplayedFromTheStart) {
    Play(MainLine);
    const int end = static_cast<int>(MainLine.size());
    ExpectShows(MainLine, end, "played");
    // Each step: the command, then how many moves of the line stand on the board.
    const struct {
        const char* name;
        std::function<void(THistoryCommands&)> command;
        int plies;
    } steps[] = {
        {"undo the promotion's recapture", [](THistoryCommands& h) { h.Undo(); }, end - 1},
        {"undo the promotion", [](THistoryCommands& h) { h.Undo(); }, end - 2},
        {"undo a turn past castling", [](THistoryCommands& h) { h.UndoTurn(); }, end - 4},
        {"redo", [](THistoryCommands& h) { h.Redo(); }, end - 3},
        {"redo a turn", [](THistoryCommands& h) { h.RedoTurn(); }, end - 1},
        {"undo all", [](THistoryCommands& h) { h.UndoAll(); }, 0},
        {"fast to before en passant", [](THistoryCommands& h) { h.GotoMove(6, true); }, 6},
        {"slow past en passant", [](THistoryCommands& h) { h.GotoMove(8, false); }, 8},
        {"fast back to the capture", [](THistoryCommands& h) { h.GotoMove(3, true); }, 3},
        {"redo all", [](THistoryCommands& h) { h.RedoAll(); }, end},
        {"replay the last move", [](THistoryCommands& h) { h.Replay(); }, end},
        {"redo at the end", [](THistoryCommands& h) { h.Redo(); }, end},
    };
    for (const auto& step : steps) {
        step.command(*history);
        ExpectShows(MainLine, step.plies, step.name);
        EXPECT_FALSE(history->Jumping()) << step.name;
    }
    // The walks paused between their plies, only while they ran, and offered Stop meanwhile.
    EXPECT_GT(pauses, 0);
    EXPECT_EQ(pausesOutsideJumps, 0);
    ASSERT_FALSE(stopOffered.empty());
    EXPECT_FALSE(stopOffered.back());
    EXPECT_TRUE(refused.empty());
    EXPECT_EQ(model.Record().EntryCount(), end) << "walking changes nothing of the record";
}

TEST_F(HistoryCommandsTest, AClickOnTheMovesListWalksIntoAVariationAndBack) {
    Play(MainLine);
    // Back before 4. dxe6 e.p., and 4. Bb5+ played there instead starts a variation.
    history->GotoMove(6, false);
    Play({"Bb5+", "c6"});
    std::vector<std::string> variation(MainLine.begin(), MainLine.begin() + 6);
    variation.insert(variation.end(), {"Bb5+", "c6"});
    ExpectShows(variation, 8, "the variation played");
    // A click on a main-line move shows the position before it; the cell after the main line
    // its final position.
    const auto [row, column] = CellOf(QStringLiteral("O-O"));
    ASSERT_GE(row, 0);
    history->GridMouseUp(row, column);
    ExpectShows(MainLine, 12, "before castling");
    const auto [endRow, endColumn] = CellAfterMainLine();
    history->GridMouseUp(endRow, endColumn);
    ExpectShows(MainLine, 16, "the final position");
    // Into the variation: the position before the move clicked, along its own line.
    const auto [vrow, vcolumn] = CellOf(QStringLiteral("c6)"));
    ASSERT_GE(vrow, 0);
    history->GridMouseUp(vrow, vcolumn);
    ExpectShows(variation, 7, "in the variation");
    // Promoted, the variation is the main line; the old main line, now a variation, deleted
    // from one of its moves, leaves the board where it branched off.
    const int stored = commentsStored;
    history->PromoteVariation();
    EXPECT_EQ(commentsStored, stored + 1) << "the comment being written stays with its move";
    history->RedoAll();
    ExpectShows(variation, 8, "the promoted line's end");
    EXPECT_EQ(model.Record().EndPly, 8);
    const auto [orow, ocolumn] = CellOf(QStringLiteral("O-O"));
    ASSERT_GE(orow, 0);
    history->GridMouseUp(orow, ocolumn);
    ExpectShows(MainLine, 12, "before castling in the old main line");
    history->DeleteVariation();
    ExpectShows(variation, 6, "where the deleted line branched");
    EXPECT_EQ(model.Record().EndPly, 8);
    EXPECT_EQ(CellOf(QStringLiteral("O-O")).first, -1) << "the old main line is gone";
}

TEST_F(HistoryCommandsTest, ClicksAreRefusedWhileAnotherCommandRunsOrTheComputerPlaysItself) {
    Play(MainLine);
    const auto [row, column] = CellOf(QStringLiteral("O-O"));
    ASSERT_GE(row, 0);
    EXPECT_TRUE(history->GridSelectCell(column, row));
    EXPECT_FALSE(history->GridSelectCell(0, row)) << "the move numbers";
    busy = 1;
    history->GridMouseUp(row, column);
    history->Undo();
    history->GraphClick(2);
    busy = 0;
    ExpectShows(MainLine, 16, "while busy");
    history->GraphClick(2);
    ExpectShows(MainLine, 3, "after the graph's ply 2");
    ASSERT_TRUE(model.SetGamePlay(plAutoPlay));
    history->GridMouseUp(row, column);
    EXPECT_EQ(model.Record().CurrentPly, 2) << "auto play keeps to its own moves";
}

} // namespace
} // namespace velmor
