// Between the game model and the analysis of its game: the game as the analysis takes it, and
// what the analysis found written into the record as other programs write it (an "[%eval]"
// command in each move's comment).
#pragma once

#include "game/gameanalysis.h"
#include "game/gamemodel.h"

namespace velmor {

// The recorded moves of the model's game from its first ply, up to a resignation or agreed
// draw.
TAnalysisGame AnalysisGameOf(const TGameModel& model);

// Writes the verdicts of the plies into the model's record; the game counts as changed when
// anything was written.
void RecordAnalysis(TGameModel& model, const std::vector<TPlyVerdict>& plies);

} // namespace velmor
