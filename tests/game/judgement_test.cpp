// The verdicts on game states, the state filter, the material count and the computer's
// answer to a draw offer, as plain functions.
#include "game/judgement.h"

#include "gamefiles/fen.h"

#include <gtest/gtest.h>

namespace velmor {

// Checks the decisions about a game's state as functions of their arguments alone, with no model
// or engine running. FilterGameState may turn a state into gsNormal, Judge turns a state into a
// message, a winner and whether the game ends, Material adds up piece values, and
// ComputerRefusesDraw weighs an offer. Most tests are tables with one row for each rule or
// boundary, and the row is named on failure.
TEST(FilterGameState, SettingsAndLoadingHideStates) {
    struct Case {
        uint8_t state;
        TGameMode mode;
        // In the rows below the first flag lets gsLost through and the second gsNoMaterial; a
        // state whose flag is off comes back as gsNormal.
        TStateFilter filter;
        uint8_t expected;
    };
    // With both flags on, whatever is still hidden is hidden by the mode: gmQuiet, gmReplay and
    // gmSilent suppress the draw states tried here, while gmSetup and gmStopped keep them.
    // Checkmate and an agreed draw pass even with both flags off.
    const TStateFilter all{true, true};
    const Case cases[] = {
        {gsLost, gmPlay, all, gsLost},
        {gsLost, gmPlay, {false, true}, gsNormal},
        {gsNoMaterial, gmPlay, {true, false}, gsNormal},
        {gsNoMaterial, gmPlay, all, gsNoMaterial},
        {gsRepetition, gmQuiet, all, gsNormal},
        {gsFiftyMoves, gmReplay, all, gsNormal},
        {gsNoMaterial, gmSilent, all, gsNormal},
        {gsRepetition, gmSetup, all, gsRepetition},
        {gsRepetition, gmStopped, all, gsRepetition},
        {gsCheckmate, gmQuiet, {false, false}, gsCheckmate},
        {gsDrawAgreed, gmPlay, {false, false}, gsDrawAgreed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilterGameState(c.state, c.mode, c.filter), c.expected)
            << int(c.state) << " in mode " << int(c.mode);
}

// The mode matters mainly for the end of the game. In gmAnalyse a mate, a stalemate or a
// repetition is announced but leaves the game open, while a resignation or an agreed draw ends it
// there too.
TEST(Judge, EveryStateItsMessageWinnerAndEnd) {
    struct Case {
        uint8_t state;
        TGameMode mode;
        int message;
        // Compared as a list, so the order counts: a resignation gives the resigning side first
        // and the winner second.
        std::vector<uint8_t> colours;
        bool decided;
        uint8_t winner;
        bool ends;
        bool sounds;
    };
    // Black is to move in every case: White made the last move.
    const Case cases[] = {
        {gsNormal, gmPlay, 0, {}, false, White, false, false},
        {gsCheck, gmPlay, 2031, {}, false, White, false, true},
        {gsCheckmate, gmPlay, 2032, {White}, true, White, true, true},
        {gsCheckmate, gmAnalyse, 2032, {White}, true, White, false, true},
        {gsStalemate, gmPlay, 2033, {Black}, false, White, true, true},
        {gsStalemate, gmAnalyse, 2033, {Black}, false, White, false, true},
        // A resignation occupies the resigning side's ply: Black to move means White resigned.
        {gsLost, gmPlay, 2034, {White, Black}, true, Black, true, true},
        {gsLost, gmAnalyse, 2034, {White, Black}, true, Black, true, true},
        {gsFiftyMoves, gmPlay, 2035, {}, false, White, true, true},
        {gsRepetition, gmAnalyse, 2036, {}, false, White, false, true},
        {gsNoMaterial, gmQuiet, 2037, {}, false, White, true, true},
        {gsDrawAgreed, gmAnalyse, 2038, {}, false, White, true, true},
    };
    for (const Case& c : cases) {
        // Built afresh for each row, so nothing set for one state carries over to the next.
        TJudged judged;
        judged.State = c.state;
        judged.Mode = c.mode;
        judged.SideToMove = Black;
        const TVerdict v = Judge(judged);
        const std::string name = std::to_string(c.state) + " in mode " + std::to_string(c.mode);
        EXPECT_EQ(v.Message, c.message) << name;
        EXPECT_EQ(v.Colours, c.colours) << name;
        EXPECT_EQ(v.Decided, c.decided) << name;
        // The winner has a meaning only in a decided game; the White in the undecided rows just
        // fills the field.
        if (c.decided) {
            EXPECT_EQ(v.Winner, c.winner) << name;
        }
        EXPECT_EQ(v.EndsGame, c.ends) << name;
        EXPECT_EQ(v.Sounds, c.sounds) << name;
    }
}

// These two states need more than the side to move. A mate announcement depends on its count, and
// a forfeit brings its own message and winner, which Judge passes on.
TEST(Judge, MateAnnouncementsAndForfeits) {
    TJudged announced;
    announced.State = gsMateAnnounced;
    announced.Mode = gmPlay;
    EXPECT_EQ(Judge(announced).Message, 0) << "no count, no message";
    EXPECT_FALSE(Judge(announced).Sounds);
    announced.MateIn = 3;
    EXPECT_EQ(Judge(announced).Message, 2039);
    EXPECT_EQ(Judge(announced).MateIn, 3);
    // An announced mate is still to be played out, so the game goes on.
    EXPECT_FALSE(Judge(announced).EndsGame);

    TJudged forfeit;
    forfeit.State = gsTimeForfeit;
    forfeit.Mode = gmAnalyse;
    forfeit.ForfeitMessage = 2043;
    // The side to move is left unset because the winner of a forfeit is taken from here.
    forfeit.ForfeitWinner = Black;
    const TVerdict v = Judge(forfeit);
    EXPECT_EQ(v.Message, 2043);
    EXPECT_EQ(v.Colours, std::vector<uint8_t>{Black});
    EXPECT_TRUE(v.Decided);
    EXPECT_EQ(v.Winner, Black);
    // Unlike a checkmate, a forfeit ends the game even in gmAnalyse.
    EXPECT_TRUE(v.EndsGame);
}

TEST(Material, CountsOneColoursPieces) {
    PositionText position = StandardPosition();
    // Eight pawns make 8, two knights and two bishops 12, two rooks 10 and the queen 9: 39 in all,
    // the king counting nothing.
    EXPECT_EQ(Material(position.Board, White), 39);
    EXPECT_EQ(Material(position.Board, Black), 39);
    // The same position is read over, so pieces left from the starting board would show in the
    // sums. White now has a rook and a pawn, 5 + 1, and Black a queen, 9.
    FENBoard("3qk3/8/8/8/8/8/1P6/4K2R w - - 0 1", position);
    EXPECT_EQ(Material(position.Board, White), 6);
    EXPECT_EQ(Material(position.Board, Black), 9);
}

TEST(ComputerRefusesDraw, TheOfferMeetsTheRules) {
    struct Case {
        const char* name;
        TDrawOffer offer;
        bool refused;
    };
    // Takes the values in the order of TDrawOffer's members, which are filled by position. A new
    // or moved member has to be matched here.
    auto offer = [](TPlayers players, int mine, int theirs, bool last, int value, int ply,
                    bool standard) {
        return TDrawOffer{players, mine, theirs, last, value, ply, standard};
    };
    // The rows sit on both sides of each limit. A value of 10 is accepted and 11 refused. Ply -1
    // means no move made, so ply 59 is the sixtieth, thirty moves by each side, and 58 is one too
    // early; a set-up start has no such wait. The first row gives the computer every reason to
    // refuse, yet in a two-person game none of them counts.
    const Case cases[] = {
        {"a second person always agrees", offer(plTwoPlayer, 1, 39, false, 500, -1, true), false},
        {"less material than the computer", offer(plPlayWhite, 30, 39, true, 0, 80, true), true},
        {"too early in a standard game", offer(plPlayWhite, 39, 39, true, 0, 58, true), true},
        {"late in a standard game", offer(plPlayWhite, 39, 39, true, 10, 59, true), false},
        {"the computer stands better", offer(plPlayWhite, 39, 39, true, 11, 59, true), true},
        {"any time from a set-up start", offer(plPlayBlack, 5, 5, true, 0, 3, false), false},
        {"no move made yet", offer(plPlayBlack, 5, 5, false, 0, -1, false), true},
        {"more material than the computer", offer(plPlayWhite, 40, 30, true, -300, 60, true),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(ComputerRefusesDraw(c.offer), c.refused) << c.name;
}

} // namespace velmor
