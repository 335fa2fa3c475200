// Positions that are not chess (no king, two kings, too many pieces, pawns on the edge ranks,
// the side not to move in check, an en-passant square that fits no pawn) reach the engine
// from files when the board is not validated. It takes them all, so thinking on them must
// stay within bounds and end.
#include "test_interface_support.h"

#include <gtest/gtest.h>

namespace velmor::testing {
namespace {

TEST(ImpossiblePositions, SearchAndQueriesStayWithinBounds) {
    const char* const fens[] = {
        "4k3/8/8/8/8/8/8/8 w - - 0 1",
        "8/8/8/8/8/8/8/4K3 b - - 0 1",
        "8/8/8/8/8/8/8/8 w - - 0 1",
        "4k3/8/8/8/8/8/8/3KK3 w - - 0 1",
        "QQQQk3/QQQQ4/QQQQ4/QQQQ4/QQ6/8/8/4K3 w - - 0 1",
        "QQQQk3/QQQQ4/QQQQ4/QQQQ4/QQ6/8/8/4K3 b - - 0 1",
        "P3k3/8/8/8/8/8/8/p3K3 w - - 0 1",
        "4k3/8/8/8/8/8/4r3/4K3 b - - 0 1",
        "rnbqkbnr/pppppppp/pppppppp/8/8/PPPPPPPP/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "4k3/8/8/3pP3/8/8/8/4K3 w - c6 0 1",
    };
    for (const char* fen : fens) {
        ResetTo(fen);
        Eng().SetSearchDepth(3);
        Eng().StartThinking(INT_MAX);
        TEngineStatus status = RunSlices();
        EXPECT_NE(status, esThinking) << fen;
        TMoveInfo move;
        Eng().GetLastMove(move);
        Eng().GetHintMove(move);
        TPositionInfo info;
        Eng().GetPositionInfo(info);
        TMoveInfo moves[8];
        Eng().ListMoves(TMoveInfo{}, moves, 7);
        Eng().ListOpponentMoves(TMoveInfo{}, moves, 7);
        Eng().StartThinkAhead();
        RunSlices(esThinkingAhead);
        Eng().StopThinking();
    }
}

} // namespace
} // namespace velmor::testing
