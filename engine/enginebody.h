// The engine body that runs on the coroutine: waiting for work, thinking, thinking ahead,
// playing the user's move, and the slice check through which the search yields.
#pragma once

#include <cstdint>

namespace velmor {

struct EngineCore;

// Hand-over codes.
constexpr uint16_t CodeThink = 1;
constexpr uint16_t CodeThinkAhead = 2;
constexpr uint16_t CodeSlice = 3;
constexpr uint16_t CodeIdle = 4;
constexpr uint16_t CodeUserMove = 5;
constexpr uint16_t CodeSliceUsed = 6;
constexpr uint16_t CodeStop = 7;
constexpr uint16_t CodeWaitThink = 1;

// The coroutine's body; core is the EngineCore it serves.
void EngineBody(void* core);

// Called by the search after each move it has taken back, at search ply `ply` (the moves
// of entries 0..ply-1 are on the board). When the slice is used up it takes the search
// line back, yields, and on return puts the line back (or aborts the search).
void SliceCheck(EngineCore& core, int ply);

} // namespace velmor
