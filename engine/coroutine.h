// The engine's coroutine: the engine body runs on a stack of its own inside the caller's
// thread, and control passes between the caller and the body only through Transfer, an
// explicit context switch. Nothing runs concurrently within one engine, so its state needs no
// locking and handing control back at the end of a slice costs no thread wake-up. Each engine
// has a coroutine of its own; different engines may run in different threads, and an engine
// may pass from one thread to another between operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace velmor {

// Stack of the engine body. The search recurses at most 24 levels (a few kilobytes each);
// this leaves ample room, also for sanitizer builds with their larger frames.
constexpr std::size_t EngineStackBytes = 4u << 20;

using CoroutineBody = void (*)(void* context);

class Coroutine {
public:
    Coroutine();
    ~Coroutine();
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;

    // Starts body(context) on a new stack and runs it until its first Transfer. A coroutine
    // that was running before is abandoned first. False when the stack could not be set up.
    bool Start(CoroutineBody body, void* context);

    // Abandons the running coroutine, if any: it is never resumed again and its stack is
    // released. Called from the caller's side only.
    void End();

    bool Running() const;

    // Suspends the current side, resumes the other and hands it code; returns the code the
    // other side hands back when it transfers in turn. From the caller's side without a
    // running coroutine it returns 0 at once.
    uint16_t Transfer(uint16_t code);

    struct Control;

private:
    std::unique_ptr<Control> control;
};

} // namespace velmor
