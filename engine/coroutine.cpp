// The engine coroutine as a worker thread that runs only while the caller waits for it.
#include "engine/coroutine.h"

#include <condition_variable>
#include <mutex>
#include <pthread.h>

namespace velmor {

namespace {

// Thrown inside the engine side when its coroutine is abandoned, so that its stack unwinds
// and the thread ends.
struct Abandoned {};

enum class Turn { Caller, Engine };

struct CoroutineControl {
    std::mutex Lock;
    std::condition_variable Changed;
    Turn Whose = Turn::Caller;
    uint16_t ToEngine = 0;
    uint16_t ToCaller = 0;
    bool Abandoning = false;
    bool Running = false;
    pthread_t Thread{};
    CoroutineBody Body = nullptr;
};

CoroutineControl Control;
thread_local bool OnEngineSide = false;

void* ThreadEntry(void*) {
    OnEngineSide = true;
    try {
        Control.Body();
    } catch (const Abandoned&) {
    }
    std::lock_guard<std::mutex> guard(Control.Lock);
    Control.Whose = Turn::Caller;
    Control.Changed.notify_all();
    return nullptr;
}

uint16_t CallerTransfer(uint16_t code) {
    std::unique_lock<std::mutex> lock(Control.Lock);
    if (!Control.Running) return 0;
    Control.ToEngine = code;
    Control.Whose = Turn::Engine;
    Control.Changed.notify_all();
    Control.Changed.wait(lock, [] { return Control.Whose == Turn::Caller; });
    return Control.ToCaller;
}

uint16_t EngineTransfer(uint16_t code) {
    std::unique_lock<std::mutex> lock(Control.Lock);
    Control.ToCaller = code;
    Control.Whose = Turn::Caller;
    Control.Changed.notify_all();
    Control.Changed.wait(lock, [] { return Control.Whose == Turn::Engine; });
    if (Control.Abandoning) throw Abandoned{};
    return Control.ToEngine;
}

// Ends the coroutine when the program exits, so no thread outlives the engine state.
struct ExitGuard {
    ~ExitGuard() { EndCoroutine(); }
};
ExitGuard Guard;

} // namespace

bool StartCoroutine(CoroutineBody body) {
    EndCoroutine();
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    bool ok = pthread_attr_setstacksize(&attr, EngineStackBytes) == 0;
    {
        std::unique_lock<std::mutex> lock(Control.Lock);
        Control.Body = body;
        Control.Abandoning = false;
        Control.Whose = Turn::Engine;
        ok = ok && pthread_create(&Control.Thread, &attr, ThreadEntry, nullptr) == 0;
        if (ok) {
            Control.Running = true;
            Control.Changed.wait(lock, [] { return Control.Whose == Turn::Caller; });
        } else {
            Control.Whose = Turn::Caller;
        }
    }
    pthread_attr_destroy(&attr);
    return ok;
}

void EndCoroutine() {
    {
        std::lock_guard<std::mutex> guard(Control.Lock);
        if (!Control.Running) return;
        Control.Abandoning = true;
        Control.Whose = Turn::Engine;
        Control.Changed.notify_all();
    }
    pthread_join(Control.Thread, nullptr);
    std::lock_guard<std::mutex> guard(Control.Lock);
    Control.Running = false;
    Control.Abandoning = false;
    Control.Whose = Turn::Caller;
}

bool CoroutineRunning() {
    std::lock_guard<std::mutex> guard(Control.Lock);
    return Control.Running;
}

uint16_t Transfer(uint16_t code) {
    return OnEngineSide ? EngineTransfer(code) : CallerTransfer(code);
}

} // namespace velmor
