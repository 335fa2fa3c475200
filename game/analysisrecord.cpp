// The model's game handed to the analysis, and the analysis written back into it.
#include "game/analysisrecord.h"

#include "engine/types.h"

namespace velmor {

TAnalysisGame AnalysisGameOf(const TGameModel& model) {
    const GameRecord& record = model.Record();
    TAnalysisGame game;
    game.StartFEN = model.SearchPosition().StartFEN;
    game.FirstSide = static_cast<uint8_t>(record.FirstPly & 1);
    for (int ply = record.FirstPly; ply < record.EndPly; ++ply) {
        const TGameEntry* entry = record.EntryOfPly(ply);
        if (!entry || IsResignationEntry(entry->Move) || IsDrawEntry(entry->Move)) break;
        game.Moves.push_back(CoordinateText(entry->Move));
        game.States.push_back(entry->Move.State);
    }
    return game;
}

void RecordAnalysis(TGameModel& model, const std::vector<TPlyVerdict>& plies) {
    GameRecord& record = model.Record();
    bool changed = false;
    for (size_t i = 0; i < plies.size(); ++i) {
        if (i >= record.GameEntries.size() || !plies[i].Evaluation) continue;
        TGameEntry& entry = record.GameEntries[i];
        entry.Comment = CommentWithEvaluation(entry.Comment, *plies[i].Evaluation);
        changed = true;
    }
    if (changed) model.SetGameModified(true);
}

} // namespace velmor
