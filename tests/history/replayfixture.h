// The window compared with its game replayed from the start: the positions the engine alone
// reaches playing the moves one after another, and what a user sees after a command (the
// accessible board's cell names, the sprites on the board and in the tray, the model's
// position), held against the replayed position of the ply the game stands at.
#pragma once

#include "historyfixture.h"

#include "board/boardaccess.h"
#include "board/chessboard.h"
#include "board/tags.h"
#include "game/history.h"
#include "gamefiles/positionfiles.h"
#include "notation/moveparser.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QTest>
#include <array>
#include <map>

namespace velmor {

class ReplayTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        // No animation: the walks are long, and what they compare is where pieces end up.
        SettingsRecord.MoveSpeed = 1;
        SettingsRecord.AudioType = 0;
    }

    // The FEN after each ply of the moves from the start (entry 0: the start itself), as
    // an engine of its own reaches them with nothing but the moves: no game model, no board
    // view.
    static std::vector<std::string> Replay(const std::string& startFen,
                                           const std::vector<std::string>& moves) {
        PositionText start = StandardPosition();
        if (!startFen.empty()) FENBoard(startFen, start);
        TEngine engine;
        engine.ResetEngine(&start.Board, &start.Info);
        engine.SetSideToMove(static_cast<uint8_t>(start.FirstPly & 1));
        GameRecord record;
        record.Clear(start.FirstPly);
        std::vector<std::string> fens;
        auto position = [&] {
            TBoardArray board;
            TPositionInfo info;
            engine.GetBoard(board);
            engine.GetPositionInfo(info);
            fens.push_back(BoardCurrentFEN(board, info, record.CurrentPly));
        };
        position();
        for (const std::string& text : moves) {
            engine.ListMoves(TMoveInfo{}, record.LegalMoves, MaxLegalMoves);
            MovePattern pattern;
            EXPECT_TRUE(ParseMove(record, text, pattern)) << text;
            EXPECT_TRUE(engine.EnterGameMove(PatternMove(pattern))) << text;
            ++record.CurrentPly;
            position();
        }
        return fens;
    }

    // A two-player game from the start position (empty: the standard one) with the moves
    // typed in; the replayed positions are kept for ShowsReplayedPosition.
    void PlayGame(const std::string& startFen, const std::vector<std::string>& moves) {
        replayed = Replay(startFen, moves);
        if (!form) OpenWith({});
        form->show();
        StartFrom(startFen.empty() ? replayed.front() : startFen);
        form->TwoPlayer1Click();
        for (const std::string& move : moves) ASSERT_TRUE(form->EnterMove(move)) << move;
        ASSERT_EQ(form->Model().Record().CurrentPly,
                  form->Model().Record().FirstPly - 1 + int(moves.size()));
    }

    TChessBoard& Board() { return dynamic_cast<TChessBoard&>(form->BoardView()); }

    // What a screen reader reads on each square, from the board's accessible table.
    std::map<std::string, std::string> SeenCells() {
        std::map<std::string, std::string> cells;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Board());
        for (int i = 0; i < table->childCount(); ++i) {
            const std::string name = table->child(i)->text(QAccessible::Name).toStdString();
            cells[name.substr(0, 2)] = name;
        }
        return cells;
    }

    static std::map<std::string, std::string> CellsOf(const TBoardArray& board) {
        std::map<std::string, std::string> cells;
        for (uint8_t file = 1; file <= 8; ++file)
            for (uint8_t rank = 1; rank <= 8; ++rank) {
                const TBoardCell& cell = board.At(file, rank);
                const int code = cell.Piece == Empty ? 0 : PieceCode(cell.Colour & 1, cell.Piece);
                const std::string name = SquareAccessibleName({file, rank}, code).toStdString();
                cells[name.substr(0, 2)] = name;
            }
        return cells;
    }

    // The tray holds what is missing from the board: of each colour full material less the
    // pieces standing, a piece beyond its full number standing in for a pawn. A captured
    // promoted piece lies in the tray as itself, so the tray is counted the same way. The
    // answer is what the tray lacks of each kind (below 0: what it has too much).
    using Material = std::array<std::array<int, 7>, 2>;
    static Material TrayShortfall(const TBoardArray& board, Material tray) {
        static constexpr int Full[7] = {0, 1, 1, 2, 2, 2, 8};
        Material standing{};
        for (uint8_t file = 1; file <= 8; ++file)
            for (uint8_t rank = 1; rank <= 8; ++rank) {
                const TBoardCell& cell = board.At(file, rank);
                if (cell.Piece >= King && cell.Piece <= Pawn)
                    ++standing[cell.Colour & 1][cell.Piece];
            }
        for (int colour : {White, Black})
            for (int type = King; type < Pawn; ++type) {
                const int excess = standing[colour][type] - Full[type];
                if (excess > 0) {
                    standing[colour][Pawn] += excess;
                    standing[colour][type] -= excess;
                }
                const int trayExcess = standing[colour][type] + tray[colour][type] - Full[type];
                if (trayExcess > 0) {
                    tray[colour][Pawn] += trayExcess;
                    tray[colour][type] -= trayExcess;
                }
            }
        Material missing{};
        for (int colour : {White, Black})
            for (int type = King; type <= Pawn; ++type)
                missing[colour][type] = Full[type] - standing[colour][type] - tray[colour][type];
        return missing;
    }

    // The position shown after a command against the replayed position of its ply: the
    // model's FEN, every cell's name, one sprite per piece, and the tray.
    ::testing::AssertionResult ShowsReplayedPosition() {
        const int index = form->Model().Record().CurrentPly - form->Model().Record().FirstPly + 1;
        if (index < 0 || index >= int(replayed.size()))
            return ::testing::AssertionFailure()
                   << "the game stands at ply " << form->Model().Record().CurrentPly;
        const std::string& fen = replayed[size_t(index)];
        if (form->Model().PositionFEN() != fen)
            return ::testing::AssertionFailure()
                   << "the model shows " << form->Model().PositionFEN() << "\n  replayed " << fen;
        PositionText expected = StandardPosition();
        FENBoard(fen, expected);
        const auto seen = SeenCells();
        const auto wanted = CellsOf(expected.Board);
        for (const auto& [square, name] : wanted)
            if (seen.at(square) != name)
                return ::testing::AssertionFailure()
                       << "the board reads \"" << seen.at(square) << "\" where the replay has \""
                       << name << "\" (" << fen << ")";
        size_t pieces = 0;
        for (const auto& [square, name] : wanted)
            pieces += name.find(", empty") == std::string::npos;
        if (Board().BoardPieces().size() != pieces)
            return ::testing::AssertionFailure()
                   << Board().BoardPieces().size() << " sprites on the board for " << pieces
                   << " pieces (" << fen << ")";
        Material tray{};
        for (TTransparentImage* sprite : Board().TakenPieces())
            ++tray[PieceColour(sprite->Tag)][PieceType(sprite->Tag)];
        const Material missing = TrayShortfall(expected.Board, tray);
        for (int colour : {White, Black})
            for (int type = King; type <= Pawn; ++type)
                if (missing[colour][type] != 0)
                    return ::testing::AssertionFailure()
                           << "the tray is " << missing[colour][type] << " short of colour "
                           << colour << " type " << type << " (" << fen << ")";
        return ::testing::AssertionSuccess();
    }

    // The first error box shown, empty when none was.
    std::string FirstError() const {
        for (const MessageBoxRequest& box : boxes.Shown)
            if (box.Kind == mtError) return box.Text;
        return "";
    }

    // A real click on a cell of the moves list.
    void ClickGrid(int row, int column) {
        TMoveListGrid& grid = *form->Status().DrawGrid;
        const QPoint cell = grid.visualRect(grid.QTableView::model()->index(row, column)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell);
    }

    // The cell of the moves list that shows a ply.
    TGridCell CellOfPly(int ply) const {
        return {ply / 2 - form->Model().Record().FirstPly / 2, (ply & 1) + 1};
    }

    std::vector<std::string> replayed;
};

} // namespace velmor
