// Judging a game state as plain functions: which states the settings and the mode let
// through, what a state means for the game (message, winner, end) and what a report must
// announce, the computer's answer to a draw offer and the material count behind it.
#pragma once

#include "engine/types.h"
#include "game/gamemodes.h"

#include <cstdint>
#include <vector>

namespace velmor {
struct TSettingsRecord;
}

namespace velmor {

// The settings the filter reads.
struct TStateFilter {
    bool AllowResign = true;
    bool AllowDraw = true;
};
// The filter of a settings record.
TStateFilter StateFilterOf(const TSettingsRecord& settings);

// Resignation without AllowResign and too little material without AllowDraw count as a normal
// position; the drawing rules are not applied while moves are loaded (modes below gmSetup).
uint8_t FilterGameState(uint8_t state, TGameMode mode, const TStateFilter& filter);

// What a judged state amounts to. Colours are White 0, Black 1.
struct TVerdict {
    uint8_t State = gsNormal;
    // The state message's number (0: none) and its arguments: the colours named, or the moves
    // to mate.
    int Message = 0;
    std::vector<uint8_t> Colours;
    int MateIn = 0;
    // The state names a winner (mate, resignation, forfeit; a mate found in analysis too).
    bool Decided = false;
    uint8_t Winner = White;
    // The game is over: decided or drawn.
    bool EndsGame = false;
    // A state worth a sound (anything but a normal position and a mate announcement).
    bool Sounds = false;
};

// The facts of the position that the verdict rests on.
struct TJudged {
    uint8_t State = gsNormal; // already filtered
    int MateIn = 0;
    TGameMode Mode = gmStopped;
    uint8_t SideToMove = White;
    // For a time forfeit: its message (2041..2044) and the side that wins it.
    int ForfeitMessage = 0;
    uint8_t ForfeitWinner = White;
};

TVerdict Judge(const TJudged& judged);

// The sum of the piece values of a colour: queen 9, rook 5, bishop and knight 3, pawn 1.
int Material(const TBoardArray& board, uint8_t colour);

// What the draw offer of the side to move meets.
struct TDrawOffer {
    TPlayers Players = plNone;
    int OffererMaterial = 0; // the side to move
    int OtherMaterial = 0;
    // The last entry made, when there is one, and the ply it took.
    bool HasLastEntry = false;
    int32_t LastValue = 0;
    int CurrentPly = -1;
    bool StartIsStandard = true;
};

// A second person always agrees. The computer refuses when it has more material; otherwise it
// agrees only after a move, late in a standard game (past ply 58) or in any game from a set-up
// position, and only when its last value was at most 10 (1/256 pawn).
bool ComputerRefusesDraw(const TDrawOffer& offer);

} // namespace velmor
