// The engine's coroutine: the engine body runs on a stack of its own inside the caller's
// thread, and control passes between the caller and the body only through Transfer, an
// explicit context switch. Nothing runs concurrently, so engine state needs no locking and
// handing control back at the end of a slice costs no thread wake-up.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velmor {

// Stack of the engine body. The search recurses at most 24 levels (a few kilobytes each);
// this leaves ample room, also for sanitizer builds with their larger frames.
constexpr std::size_t EngineStackBytes = 4u << 20;

using CoroutineBody = void (*)();

// Starts body on a new zero-filled stack and runs it until its first Transfer. A coroutine
// that was running before is abandoned first. False when the stack could not be set up.
bool StartCoroutine(CoroutineBody body);

// Abandons the running coroutine, if any: it is never resumed again and its stack is
// released. Also run at program exit. Called from the caller's side only.
void EndCoroutine();

bool CoroutineRunning();

// Suspends the current side, resumes the other and hands it code; returns the code the
// other side hands back when it transfers in turn. From the caller's side without a
// running coroutine it returns 0 at once.
uint16_t Transfer(uint16_t code);

} // namespace velmor
