// Between the game model and the analysis of its game: the game as the analysis takes it, and
// what the analysis found written into the record through the model's commands, as other
// programs write it: an "[%eval]" command in each move's comment, a glyph on a move that lost
// value, and the engine's better line as a variation in its place.
#pragma once

#include "game/gameanalysis.h"
#include "game/gamemodel.h"

#include <optional>
#include <string>
#include <vector>

namespace velmor {

// The moves of the line shown from the game's first ply, up to a resignation or agreed draw.
TAnalysisGame AnalysisGameOf(const TGameModel& model);

// Writes the verdicts of the plies (of the line AnalysisGameOf gave) into the model's record;
// the position shown stays, and the game counts as changed when anything was written. A
// glyph already there is not given twice, nor a variation that is recorded already.
void RecordAnalysis(TGameModel& model, const std::vector<TPlyVerdict>& plies);

// Plays coordinate moves from the position shown as a variation (or along the recorded line
// as far as it agrees), the evaluation in the first move's comment, and comes back to the
// position shown. False, with what went in kept, when a move is not legal.
bool PlayLineAsVariation(TGameModel& model, const std::vector<std::string>& moves,
                         const std::optional<TEvaluation>& evaluation = std::nullopt);

// Coordinate moves from the position shown as the program writes them (the best-line form of
// the notation chosen), as far as they are legal.
std::vector<std::string> LineMoveTexts(const TGameModel& model,
                                       const std::vector<std::string>& moves);

} // namespace velmor
