// The arithmetic of the time controls as plain functions: the engine's thinking budget, the
// user's turn allowance and the four ways of losing on time. All values are ticks of 1/18.2
// second; the controller reads the clocks and passes what they show.
#pragma once

#include "game/gamemodes.h"

#include <cstdint>

namespace velmor {
struct TSettingsRecord;
}

namespace velmor {

constexpr int NoTimeLimit = 2147483647;
constexpr int TicksPerMinute = 1092;
constexpr int TicksPerHour = 65520;
// The shortest budget and turn allowance: half a second.
constexpr int MinimumTurnTicks = 9;

// The time-control settings that the arithmetic reads.
struct TTimeControl {
    int TimeLimitType = 0;
    int MinsPerGame = 0;
    int SecsPerTurn = 0;
    int MovesPerHour = 0;
    int SecsInSandclock = 0;
    int UserLimit = 0;
};

// The time control of a settings record.
TTimeControl TimeControlOf(const TSettingsRecord& settings);

// What the clocks show: the side on move ("active", none before the first turn) and both
// players' elapsed time.
struct TClockReadings {
    bool HasActive = false;
    int ActiveFullTicks = 0;
    int ActiveLapTicks = 0;
    int WhiteFullTicks = 0;
    int BlackFullTicks = 0;
};

// The turn allowance left to the side on move; the engine moves for the user at 9 or less.
int TurnTimeRemaining(const TTimeControl& control, const TClockReadings& clocks);

// The engine's budget for its next search. own and other are the elapsed ticks of the side
// the engine moves for and of the side that moved last.
int ThinkingBudget(const TTimeControl& control, TGameMode gameMode, int searchDepth, int endPly,
                   int ownFullTicks, int otherFullTicks, int turnTimeRemaining);

int GameTimeLimit(const TTimeControl& control);
bool GameTimeExpired(const TTimeControl& control, TPlayers players, const TClockReadings& clocks);
bool TurnTimeExpired(const TTimeControl& control, const TClockReadings& clocks);
// sideToMove: White 0, Black 1; endPly counts the plies recorded.
bool HourTimeExpired(const TTimeControl& control, const TClockReadings& clocks, int endPly,
                     uint8_t sideToMove);
bool SandTimeExpired(const TTimeControl& control, const TClockReadings& clocks);
bool TimeExpired(const TTimeControl& control, TPlayers players, const TClockReadings& clocks,
                 int endPly, uint8_t sideToMove);

// The side that used less time wins a game-time forfeit: Black when White used at least as
// much.
uint8_t PlayedLeastTime(const TClockReadings& clocks);
// The message naming a time forfeit: 2041 game time, 2042 turn time, 2043 moves per hour,
// 2044 sandclock.
int TimeForfeitMessage(const TTimeControl& control);

} // namespace velmor
