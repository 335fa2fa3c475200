// What one engine owns: its stored and working state, the coroutine its body runs on, its
// random source, the strong search's switch and table. The interface, the body, the book
// lookup and both searches work on a core handed to them; nothing of it is shared between
// engines, so engines may search in threads of their own.
#pragma once

#include "engine/coroutine.h"
#include "engine/enginestate.h"
#include "engine/random.h"
#include "engine/transposition.h"

#include <memory>

namespace velmor {

struct EngineCore {
    // Operations restore the working copy from the stored one, the body runs on the working
    // copy, and operations that change something store it.
    EngineState Stored;
    EngineState Working;
    Coroutine Body;
    RandomSource Random;
    // The strong search instead of the standard one; kept across resets, like its table.
    bool StrongSearch = false;
    int HashMegabytes = TranspositionTable::DefaultMegabytes;
    // Made at the first strong search, so that an engine that only keeps a game's rules
    // costs no table.
    std::unique_ptr<TranspositionTable> Table;

    TranspositionTable& StrongTable() {
        if (!Table) {
            Table = std::make_unique<TranspositionTable>();
            if (HashMegabytes != TranspositionTable::DefaultMegabytes) Table->Resize(HashMegabytes);
        }
        return *Table;
    }
};

} // namespace velmor
