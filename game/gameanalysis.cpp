// Analysing a game position by position, and judging its plies from what the engine found.
#include "game/gameanalysis.h"

#include "engine/enginestate.h"
#include "engine/interface.h"
#include "game/builtinplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velmor {

namespace {

// Engine values this near a mate are mates (as the evaluation series reads them); another
// program's centipawns are clamped well below.
constexpr int MateThreshold = MateValue - MatePly * 40;

// Room for the legal moves of any position.
constexpr int MaxLegalMovesListed = 255;

// The waiting slice of a run without a window.
constexpr int RunSliceMs = 50;

bool EndsGame(uint8_t state) {
    return state == gsCheckmate || state == gsStalemate;
}

// A verdict as the comparison sees it: centipawns held to the cap, a mate at it.
int CappedValue(const TPositionVerdict& verdict, int cap) {
    if (verdict.MateIn != 0) return verdict.MateIn > 0 ? cap : -cap;
    return std::clamp(verdict.Centipawns, -cap, cap);
}

// The moves as records, when the game came with their texts only: each text is one of the
// legal moves of its position. Moves after one that is not stay texts only.
void CompletePlayed(TAnalysisGame& game) {
    if (game.Played.size() >= game.Moves.size()) return;
    TEngine rules;
    if (game.Start.StandardStart)
        rules.ResetEngine(nullptr, nullptr);
    else
        rules.ResetEngine(&game.Start.StartBoard, &game.Start.StartInfo);
    rules.SetSideToMove(game.FirstSide);
    game.Played.clear();
    for (const std::string& word : game.Moves) {
        TMoveInfo legal[MaxLegalMovesListed + 1];
        rules.ListMoves(TMoveInfo{}, legal, MaxLegalMovesListed);
        const TMoveInfo* found = nullptr;
        for (const TMoveInfo* m = legal; m->Piece != Empty && !found; ++m)
            if (CoordinateText(*m) == word) found = m;
        if (!found || !rules.EnterGameMove(*found)) return;
        TMoveInfo played;
        rules.GetLastMove(played);
        game.Played.push_back(played);
    }
}

} // namespace

std::unique_ptr<TPlayer> BuiltInAnalyst(int depth, bool strongSearch) {
    auto player = std::make_unique<TBuiltInPlayer>();
    TEngineStrength strength;
    strength.BookPlies = 0;
    if (depth > 0) strength.Depth = depth;
    strength.Strong = strongSearch;
    player->SetStrength(strength);
    return player;
}

TSearchLimits AnalysisLimits(int64_t moveMs, int depth) {
    TSearchLimits limits;
    if (moveMs > 0) {
        // Another program reads the move time, the built-in engine its budget.
        limits.MoveTimeMs = moveMs;
        limits.BudgetMs = moveMs;
    } else {
        limits.Depth = std::max(depth, 1);
        limits.BudgetTicks = std::numeric_limits<int>::max();
    }
    return limits;
}

TPositionVerdict VerdictOfWorking(const TSearchWorking& working) {
    TPositionVerdict verdict;
    verdict.Searched = true;
    verdict.Line = working.Line;
    const int value = working.Value;
    if (std::abs(value) >= MateThreshold) {
        // A mate p plies into the search is a mate in (p + 1) div 2 moves.
        const int plies = (MateValue - std::abs(value)) / MatePly;
        const int moves = std::max((plies + 1) / 2, 1);
        verdict.MateIn = value > 0 ? moves : -moves;
    } else {
        verdict.Centipawns = static_cast<int>(std::lround(value * 100.0 / 256.0));
    }
    return verdict;
}

TEvaluation WhiteEvaluation(const TPositionVerdict& verdict, uint8_t sideToMove) {
    const int sign = sideToMove == White ? 1 : -1;
    if (verdict.MateIn != 0) return TEvaluation{0, sign * verdict.MateIn};
    return TEvaluation{sign * verdict.Centipawns / 100.0, 0};
}

