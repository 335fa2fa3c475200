// The engine coroutine as a second stack with explicit switching (ucontext), annotated for
// AddressSanitizer and ThreadSanitizer so that both follow the switches.
#include "engine/coroutine.h"

#include <cstdlib>
#include <ucontext.h>

#ifndef __has_feature
#define __has_feature(x) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
#define VELMOR_ASAN_FIBERS 1
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif
#if defined(__SANITIZE_THREAD__) || __has_feature(thread_sanitizer)
#define VELMOR_TSAN_FIBERS 1
#include <sanitizer/tsan_interface.h>
#endif

namespace velmor {

namespace {

struct CoroutineControl {
    ucontext_t CallerContext;
    ucontext_t EngineContext;
    void* Stack = nullptr;
    bool Running = false;
    bool OnEngineSide = false;
    uint16_t Delivered = 0;
    CoroutineBody Body = nullptr;
#ifdef VELMOR_ASAN_FIBERS
    const void* CallerStackBottom = nullptr;
    std::size_t CallerStackSize = 0;
#endif
#ifdef VELMOR_TSAN_FIBERS
    void* CallerFiber = nullptr;
    void* EngineFiber = nullptr;
#endif
};

CoroutineControl Control;

// Switches from one side to the other; returns when this side is resumed.
void SwitchTo(bool toEngine) {
    ucontext_t* from = toEngine ? &Control.CallerContext : &Control.EngineContext;
    ucontext_t* to = toEngine ? &Control.EngineContext : &Control.CallerContext;
    Control.OnEngineSide = toEngine;
#ifdef VELMOR_ASAN_FIBERS
    void* fakeStack = nullptr;
    if (toEngine)
        __sanitizer_start_switch_fiber(&fakeStack, Control.Stack, EngineStackBytes);
    else
        __sanitizer_start_switch_fiber(&fakeStack, Control.CallerStackBottom,
                                       Control.CallerStackSize);
#endif
#ifdef VELMOR_TSAN_FIBERS
    __tsan_switch_to_fiber(toEngine ? Control.EngineFiber : Control.CallerFiber, 0);
#endif
    swapcontext(from, to);
#ifdef VELMOR_ASAN_FIBERS
    const void* cameFrom = nullptr;
    std::size_t cameFromSize = 0;
    __sanitizer_finish_switch_fiber(fakeStack, &cameFrom, &cameFromSize);
    if (toEngine) return;
    Control.CallerStackBottom = cameFrom;
    Control.CallerStackSize = cameFromSize;
#endif
}

void Entry() {
#ifdef VELMOR_ASAN_FIBERS
    __sanitizer_finish_switch_fiber(nullptr, &Control.CallerStackBottom, &Control.CallerStackSize);
#endif
    // The body never returns; it is abandoned instead.
    Control.Body();
}

// Releases the engine stack when the program exits.
struct ExitGuard {
    ~ExitGuard() { EndCoroutine(); }
};
ExitGuard Guard;

} // namespace

bool StartCoroutine(CoroutineBody body) {
    EndCoroutine();
    // Not zeroed: a stack needs no clearing, and clearing 4 MiB at every reset costs more
    // than reading a whole game.
    Control.Stack = std::malloc(EngineStackBytes);
    if (!Control.Stack) return false;
    if (getcontext(&Control.EngineContext) != 0) {
        std::free(Control.Stack);
        Control.Stack = nullptr;
        return false;
    }
    Control.EngineContext.uc_stack.ss_sp = Control.Stack;
    Control.EngineContext.uc_stack.ss_size = EngineStackBytes;
    Control.EngineContext.uc_link = &Control.CallerContext;
    makecontext(&Control.EngineContext, Entry, 0);
    Control.Body = body;
#ifdef VELMOR_TSAN_FIBERS
    Control.CallerFiber = __tsan_get_current_fiber();
    Control.EngineFiber = __tsan_create_fiber(0);
#endif
    Control.Running = true;
    SwitchTo(true);
    return true;
}

void EndCoroutine() {
    if (!Control.Running || Control.OnEngineSide) return;
    Control.Running = false;
#ifdef VELMOR_TSAN_FIBERS
    __tsan_destroy_fiber(Control.EngineFiber);
    Control.EngineFiber = nullptr;
#endif
#ifdef VELMOR_ASAN_FIBERS
    // The abandoned frames leave their red zones behind.
    ASAN_UNPOISON_MEMORY_REGION(Control.Stack, EngineStackBytes);
#endif
    std::free(Control.Stack);
    Control.Stack = nullptr;
}

bool CoroutineRunning() {
    return Control.Running;
}

uint16_t Transfer(uint16_t code) {
    if (!Control.Running) return 0;
    Control.Delivered = code;
    SwitchTo(!Control.OnEngineSide);
    return Control.Delivered;
}

} // namespace velmor
