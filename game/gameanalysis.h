// Analysing a whole game: an engine searches every position of the game in turn with a budget
// per position, and from what it found each ply gets the evaluation of the position it left
// (White's point of view), a mark when it lost value against the engine's choice, and the
// engine's better line. The engine is any player that searches the positions it is given (an
// engine of another program, or the built-in one run as such a program); the analysis is
// driven in slices, so a window stays alive and can cancel it, and what is done stays.
#pragma once

#include "game/evaluations.h"
#include "game/player.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmor {

// The marks, as PGN numbers them.
constexpr int NagInaccuracy = 6; // ?!
constexpr int NagMistake = 2;    // ?
constexpr int NagBlunder = 4;    // ??

// Lost value, in centipawns from the mover's side, from which a move is marked. Values are
// held to the cap on either side before they are compared, so a move that leaves a won
// position won (or a lost one lost) is not marked however much the engine's number drops.
struct TAnalysisThresholds {
    int Inaccuracy = 50;
    int Mistake = 100;
    int Blunder = 300;
    int Cap = 500;
};

// The game to analyse: the start (empty for the standard position), the side that moves first
// and the moves in coordinate form with the game state each one left (gsCheckmate and
// gsStalemate end the game, so the engine is not asked about the position after them). The
// built-in engine takes the start as a board and the moves as records as well (Start, with
// its moves left out, and Played); an engine of another program needs only the texts.
struct TAnalysisGame {
    std::string StartFEN;
    uint8_t FirstSide = White;
    std::vector<std::string> Moves;
    std::vector<uint8_t> States;
    TSearchPosition Start;
    std::vector<TMoveInfo> Played;
};

// What the search of one position found, from the side to move's point of view.
struct TPositionVerdict {
    bool Searched = false;
    int Centipawns = 0;
    // Positive: the side to move mates in so many moves; negative: it is mated; 0: no mate.
    int MateIn = 0;
    // The engine's line from the position, its best move first.
    std::vector<std::string> Line;
};

// The built-in engine as the analysis's player, in this process: without its book, which
// knows moves but not what they are worth, to the depth given (0: as deep as it goes, for the
// time the limits give).
std::unique_ptr<TPlayer> BuiltInAnalyst(int depth, bool strongSearch);
// The limits of each position's search: so many milliseconds, or (with none) the player's
// depth.
TSearchLimits AnalysisLimits(int64_t moveMs, int depth);

// A search's last report read as a verdict: the value of 1/256 pawn in centipawns, or a mate.
TPositionVerdict VerdictOfWorking(const TSearchWorking& working);

// What the analysis says about one ply.
struct TPlyVerdict {
    // The evaluation of the position after the ply; none when it was not searched (or the
    // game ended with it).
    std::optional<TEvaluation> Evaluation;
    // 0, or NagInaccuracy, NagMistake or NagBlunder.
    int Nag = 0;
    // For a marked ply: the engine's line in its place, from the position before the ply,
    // and that line's evaluation.
    std::vector<std::string> BetterLine;
    std::optional<TEvaluation> BetterEvaluation;
};

// The evaluation of a verdict from White's point of view, with side to move the mover.
TEvaluation WhiteEvaluation(const TPositionVerdict& verdict, uint8_t sideToMove);

// The verdict of every ply from the verdicts of the positions (position 0 the start, position
// i the one after the i-th move); plies whose positions were not searched get what can be said.
std::vector<TPlyVerdict> JudgeGame(const TAnalysisGame& game,
                                   const std::vector<TPositionVerdict>& positions,
                                   const TAnalysisThresholds& thresholds);

class TGameAnalysis {
public:
    TGameAnalysis(TAnalysisGame game, TSearchLimits limits,
                  TAnalysisThresholds thresholds = TAnalysisThresholds{});

    // Lets the player search for at most sliceMs, starting the next position's search when
    // one ended; true once every position is done, the analysis was cancelled or the player
    // failed.
    bool Step(TPlayer& player, int sliceMs);
    // Runs to the end.
    void Run(TPlayer& player);
    // Stops at once; the positions searched so far keep their verdicts.
    void Cancel(TPlayer& player);

    // Positions searched, and how many there are to search.
    int Done() const { return next; }
    int Total() const { return static_cast<int>(positions.size()); }
    bool Finished() const { return finished; }
    TPlayerFailure Failure() const { return failure; }

    const TAnalysisGame& Game() const { return game; }
    const std::vector<TPositionVerdict>& Positions() const { return positions; }
    std::vector<TPlyVerdict> Verdicts() const { return JudgeGame(game, positions, thresholds); }

private:
    // The game ends in the position: the rules say what it is worth.
    bool Terminal(int position) const;
    TSearchPosition PositionAt(int position) const;
    void StartSearch(TPlayer& player);

    TAnalysisGame game;
    TSearchLimits limits;
    TAnalysisThresholds thresholds;
    std::vector<TPositionVerdict> positions;
    int next = 0;
    bool searching = false;
    bool finished = false;
    TPlayerFailure failure = pfNone;
};

} // namespace velmor
