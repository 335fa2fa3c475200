// The model's game handed to the analysis, and the analysis written back into it.
#include "game/analysisrecord.h"

#include "engine/interface.h"
#include "engine/types.h"
#include "notation/movetext.h"

#include <algorithm>

namespace velmor {

namespace {

// The entry of the ply made last, 0 before the first.
uint32_t CurrentNode(const GameRecord& record) {
    const TGameEntry* entry = record.EntryOfPly(record.CurrentPly);
    return entry ? entry->Id : 0;
}

bool IsMark(int nag) {
    return nag == NagInaccuracy || nag == NagMistake || nag == NagBlunder;
}

// Plays one coordinate move of the position shown; false when it is none of its legal moves.
bool PlayCoordinate(TGameModel& model, const std::string& word) {
    for (const TMoveInfo* m = model.LegalMoves(); m->Piece != Empty; ++m)
        if (CoordinateText(*m) == word) return model.PlayMove(*m);
    return false;
}

// Runs the work in the silent mode, in which moves are neither shown nor answered, and comes
// back to the mode and the position it started from.
template <typename Work> void Silently(TGameModel& model, Work work) {
    const TGameMode saved = model.GameMode();
    const uint32_t here = CurrentNode(model.Record());
    model.SetGameMode(gmSilent);
    work();
    model.JumpToNode(here);
    model.SetGameMode(saved);
}

bool PlayLine(TGameModel& model, const std::vector<std::string>& moves,
              const std::optional<TEvaluation>& evaluation) {
    for (size_t i = 0; i < moves.size(); ++i) {
        if (!PlayCoordinate(model, moves[i])) return false;
        if (i == 0 && evaluation)
            model.SetCurrentComment(CommentWithEvaluation(model.CurrentComment(), *evaluation));
    }
    return true;
}

} // namespace

TAnalysisGame AnalysisGameOf(const TGameModel& model) {
    const GameRecord& record = model.Record();
    TAnalysisGame game;
    game.Start = model.SearchPosition();
    game.Start.Moves.clear();
    game.Start.Played.clear();
    game.StartFEN = game.Start.StartFEN;
    game.FirstSide = static_cast<uint8_t>(record.FirstPly & 1);
    for (int ply = record.FirstPly; ply < record.EndPly; ++ply) {
        const TGameEntry* entry = record.EntryOfPly(ply);
        if (!entry || IsResignationEntry(entry->Move) || IsDrawEntry(entry->Move)) break;
        game.Moves.push_back(CoordinateText(entry->Move));
        game.States.push_back(entry->Move.State);
        game.Played.push_back(entry->Move);
    }
    return game;
}

void RecordAnalysis(TGameModel& model, const std::vector<TPlyVerdict>& plies) {
    GameRecord& record = model.Record();
    // 1. The plies by their nodes, which stay what they are while variations go in.
    std::vector<uint32_t> nodes;
    for (size_t i = 0; i < plies.size(); ++i) {
        const TGameEntry* entry = record.EntryOfPly(record.FirstPly + static_cast<int>(i));
        if (!entry) break;
        nodes.push_back(entry->Id);
    }
    bool changed = false;
    Silently(model, [&] {
        for (size_t i = 0; i < nodes.size(); ++i) {
            const TPlyVerdict& ply = plies[i];
            if (!ply.Evaluation && !ply.Nag) continue;
            if (!model.JumpToNode(nodes[i])) break;
            // 2. The evaluation in the move's comment, and its mark.
            if (ply.Evaluation) {
                model.SetCurrentComment(
                    CommentWithEvaluation(model.CurrentComment(), *ply.Evaluation));
                changed = true;
            }
            if (!ply.Nag) continue;
            const std::vector<int>& nags = record.EntryOfPly(record.CurrentPly)->Nags;
            if (std::none_of(nags.begin(), nags.end(), IsMark)) model.AddNag(ply.Nag);
            // 3. The engine's line in the move's place.
            if (!ply.BetterLine.empty() && model.UndoMove())
                PlayLine(model, ply.BetterLine, ply.BetterEvaluation);
            changed = true;
        }
    });
    if (changed) model.SetGameModified(true);
}

std::vector<std::string> LineMoveTexts(const TGameModel& model,
                                       const std::vector<std::string>& moves) {
    // 1. An engine of its own at the position shown.
    const TSearchPosition at = model.SearchPosition();
    TEngine rules;
    if (at.StandardStart)
        rules.ResetEngine(nullptr, nullptr);
    else
        rules.ResetEngine(&at.StartBoard, &at.StartInfo);
    rules.SetSideToMove(static_cast<uint8_t>(at.FirstPly & 1));
    for (const TMoveInfo& move : at.Played)
        if (!rules.EnterGameMove(move)) return {};
    // 2. Each move of the line played on it.
    std::vector<std::string> texts;
    uint8_t side = at.SideToMove;
    for (const std::string& word : moves) {
        TMoveInfo legal[MaxLegalMoves + 1];
        rules.ListMoves(TMoveInfo{}, legal, MaxLegalMoves);
        const TMoveInfo* found = nullptr;
        for (const TMoveInfo* m = legal; m->Piece != Empty && !found; ++m)
            if (CoordinateText(*m) == word) found = m;
        if (!found || !rules.EnterGameMove(*found)) break;
        TMoveInfo played;
        rules.GetLastMove(played);
        texts.push_back(BestLineMoveText(played, side));
        side ^= 1;
    }
    return texts;
}

bool PlayLineAsVariation(TGameModel& model, const std::vector<std::string>& moves,
                         const std::optional<TEvaluation>& evaluation) {
    bool played = false;
    Silently(model, [&] { played = PlayLine(model, moves, evaluation); });
    if (!moves.empty()) model.SetGameModified(true);
    return played;
}

} // namespace velmor
