// The evaluation of a game ply by ply, for the graph under the moves list and on the score
// sheet: read from the "[%eval ...]" commands other programs write into move comments, or
// from the value the engine reported for a move it played. Every value is turned to White's
// point of view in pawns, so the graph need not know where it came from.
#pragma once

#include "notation/gamerecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmor {

// One ply's evaluation from White's point of view: pawns, or a mate in MateIn moves (positive
// when White mates, negative when Black does; 0 when it is not a mate).
struct TEvaluation {
    double Pawns = 0;
    int MateIn = 0;
    friend bool operator==(const TEvaluation&, const TEvaluation&) = default;
};

// The graph's ceiling: larger advantages and every mate are drawn at it.
constexpr double EvaluationCeiling = 8.0;

// The evaluation after each ply of the game, FirstPly first; a ply without one has none.
struct TEvaluationSeries {
    int FirstPly = 0;
    std::vector<std::optional<TEvaluation>> Plies;

    // At least one ply has an evaluation.
    bool Any() const;
    // The evaluation clipped to the ceiling, mates at it.
    static double Clipped(const TEvaluation& evaluation);
};

// The first "[%eval V]" command of a comment: "0.25", "-1.5", "#3", "#-3" (a depth after a
// comma, as some programs add it, is skipped); none when there is none or it does not read.
std::optional<TEvaluation> CommentEvaluation(std::string_view comment);

// The command other programs read: "[%eval 0.35]" in pawns with two decimals, "[%eval #-3]"
// for a mate (negative when Black mates).
std::string EvaluationCommand(const TEvaluation& evaluation);
// The comment with its first "[%eval]" command replaced by the evaluation's, or with the
// command added after what it says.
std::string CommentWithEvaluation(std::string_view comment, const TEvaluation& evaluation);

// A value the engine reported (1/256 pawn, the point of view of the side that moved it)
// for a ply, turned to White's point of view; mate values become mates.
TEvaluation EngineEvaluation(int32_t value, int ply);

// The series of a game: a comment's command wins; otherwise the value of a move the engine
// played. Resignations and agreed draws have none.
TEvaluationSeries EvaluationSeries(const GameRecord& record);

} // namespace velmor
