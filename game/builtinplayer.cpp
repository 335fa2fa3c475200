// The built-in engine's searches through the engine interface.
#include "game/builtinplayer.h"

#include "engine/interface.h"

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
    velmor::StartThinking(limits.BudgetTicks);
}

TEngineStatus TBuiltInPlayer::Think(int sliceMs) {
    TEngineStatus status = GetEngineState();
    ThinkSliceMs(sliceMs, status);
    return status;
}

TEngineStatus TBuiltInPlayer::State() const {
    return GetEngineState();
}

void TBuiltInPlayer::ForceMove() {
    velmor::ForceMove();
}

void TBuiltInPlayer::StopThinking() {
    velmor::StopThinking();
}

TSearchWorking TBuiltInPlayer::Working() const {
    TSearchWorking working;
    TMoveInfo line[WorkingLineMoves + 1];
    GetMainLine(working.Value, line, WorkingLineMoves);
    for (const TMoveInfo* m = line; m->Piece != Empty; ++m)
        working.Line.push_back(CoordinateText(*m));
    working.Depth = GetIterationDepth();
    working.Nodes = GetNodeCount64();
    return working;
}

} // namespace velmor
