// The evaluation graph under the moves list, fed from the record; its clicks walk the record
// in history.cpp, beside the moves list's.
#include "control/chessform.h"

#include "game/evaluations.h"

namespace velmor {

void TChessForm::RefreshEvalGraph() {
    TEvalGraph* graph = status->EvalGraph;
    const bool had = graph->HasEvaluations();
    graph->SetSeries(EvaluationSeries(game), game.CurrentPly);
    // Showing or hiding the graph takes room from the moves list or gives it back.
    if (graph->HasEvaluations() != had) status->ResetWorkingPanel();
}

} // namespace velmor
