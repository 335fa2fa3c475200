// The evaluation graph under the moves list, fed from the record; the history commands walk
// the record for its clicks, beside the moves list's. Walking the record only moves the graph's
// mark: the series is built again when the game, its length or the ply just made changed it.
#include "window/chessform.h"

#include "game/evaluations.h"

namespace velmor {

namespace {

// The evaluation the series would give the entry.
std::optional<TEvaluation> EntryEvaluation(const GameRecord& record, int ply) {
    const TGameEntry* entry = record.EntryOfPly(ply);
    if (!entry || IsResignationEntry(entry->Move) || IsDrawEntry(entry->Move)) return {};
    if (std::optional<TEvaluation> written = CommentEvaluation(entry->Comment)) return written;
    if (entry->EngineMove) return EngineEvaluation(entry->Move.Value, ply);
    return {};
}

} // namespace

bool TChessForm::EvalSeriesStale() const {
    const TEvaluationSeries& series = status->EvalGraph->Series();
    const int count = std::min(game.EntryCount(), game.EndPly - game.FirstPly);
    if (series.FirstPly != game.FirstPly || static_cast<int>(series.Plies.size()) != count)
        return true;
    // A redo brings back the entry the series was built from; another move in its place, or
    // a comment stored on the ply just made, may not.
    const int index = game.CurrentPly - game.FirstPly;
    if (index < 0 || index >= count) return false;
    return series.Plies[static_cast<size_t>(index)] != EntryEvaluation(game, game.CurrentPly);
}

void TChessForm::RefreshEvalGraph() {
    TEvalGraph* graph = status->EvalGraph;
    const bool had = graph->HasEvaluations();
    graph->SetSeries(EvaluationSeries(game), game.CurrentPly);
    // Showing or hiding the graph takes room from the moves list or gives it back.
    if (graph->HasEvaluations() != had) status->PlaceColumn();
}

} // namespace velmor
