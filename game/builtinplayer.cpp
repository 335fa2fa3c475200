// The built-in engine's searches through the engine interface.
#include "game/builtinplayer.h"

#include "engine/interface.h"
#include "platform/ticks.h"

#include <algorithm>
#include <climits>

namespace velmor {

namespace {

// The longest expected line the working display shows.
constexpr int WorkingLineMoves = 23;

} // namespace

std::string TBuiltInPlayer::Name() const {
    return "Velmor";
}

void TBuiltInPlayer::StartThinking(const TSearchPosition& /*position*/,
                                   const TSearchLimits& limits) {
    if (limits.BudgetMs < 0) {
        deadlineMs = -1;
        engine.StartThinking(limits.BudgetTicks);
        return;
    }
    // The engine's own budget never runs out: the deadline ends the search.
    deadlineMs = MonotonicMs() + limits.BudgetMs;
    engine.StartThinking(INT_MAX);
}

TEngineStatus TBuiltInPlayer::Think(int sliceMs) {
    TEngineStatus status = engine.GetEngineState();
    // Past the deadline the engine finishes its first iteration at most and moves.
    if (deadlineMs >= 0 && status == esThinking) {
        const int64_t now = MonotonicMs();
        if (now >= deadlineMs) {
            engine.ForceMove();
            deadlineMs = -1;
        } else {
            sliceMs = static_cast<int>(std::min<int64_t>(sliceMs, deadlineMs - now));
        }
    }
    engine.ThinkSliceMs(std::max(sliceMs, 1), status);
    return status;
}

TEngineStatus TBuiltInPlayer::State() const {
    return engine.GetEngineState();
}

void TBuiltInPlayer::ForceMove() {
    engine.ForceMove();
}

void TBuiltInPlayer::StopThinking() {
    engine.StopThinking();
}

TSearchWorking TBuiltInPlayer::Working() const {
    TSearchWorking working;
    TMoveInfo line[WorkingLineMoves + 1];
    engine.GetMainLine(working.Value, line, WorkingLineMoves);
    for (const TMoveInfo* m = line; m->Piece != Empty; ++m)
        working.Line.push_back(CoordinateText(*m));
    working.Depth = engine.GetIterationDepth();
    working.Nodes = engine.GetNodeCount64();
    return working;
}

} // namespace velmor
