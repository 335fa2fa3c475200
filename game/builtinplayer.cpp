// The built-in engine's searches on an engine of its own, and how that engine follows the
// game.
#include "game/builtinplayer.h"

#include "engine/interface.h"
#include "engine/pvlines.h"
#include "engine/strength.h"
#include "notation/movetext.h"
#include "notation/notationsettings.h"
#include "platform/ticks.h"

#include <algorithm>
#include <climits>

namespace velmor {

namespace {

// The longest expected line the working display shows.
constexpr int WorkingLineMoves = 23;
constexpr int MaxSearchDepth = 23;

bool SameStart(const TSearchPosition& a, const TSearchPosition& b) {
    if (a.FirstPly != b.FirstPly || a.StandardStart != b.StandardStart) return false;
    return a.StandardStart || (BoardsEqual(a.StartBoard, b.StartBoard) &&
                               PositionInfosEqual(a.StartInfo, b.StartInfo));
}

bool SameGame(const TSearchPosition& a, const TSearchPosition& b) {
    return SameStart(a, b) && a.Moves == b.Moves;
}

} // namespace

TEngineStrength StrengthFor(const TSettingsRecord& s, bool standardStart, bool analyse) {
    const bool book = s.UseOpeningLib && standardStart && !analyse;
    const bool rated = s.PlayAtRating && !analyse;
    const int depth = rated ? StrengthForRating(s.Rating).Depth : s.SearchDepth;
    TEngineStrength strength;
    strength.BookPlies = book ? depth * 2 : 0;
    strength.Depth = analyse ? MaxSearchDepth : depth;
    if (rated) strength.Variety = StrengthForRating(s.Rating).Variety;
    strength.Strong = s.StrongSearch;
    return strength;
}

std::string TBuiltInPlayer::Name() const {
    return "Velmor";
}

void TBuiltInPlayer::NewGame() {
    engine.CloseEngine();
    held.reset();
    deadlineMs = -1;
}

void TBuiltInPlayer::SetStrength(const TEngineStrength& value) {
    strength = value;
    ApplyStrength();
}

void TBuiltInPlayer::ApplyStrength() {
    engine.SetBookMoves(strength.BookPlies);
    engine.SetSearchDepth(strength.Depth);
    if (strength.Variety) engine.SetRootVariety(*strength.Variety);
    engine.SetStrongSearch(strength.Strong);
}

void TBuiltInPlayer::Follow(const TSearchPosition& position) {
    if (held && SameGame(*held, position)) return;
    // 1. The start of the game, as the rules position took it, with the strength asked for.
    if (position.StandardStart)
        engine.ResetEngine(nullptr, nullptr);
    else
        engine.ResetEngine(&position.StartBoard, &position.StartInfo);
    engine.SetSideToMove(static_cast<uint8_t>(position.FirstPly & 1));
    ApplyStrength();
    // 2. Every move of the game since, as recorded.
    held = position;
    for (const TMoveInfo& move : position.Played) {
        if (!engine.EnterGameMove(move)) {
            held.reset();
            return;
        }
    }
}

void TBuiltInPlayer::StartThinking(const TSearchPosition& position, const TSearchLimits& limits) {
    if (own) strength = StrengthFor(*own, position.StandardStart, false);
    Follow(position);
    if (own) ApplyStrength();
    // Only an analysis asks for more than the best line.
    engine.SetPvLines(limits.Lines);
    if (limits.BudgetMs < 0) {
        deadlineMs = -1;
        engine.StartThinking(limits.BudgetTicks);
        return;
    }
    // The engine's own budget never runs out: the deadline ends the search.
    deadlineMs = MonotonicMs() + limits.BudgetMs;
    engine.StartThinking(INT_MAX);
}

void TBuiltInPlayer::StartThinkAhead(const TSearchPosition& position) {
    Follow(position);
    engine.StartThinkAhead();
}

void TBuiltInPlayer::MoveMade(const TSearchPosition& before, const TMoveInfo& move) {
    if (!held || !SameGame(*held, before)) return;
    // 1. A user's move reaches a search on the reply it expected as the engine's operations
    //    take it: a hit keeps the search, a miss starts afresh.
    // 2. The engine must hold the game with the move after it; otherwise it is brought in step
    //    before its next search.
    TMoveInfo played;
    if (!engine.EnterGameMove(move) || engine.GetLastMove(played) ||
        CoordinateText(played) != CoordinateText(move)) {
        held.reset();
        return;
    }
    held->Moves.push_back(CoordinateText(played));
    held->Played.push_back(played);
}

void TBuiltInPlayer::MoveRetracted(const TMoveInfo& move) {
    if (!held || held->Moves.empty() || held->Moves.back() != CoordinateText(move)) {
        held.reset();
        return;
    }
    engine.TakeBackMove(move);
    held->Moves.pop_back();
    held->Played.pop_back();
}

TMoveInfo TBuiltInPlayer::TakeMove() {
    TMoveInfo move;
    engine.GetLastMove(move);
    if (held) {
        held->Moves.push_back(CoordinateText(move));
        held->Played.push_back(move);
    }
    return move;
}

TMoveInfo TBuiltInPlayer::ExpectedReply(const TSearchPosition& game) const {
    if (!held || !SameGame(*held, game)) return TMoveInfo{};
    return ExpectedReply();
}

TMoveInfo TBuiltInPlayer::ExpectedReply() const {
    TMoveInfo expected;
    engine.GetHintMove(expected);
    return expected;
}

void TBuiltInPlayer::MainLine(int& value, TMoveInfo* moves, int count) const {
    moves[0] = TMoveInfo{};
    engine.GetMainLine(value, moves, count);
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
    line[0] = TMoveInfo{};
    engine.GetMainLine(working.Value, line, WorkingLineMoves);
    for (const TMoveInfo* m = line; m->Piece != Empty; ++m)
        working.Line.push_back(CoordinateText(*m));
    working.Depth = engine.GetIterationDepth();
    working.Nodes = engine.GetNodeCount64();
    // 2. The best lines, when the search looks for more than one.
    TSearchLine shown;
    const uint8_t side = engine.GetSideToMove();
    const TSettingsRecord* lines = own ? &*own : lineSettings;
    const NotationMode mode = lines ? NotationOf(lines->Notation) : nmLongAlgebraic;
    for (int i = 0; engine.GetPvLine(i, shown.Depth, shown.Value, line, WorkingLineMoves); ++i) {
        shown.Moves.clear();
        shown.Texts.clear();
        uint8_t mover = side;
        for (const TMoveInfo* m = line; m->Piece != Empty; ++m, mover ^= 1) {
            shown.Moves.push_back(CoordinateText(*m));
            shown.Texts.push_back(BestLineMoveText(mode, *m, mover));
        }
        if (!shown.Moves.empty()) working.Lines.push_back(shown);
    }
    RankPvLines(working.Lines);
    if (working.Lines.size() < 2) working.Lines.clear();
    return working;
}

} // namespace velmor
