// The board's host on its own: a game model with settings of its own and a stand-in for the
// window, without a main window around them.
#include "window/boardcontroller.h"

#include "engine/interface.h"
#include "settings/settingsrecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmor {
namespace {

// Runs TBoardController against a real game model, with lambdas standing in for the window. Moves
// go from Dropped through the host to the model, and the tests read the outcome back from both.
// The members discard and busy are what the tests turn to refuse giving up a game or to simulate a
// running command, and restarts records what the host asked of the window.
class BoardControllerTest : public testing::Test {
protected:
    void SetUp() override {
        ResetSettings(settings);
        settings.SearchDepth = 1;
        settings.UseOpeningLib = false;
        model.Start();
    }

    // A move as the board makes it: its squares only.
    static TMoveInfo Dropped(int fromFile, int fromRank, int toFile, int toRank) {
        // Files and ranks count from 1, so (5, 2) to (5, 4) is e2 to e4.
        TMoveInfo move;
        move.FromFile = static_cast<uint8_t>(fromFile);
        move.FromRank = static_cast<uint8_t>(fromRank);
        move.ToFile = static_cast<uint8_t>(toFile);
        move.ToRank = static_cast<uint8_t>(toRank);
        return move;
    }

    // Members are built in the order declared, so the ones the host is given must stay above it.
    TSettingsRecord settings;
    TGameModel model{settings};
    int busy = 0;
    bool discard = true;
    std::vector<int> restarts;
    TBoardController host{model, busy,
                          TBoardWindow{[this] { return discard; },
                                       [this](int firstPly) {
                                           restarts.push_back(firstPly);
                                           model.Restart(firstPly);
                                       },
                                       [] {}, [](int) { return std::string(); }, [] {}, [] {},
                                       [](QDialog&) { return 0; }, [] {}}};
};

TEST_F(BoardControllerTest, ADroppedMoveIsCheckedAndPlayedByTheModel) {
    host.BoardStartMove();
    EXPECT_FALSE(host.BoardMovePlayed());
    // e2 to e5 is no pawn move; it must be refused by both calls and leave the record empty.
    EXPECT_FALSE(host.BoardMoveLegal(Dropped(5, 2, 5, 5)));
    EXPECT_FALSE(host.BoardPlayMove(Dropped(5, 2, 5, 5)));
    EXPECT_EQ(model.Record().EntryCount(), 0);
    ASSERT_TRUE(host.BoardMoveLegal(Dropped(5, 2, 5, 4)));
    ASSERT_TRUE(host.BoardPlayMove(Dropped(5, 2, 5, 4)));
    EXPECT_EQ(model.Record().EntryCount(), 1);
    EXPECT_TRUE(host.BoardMovePlayed());
    EXPECT_EQ(host.BoardSideToMove(), Black);
    EXPECT_EQ(host.BoardPosition().At(5, 4).Piece, Pawn);
    // Compares addresses: the host must hand out the model's own object, not a copy.
    EXPECT_EQ(&host.BoardPositionInfo(), &model.CurrentInfo());
}

TEST_F(BoardControllerTest, SetUpWaitsForTheGameToBeGivenUp) {
    ASSERT_TRUE(host.BoardPlayMove(Dropped(5, 2, 5, 4)));
    // The refusal must come before any restart, so the game keeps its one move.
    discard = false;
    EXPECT_FALSE(host.BoardEnterSetup());
    EXPECT_TRUE(restarts.empty());
    EXPECT_EQ(model.Record().EntryCount(), 1);
    // Given up, the game restarts after the ply shown on the position as it stands.
    discard = true;
    ASSERT_TRUE(host.BoardEnterSetup());
    // One move has been played and shown, so the restart is asked for ply 1.
    EXPECT_EQ(restarts, std::vector<int>{1});
    EXPECT_EQ(host.BoardGameMode(), gmSetup);
    EXPECT_EQ(host.BoardPosition().At(5, 4).Piece, Pawn);
    ASSERT_TRUE(host.BoardSetupPosition());
    EXPECT_FALSE(model.StartIsStandard());
    // rfind from position 0 finds the text only at the start, which checks the board and Black to
    // move and leaves the remaining fields open.
    EXPECT_EQ(model.PositionFEN().rfind("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b", 0), 0u)
        << model.PositionFEN();
}

TEST_F(BoardControllerTest, GesturesWaitWhileACommandRuns) {
    EXPECT_FALSE(host.BoardBusy());
    // The host sees the change made after it was built, so it reads this counter itself and not a
    // copy.
    ++busy;
    EXPECT_TRUE(host.BoardBusy());
}

} // namespace
} // namespace velmor
