// The taken-pieces bookkeeping: counts, the order of capture, promoted pieces going back,
// and the rebuild from full material.
#include "board/taken.h"

#include "engine/types.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

std::vector<int> Order(const TTakenSide& side) {
    std::vector<int> order;
    for (uint8_t type : side.TakenOrder)
        if (type) order.push_back(type);
    return order;
}

TEST(TakenPieces, OrderOfCaptureAndRemoval) {
    TTakenPieces t;
    t.AddTaken(Black, Pawn);
    t.AddTaken(Black, Knight);
    t.AddTaken(Black, Pawn);
    EXPECT_EQ(Order(t.Side[Black]), (std::vector<int>{Pawn, Knight, Pawn}));
    EXPECT_EQ(t.Side[Black].TakenCount[Pawn], 2);
    // The last pawn slot goes and the later slots close up.
    t.RemoveTaken(Black, Pawn);
    EXPECT_EQ(Order(t.Side[Black]), (std::vector<int>{Pawn, Knight}));
    t.RemoveTaken(Black, Pawn);
    EXPECT_EQ(Order(t.Side[Black]), (std::vector<int>{Knight}));
    EXPECT_TRUE(Order(t.Side[White]).empty());
}

TEST(TakenPieces, PromotedQueenCountsBackAsPawn) {
    TTakenPieces t;
    t.AddTaken(White, Pawn);
    // A queen that was never taken goes back: it was a pawn.
    t.RemoveTaken(White, Queen);
    EXPECT_EQ(t.Side[White].TakenCount[Pawn], 0);
    EXPECT_EQ(t.Side[White].TakenCount[Queen], 0);
    EXPECT_TRUE(Order(t.Side[White]).empty());
}

TEST(TakenPieces, RebuildLeavesWhatIsMissing) {
    TTakenPieces t;
    t.ResetToFullMaterial();
    // The board still holds all but a knight and two pawns.
    for (int type : {King, Queen, Rook, Rook, Bishop, Bishop, Knight}) t.RemoveTaken(White, type);
    for (int n = 0; n < 6; ++n) t.RemoveTaken(White, Pawn);
    EXPECT_EQ(Order(t.Side[White]), (std::vector<int>{Knight, Pawn, Pawn}));
    EXPECT_EQ(t.Side[White].TakenCount[Knight], 1);
    EXPECT_EQ(t.Side[White].TakenCount[Pawn], 2);
}

TEST(TakenPieces, FullListAndBadInput) {
    TTakenPieces t;
    for (int n = 0; n < 20; ++n) t.AddTaken(White, Pawn);
    EXPECT_EQ(Order(t.Side[White]).size(), 16u);
    EXPECT_EQ(t.Side[White].TakenCount[Pawn], 20);
    t.AddTaken(2, Pawn);
    t.AddTaken(White, 7);
    t.RemoveTaken(White, 0);
    EXPECT_EQ(t.Side[White].TakenCount[Pawn], 20);
}

} // namespace
} // namespace velmor
