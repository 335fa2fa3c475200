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

struct Coroutine::Control {
    ucontext_t CallerContext;
    ucontext_t EngineContext;
    void* Stack = nullptr;
    bool Running = false;
    bool OnEngineSide = false;
    uint16_t Delivered = 0;
    CoroutineBody Body = nullptr;
    void* Context = nullptr;
#ifdef VELMOR_ASAN_FIBERS
    const void* CallerStackBottom = nullptr;
    std::size_t CallerStackSize = 0;
#endif
#ifdef VELMOR_TSAN_FIBERS
    void* CallerFiber = nullptr;
    void* EngineFiber = nullptr;
#endif
};

namespace {

// Switches from one side to the other; returns when this side is resumed.
void SwitchTo(Coroutine::Control& c, bool toEngine) {
    ucontext_t* from = toEngine ? &c.CallerContext : &c.EngineContext;
    ucontext_t* to = toEngine ? &c.EngineContext : &c.CallerContext;
    c.OnEngineSide = toEngine;
#ifdef VELMOR_ASAN_FIBERS
    void* fakeStack = nullptr;
    if (toEngine)
        __sanitizer_start_switch_fiber(&fakeStack, c.Stack, EngineStackBytes);
    else
        __sanitizer_start_switch_fiber(&fakeStack, c.CallerStackBottom, c.CallerStackSize);
#endif
#ifdef VELMOR_TSAN_FIBERS
    // The caller is whichever thread drives the engine now: an engine made in one thread may
    // be handed to another (one at a time).
    if (toEngine) c.CallerFiber = __tsan_get_current_fiber();
    __tsan_switch_to_fiber(toEngine ? c.EngineFiber : c.CallerFiber, 0);
#endif
    swapcontext(from, to);
#ifdef VELMOR_ASAN_FIBERS
    const void* cameFrom = nullptr;
    std::size_t cameFromSize = 0;
    __sanitizer_finish_switch_fiber(fakeStack, &cameFrom, &cameFromSize);
    if (toEngine) return;
    c.CallerStackBottom = cameFrom;
    c.CallerStackSize = cameFromSize;
#endif
}

// makecontext hands over ints only, so the control record travels in two halves.
void Entry(unsigned high, unsigned low) {
    const uintptr_t address = (static_cast<uintptr_t>(high) << 16 << 16) | low;
    Coroutine::Control& c = *reinterpret_cast<Coroutine::Control*>(address);
#ifdef VELMOR_ASAN_FIBERS
    __sanitizer_finish_switch_fiber(nullptr, &c.CallerStackBottom, &c.CallerStackSize);
#endif
    // The body never returns; it is abandoned instead.
    c.Body(c.Context);
}

} // namespace

Coroutine::Coroutine() : control(std::make_unique<Control>()) {}

Coroutine::~Coroutine() {
    End();
}

bool Coroutine::Start(CoroutineBody body, void* context) {
    End();
    // Not zeroed: a stack needs no clearing, and clearing 4 MiB at every reset costs more
    // than reading a whole game.
    control->Stack = std::malloc(EngineStackBytes);
    if (!control->Stack) return false;
    if (getcontext(&control->EngineContext) != 0) {
        std::free(control->Stack);
        control->Stack = nullptr;
        return false;
    }
    control->EngineContext.uc_stack.ss_sp = control->Stack;
    control->EngineContext.uc_stack.ss_size = EngineStackBytes;
    control->EngineContext.uc_link = &control->CallerContext;
    const auto address = reinterpret_cast<uintptr_t>(control.get());
    makecontext(&control->EngineContext, reinterpret_cast<void (*)()>(&Entry), 2,
                static_cast<unsigned>(address >> 16 >> 16), static_cast<unsigned>(address));
    control->Body = body;
    control->Context = context;
#ifdef VELMOR_TSAN_FIBERS
    control->CallerFiber = __tsan_get_current_fiber();
    control->EngineFiber = __tsan_create_fiber(0);
#endif
    control->Running = true;
    SwitchTo(*control, true);
    return true;
}

void Coroutine::End() {
    Control& c = *control;
    if (!c.Running || c.OnEngineSide) return;
    c.Running = false;
#ifdef VELMOR_TSAN_FIBERS
    __tsan_destroy_fiber(c.EngineFiber);
    c.EngineFiber = nullptr;
#endif
#ifdef VELMOR_ASAN_FIBERS
    // The abandoned frames leave their red zones behind.
    ASAN_UNPOISON_MEMORY_REGION(c.Stack, EngineStackBytes);
#endif
    std::free(c.Stack);
    c.Stack = nullptr;
}

bool Coroutine::Running() const {
    return control->Running;
}

uint16_t Coroutine::Transfer(uint16_t code) {
    Control& c = *control;
    if (!c.Running) return 0;
    c.Delivered = code;
    SwitchTo(c, !c.OnEngineSide);
    return c.Delivered;
}

} // namespace velmor
