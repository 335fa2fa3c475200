// The controller's codes: what it is doing with the game, who plays which side, the press
// state of the chess clock and how much a report of the game state does.
#pragma once

#include <cstdint>

namespace velmor {

enum TGameMode : uint8_t {
    gmSilent = 0,
    gmQuiet = 1,
    gmReplay = 2,
    gmSetup = 3,
    gmStopped = 4,
    gmAnalyse = 5,
    gmPlay = 6,
    gmHint = 7,
};

enum TPlayers : uint8_t {
    plNone = 0,
    plAutoPlay = 1,
    plPlayWhite = 2,
    plPlayBlack = 3,
    plTwoPlayer = 4,
};

enum TClockState : uint8_t {
    csPressed = 0,
    csRunning = 1,
    csMoved = 2,
};

// How much a report of the game state does: a periodic refresh reports only a change; after a
// retraction, a jump or an options change it is silent; after a new start position it sounds;
// after a move it also speaks the move.
enum TReportLevel : uint8_t {
    rlRefresh = 0,
    rlRetract = 1,
    rlPosition = 2,
    rlMove = 3,
};

// The modes in which the engine works for a side: analysing, playing, hinting.
constexpr bool EngineMode(TGameMode mode) {
    return mode == gmAnalyse || mode == gmPlay || mode == gmHint;
}

// Whether the engine moves for the side to move (sideToMove: White 0, Black 1).
constexpr bool ComputersTurn(TGameMode gameMode, TPlayers players, uint8_t sideToMove) {
    if (!EngineMode(gameMode)) return false;
    switch (players) {
    case plAutoPlay: return true;
    case plPlayWhite: return sideToMove == 1;
    case plPlayBlack: return sideToMove == 0;
    default: return false;
    }
}

} // namespace velmor
