// The engine's coroutine: the engine body runs on a stack of its own and control passes
// between the caller and the body only through Transfer. It is realised as a worker thread
// used strictly in turn: exactly one side runs at any moment, and every hand-over goes
// through one mutex, so the two sides never touch engine state at the same time.
#pragma once

#include <cstdint>

namespace velmor {

// Stack of the engine body. The search recurses at most 24 levels; this leaves ample room
// for sanitizer builds.
constexpr std::size_t EngineStackBytes = 4u << 20;

using CoroutineBody = void (*)();

// Starts body on a new coroutine and runs it until its first Transfer. A coroutine that
// was running before is abandoned first. False when the stack could not be set up.
bool StartCoroutine(CoroutineBody body);

// Abandons the running coroutine, if any: it is never resumed again and its stack is
// released. Also run at program exit.
void EndCoroutine();

bool CoroutineRunning();

// Suspends the current side, resumes the other and hands it code; returns the code the
// other side hands back when it transfers in turn.
uint16_t Transfer(uint16_t code);

} // namespace velmor