std::vector<TPlyVerdict> JudgeGame(const TAnalysisGame& game,
                                   const std::vector<TPositionVerdict>& positions,
                                   const TAnalysisThresholds& thresholds) {
    std::vector<TPlyVerdict> plies(game.Moves.size());
    const auto sideAt = [&](size_t position) {
        return static_cast<uint8_t>((game.FirstSide + position) & 1);
    };
    const auto known = [&](size_t position) {
        return position < positions.size() && positions[position].Searched;
    };
    for (size_t i = 0; i < plies.size(); ++i) {
        TPlyVerdict& ply = plies[i];
        const size_t before = i, after = i + 1;
        const uint8_t state = i < game.States.size() ? game.States[i] : uint8_t{gsNormal};
        // 1. The evaluation of the position the ply left, when it was searched.
        if (!EndsGame(state) && known(after))
            ply.Evaluation = WhiteEvaluation(positions[after], sideAt(after));
        // 2. The value from the mover's side before and after: a mate given is the best there
        //    is, a stalemate is nothing.
        if (!known(before)) continue;
        const TPositionVerdict& choice = positions[before];
        int afterValue = 0;
        if (state == gsCheckmate)
            afterValue = thresholds.Cap;
        else if (state == gsStalemate)
            afterValue = 0;
        else if (known(after))
            afterValue = -CappedValue(positions[after], thresholds.Cap);
        else
            continue;
        // 3. Only a move other than the engine's own can be worse than it.
        if (choice.Line.empty() || choice.Line.front() == game.Moves[i]) continue;
        const int lost = CappedValue(choice, thresholds.Cap) - afterValue;
        if (lost >= thresholds.Blunder)
            ply.Nag = NagBlunder;
        else if (lost >= thresholds.Mistake)
            ply.Nag = NagMistake;
        else if (lost >= thresholds.Inaccuracy)
            ply.Nag = NagInaccuracy;
        else
            continue;
        // 4. A marked move gets the engine's line in its place.
        ply.BetterLine = choice.Line;
        ply.BetterEvaluation = WhiteEvaluation(choice, sideAt(before));
    }
    return plies;
}

TGameAnalysis::TGameAnalysis(TAnalysisGame value, TSearchLimits searchLimits,
                             TAnalysisThresholds marks)
    : game(std::move(value)), limits(searchLimits), thresholds(marks),
      positions(game.Moves.size() + 1) {
    CompletePlayed(game);
}

bool TGameAnalysis::Terminal(int position) const {
    return position > 0 && static_cast<size_t>(position) <= game.States.size() &&
           EndsGame(game.States[static_cast<size_t>(position - 1)]);
}

TSearchPosition TGameAnalysis::PositionAt(int position) const {
    TSearchPosition at = game.Start;
    at.StartFEN = game.StartFEN;
    at.Moves.assign(game.Moves.begin(), game.Moves.begin() + position);
    at.Played.clear();
    if (game.Played.size() >= static_cast<size_t>(position))
        at.Played.assign(game.Played.begin(), game.Played.begin() + position);
    at.SideToMove = static_cast<uint8_t>((game.FirstSide + position) & 1);
    return at;
}

void TGameAnalysis::StartSearch(TPlayer& player) {
    player.StartThinking(PositionAt(next), limits);
    searching = true;
}

bool TGameAnalysis::Step(TPlayer& player, int sliceMs) {
    if (finished) return true;
    // 1. The next position that needs the engine; a game's last position may need none.
    if (!searching) {
        while (next < Total() && Terminal(next)) ++next;
        if (next == Total()) {
            finished = true;
            return true;
        }
        StartSearch(player);
    }
    // 2. One slice of its search.
    const TEngineStatus state = player.Think(sliceMs);
    if (player.Failure() != pfNone) {
        failure = player.Failure();
        finished = true;
        return true;
    }
    if (state != esIdle) return false;
    // 3. The search ended: its report, with the move it chose first in the line (the built-in
    //    engine has made its move and gives it up here).
    TPositionVerdict verdict = VerdictOfWorking(player.Working());
    std::string move = player.Move();
    if (auto* builtIn = dynamic_cast<TBuiltInPlayer*>(&player))
        move = CoordinateText(builtIn->TakeMove());
    if (!move.empty() && (verdict.Line.empty() || verdict.Line.front() != move))
        verdict.Line = {move};
    positions[static_cast<size_t>(next)] = std::move(verdict);
    ++next;
    searching = false;
    if (next == Total()) finished = true;
    return finished;
}

void TGameAnalysis::Run(TPlayer& player) {
    while (!Step(player, RunSliceMs)) {
    }
}

void TGameAnalysis::Cancel(TPlayer& player) {
    if (searching) player.StopThinking();
    searching = false;
    finished = true;
}

} // namespace velmor
