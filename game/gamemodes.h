// The controller's codes: what it is doing with the game, who plays which side, and the
// press state of the chess clock.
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

// Whether the engine moves for the side to move (sideToMove: White 0, Black 1).
constexpr bool ComputersTurn(uint8_t gameMode, uint8_t players, uint8_t sideToMove) {
    if (gameMode != gmAnalyse && gameMode != gmPlay && gameMode != gmHint) return false;
    switch (players) {
    case plAutoPlay: return true;
    case plPlayWhite: return sideToMove == 1;
    case plPlayBlack: return sideToMove == 0;
    default: return false;
    }
}

} // namespace velmor
