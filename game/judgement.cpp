// The verdicts on game states and the computer's answer to a draw offer.
#include "game/judgement.h"

#include "settings/settingsrecord.h"

namespace velmor {

// Turns a game state into its consequences in two steps: the settings and the mode first decide
// whether the state counts, then Judge maps it to message, winner, end and sound. Judge reads no
// settings, so its caller must filter the state first. The draw answer is a separate path that
// compares two material sums before it looks at the last value. Nothing is kept between calls.
TStateFilter StateFilterOf(const TSettingsRecord& s) {
    return {s.AllowResign, s.AllowDraw};
}

uint8_t FilterGameState(uint8_t state, TGameMode mode, const TStateFilter& filter) {
    if (state == gsLost && !filter.AllowResign) return gsNormal;
    if (state == gsNoMaterial && !filter.AllowDraw) return gsNormal;
    // This relies on the order of TGameMode: a mode placed before gmSetup loses these three draws.
    if ((state == gsFiftyMoves || state == gsRepetition || state == gsNoMaterial) && mode < gmSetup)
        return gsNormal;
    return state;
}

TVerdict Judge(const TJudged& judged) {
    TVerdict v;
    v.State = judged.State;
    const uint8_t mover = judged.SideToMove;
    // Flips 0 and 1, so the colour must be one of those two.
    const uint8_t moved = mover ^ 1;
    // 1. The message and, for a decided game, the winner.
    switch (judged.State) {
    case gsCheck: v.Message = 2031; break;
    case gsCheckmate:
        v.Decided = true;
        v.Winner = moved;
        v.Message = 2032;
        v.Colours = {moved};
        break;
    case gsStalemate:
        v.Message = 2033;
        v.Colours = {mover};
        break;
    case gsLost:
        // The resignation occupies the resigning side's ply.
        v.Decided = true;
        // With White resigning, Black is to move afterwards: the winner is 1 and the colours are
        // {0, 1}, loser first.
        v.Winner = mover;
        v.Message = 2034;
        v.Colours = {moved, mover};
        break;
    case gsMateAnnounced:
        // A count of 0 leaves the message at 0, so nothing is announced.
        if (judged.MateIn > 0) {
            v.Message = 2039;
            v.MateIn = judged.MateIn;
        }
        break;
    case gsFiftyMoves: v.Message = 2035; break;
    case gsRepetition: v.Message = 2036; break;
    case gsNoMaterial: v.Message = 2037; break;
    case gsDrawAgreed: v.Message = 2038; break;
    case gsTimeForfeit:
        v.Decided = true;
        v.Winner = judged.ForfeitWinner;
        v.Message = judged.ForfeitMessage;
        v.Colours = {judged.ForfeitWinner};
        break;
    default: break;
    }
    // 2. Whether the game ends: analysis goes on through the rules' ends, never through a
    //    resignation, an agreed draw or a forfeit.
    switch (judged.State) {
    case gsCheckmate:
    case gsStalemate:
    case gsFiftyMoves:
    case gsRepetition:
    // In analysis a checkmate is still Decided with a winner, though EndsGame stays false.
    case gsNoMaterial: v.EndsGame = judged.Mode != gmAnalyse; break;
    case gsLost:
    case gsDrawAgreed:
    case gsTimeForfeit: v.EndsGame = true; break;
    default: break;
    }
    v.Sounds = judged.State != gsNormal && judged.State != gsMateAnnounced;
    return v;
}

int Material(const TBoardArray& board, uint8_t colour) {
    static constexpr int Values[7] = {0, 0, 9, 5, 3, 3, 1};
    int sum = 0;
    for (const auto& file : board.Cells)
        for (const TBoardCell& cell : file)
            if (cell.Piece != Empty && cell.Piece <= Pawn && cell.Colour == colour)
                sum += Values[cell.Piece];
    return sum;
}

bool ComputerRefusesDraw(const TDrawOffer& offer) {
    if (offer.Players == plTwoPlayer) return false;
    // Equal material passes on to the next tests.
    if (offer.OffererMaterial < offer.OtherMaterial) return true;
    const bool longEnough = offer.CurrentPly > 58 || !offer.StartIsStandard;
    // After ply 59 of a standard game, a last value of 10 is accepted and 11 refused.
    return !(offer.HasLastEntry && longEnough && offer.LastValue <= 10);
}

} // namespace velmor
