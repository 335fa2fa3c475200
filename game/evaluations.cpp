// The evaluation series of a game: "[%eval]" commands read from the comments, the engine's
// values turned to White's side.
#include "game/evaluations.h"

#include "engine/enginestate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmor {

namespace {

// Engine values this far from a mate value are mates: the built-in search reaches no
// deeper, and another program's centipawns are clamped below it.
constexpr int MateThreshold = MateValue - MatePly * 40;

// Reads a plain decimal number, the whole text; none for anything else.
std::optional<double> ReadNumber(std::string_view text) {
    if (text.empty() || text.size() > 24) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    // strtod takes "inf", "nan" and hexadecimal forms, which no program writes.
    if (copy.find_first_not_of("+-.0123456789") != std::string::npos) return std::nullopt;
    return value;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool TEvaluationSeries::Any() const {
    return std::any_of(Plies.begin(), Plies.end(), [](const auto& e) { return e.has_value(); });
}

double TEvaluationSeries::Clipped(const TEvaluation& evaluation) {
    if (evaluation.MateIn != 0)
        return evaluation.MateIn > 0 ? EvaluationCeiling : -EvaluationCeiling;
    return std::clamp(evaluation.Pawns, -EvaluationCeiling, EvaluationCeiling);
}

std::optional<TEvaluation> CommentEvaluation(std::string_view comment) {
    // 1. The command: "[%eval" followed by blanks, then the value up to "]".
    constexpr std::string_view Command = "[%eval";
    const size_t start = comment.find(Command);
    if (start == std::string_view::npos) return std::nullopt;
    std::string_view rest = comment.substr(start + Command.size());
    if (rest.empty() || !IsBlank(rest.front())) return std::nullopt;
    const size_t close = rest.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    rest = rest.substr(0, close);
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    // 2. A search depth may follow a comma.
    rest = rest.substr(0, std::min(rest.find(','), rest.size()));
    // 3. A mate: "#" and a whole number of moves, negative when Black mates.
    if (!rest.empty() && rest.front() == '#') {
        const std::optional<double> moves = ReadNumber(rest.substr(1));
        if (!moves || *moves != std::trunc(*moves) || *moves == 0 || std::fabs(*moves) > 999)
            return std::nullopt;
        return TEvaluation{0, static_cast<int>(*moves)};
    }
    // 4. Pawns.
    const std::optional<double> pawns = ReadNumber(rest);
    if (!pawns) return std::nullopt;
    return TEvaluation{*pawns, 0};
}

std::string EvaluationCommand(const TEvaluation& evaluation) {
    if (evaluation.MateIn != 0) return "[%eval #" + std::to_string(evaluation.MateIn) + "]";
    // Two decimals, and never "-0.00".
    const long hundredths = std::lround(evaluation.Pawns * 100);
    char text[32];
    std::snprintf(text, sizeof text, "%s%ld.%02ld", hundredths < 0 ? "-" : "",
                  std::labs(hundredths) / 100, std::labs(hundredths) % 100);
    return std::string("[%eval ") + text + "]";
}

std::string CommentWithEvaluation(std::string_view comment, const TEvaluation& evaluation) {
    const std::string command = EvaluationCommand(evaluation);
    const size_t start = comment.find("[%eval");
    const size_t close = start == std::string_view::npos ? start : comment.find(']', start);
    if (close != std::string_view::npos)
        return std::string(comment.substr(0, start)) + command +
               std::string(comment.substr(close + 1));
    std::string text(comment);
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    return text.empty() ? command : text + " " + command;
}

TEvaluation EngineEvaluation(int32_t value, int ply) {
    // Ply p was White's move when p is even; Black's values turn over.
    const int white = (ply & 1) ? -value : value;
    if (std::abs(white) >= MateThreshold) {
        // A mate found p plies into the search is a mate in (p + 1) div 2 moves.
        const int searchPly = (MateValue - std::abs(white)) / MatePly;
        const int moves = std::max((searchPly + 1) / 2, 1);
        return TEvaluation{0, white > 0 ? moves : -moves};
    }
    return TEvaluation{white / 256.0, 0};
}

TEvaluationSeries EvaluationSeries(const GameRecord& record) {
    TEvaluationSeries series;
    series.FirstPly = record.FirstPly;
    const int count = record.EntryCount();
    for (int i = 0; i < count && record.FirstPly + i < record.EndPly; ++i) {
        const TGameEntry& entry = record.GameEntries[static_cast<size_t>(i)];
        std::optional<TEvaluation> evaluation;
        if (!IsResignationEntry(entry.Move) && !IsDrawEntry(entry.Move)) {
            evaluation = CommentEvaluation(entry.Comment);
            if (!evaluation && entry.EngineMove)
                evaluation = EngineEvaluation(entry.Move.Value, record.FirstPly + i);
        }
        series.Plies.push_back(evaluation);
    }
    return series;
}

} // namespace velmor
