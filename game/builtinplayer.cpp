// The built-in engine's searches through the engine interface.
#include "game/builtinplayer.h"

#include "engine/interface.h"
#include "notation/movetext.h"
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
        velmor::StartThinking(limits.BudgetTicks);
        return;
    }
    // The engine's own budget never runs out: the deadline ends the search.
    deadlineMs = MonotonicMs() + limits.BudgetMs;
    velmor::StartThinking(INT_MAX);
}

TEngineStatus TBuiltInPlayer::Think(int sliceMs) {
    TEngineStatus status = GetEngineState();
    // Past the deadline the engine finishes its first iteration at most and moves.
    if (deadlineMs >= 0 && status == esThinking) {
        const int64_t now = MonotonicMs();
        if (now >= deadlineMs) {
            velmor::ForceMove();
            deadlineMs = -1;
        } else {
            sliceMs = static_cast<int>(std::min<int64_t>(sliceMs, deadlineMs - now));
        }
    }
    ThinkSliceMs(std::max(sliceMs, 1), status);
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
    // 2. The best lines, when the search looks for more than one.
    TSearchLine shown;
    const uint8_t side = GetSideToMove();
    for (int i = 0; GetPvLine(i, shown.Depth, shown.Value, line, WorkingLineMoves); ++i) {
        shown.Moves.clear();
        shown.Texts.clear();
        uint8_t mover = side;
        for (const TMoveInfo* m = line; m->Piece != Empty; ++m, mover ^= 1) {
            shown.Moves.push_back(CoordinateText(*m));
            shown.Texts.push_back(BestLineMoveText(*m, mover));
        }
        if (!shown.Moves.empty()) working.Lines.push_back(shown);
    }
    if (working.Lines.size() < 2) working.Lines.clear();
    return working;
}

} // namespace velmor
