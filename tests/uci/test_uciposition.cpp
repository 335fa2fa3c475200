// Positions set by the position command: castling, en passant and promotion moves in the
// coordinate form, a move list cut at its first illegal move, and FEN texts that are no
// playable position. The session sets the engine, which is then read back as FEN.
#include "engine/interface.h"
#include "gamefiles/fen.h"
#include "uci/ucisession.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

std::string EngineFEN4(TEngine& engine) {
    TBoardArray board;
    TPositionInfo info;
    engine.GetBoard(board);
    engine.GetPositionInfo(info);
    return BoardFEN4(board, info, engine.GetSideToMove());
}

TEST(UciPositionTest, MovesReachTheirPositions) {
    struct Case {
        const char* Command;
        const char* Fen4;
        std::size_t Applied;
    } cases[] = {
        {"position startpos", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0},
        {"position startpos moves e2e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3",
         1},
        {"position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1",
         "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 b kq -", 7},
        {"position fen r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1 moves e8c8 e1g1",
         "2kr3r/8/8/8/8/8/8/R4RK1 b - -", 2},
        {"position startpos moves e2e4 a7a6 e4e5 d7d5 e5d6",
         "rnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq -", 5},
        {"position fen 4k3/8/8/8/3p4/8/4P3/4K3 w - - 0 1 moves e2e4 d4e3",
         "4k3/8/8/8/8/4p3/8/4K3 w - -", 2},
        {"position fen 1r5k/P7/8/8/8/8/8/K7 w - - 0 1 moves a7b8q", "1Q5k/8/8/8/8/8/8/K7 b - -", 1},
        {"position fen 8/P6k/8/8/8/8/8/K7 w - - 0 1 moves a7a8N", "N7/7k/8/8/8/8/8/K7 b - -", 1},
        {"position fen 7k/8/8/8/8/8/p7/7K b - - 0 1 moves a2a1r", "7k/8/8/8/8/8/8/r6K w - -", 1},
        // The list stops at the first move that is not legal: castling through check, a
        // promotion without its piece, a null move, words that are no moves.
        {"position fen r3k3/8/8/8/8/8/8/R3K1r1 w Qq - 0 1 moves e1c1 a1a2",
         "r3k3/8/8/8/8/8/8/R3K1r1 w Qq -", 0},
        {"position fen 8/P6k/8/8/8/8/8/K7 w - - 0 1 moves a7a8", "8/P6k/8/8/8/8/8/K7 w - -", 0},
        {"position startpos moves e2e4 0000 e7e5",
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", 1},
        {"position startpos moves e2e4 e7e5 e1g1 g1f3",
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6", 2},
        {"position startpos moves e2e4 e7e5x z9z9",
         "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", 1},
    };
    std::vector<std::string> out;
    UciSession session([&out](std::string_view line) { out.emplace_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Command);
        out.clear();
        session.Handle(ParseUciCommand(c.Command));
        EXPECT_EQ(EngineFEN4(session.Engine), c.Fen4);
        EXPECT_EQ(session.AppliedMoves(), c.Applied);
        // Every move cut off is named.
        bool cut = ParseUciCommand(c.Command).Moves.size() > c.Applied;
        EXPECT_EQ(out.size(), cut ? 1u : 0u);
        if (cut && !out.empty()) {
            EXPECT_TRUE(out[0].starts_with("info string not a legal move"));
        }
    }
}

TEST(UciPositionTest, UnplayablePositionsAreRefused) {
    std::vector<std::string> out;
    UciSession session([&out](std::string_view line) { out.emplace_back(line); });
    for (const char* command : {"position fen", "position fen 8/8/8/8/8/8/8/8 w - - 0 1",
                                "position fen kk6/8/8/8/8/8/8/KK6 w - - 0 1",
                                "position fen 4k3/8/8/8/8/8/8/4R1K1 w - - 0 1"}) {
        SCOPED_TRACE(command);
        out.clear();
        session.Handle(ParseUciCommand(command));
        EXPECT_FALSE(session.ApplyPosition());
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0], "info string not a playable position");
    }
}

} // namespace
} // namespace velmor
