// The one road by which every move enters the game and leaves it again, and the entry of
// move words (typed, or read from a game file).
#include "game/gamemodel.h"

#include "engine/interface.h"
#include "notation/movetext.h"
#include "notation/notationsettings.h"
#include "platform/text.h"
#include "settings/settingsrecord.h"

namespace velmor {

namespace {

// A resignation or agreed draw; a real move may carry the lost verdict too and still moves.
bool IsPseudoMove(const TMoveInfo& move) {
    return IsResignationEntry(move) || IsDrawEntry(move);
}

} // namespace

void TGameModel::StoreEditedComment() {
    if (!editedComment) return;
    SetCurrentComment(*editedComment);
    editedComment.reset();
    Tell().EditedCommentStored();
}

void TGameModel::SetOpenings(std::function<std::vector<std::string>()> loadLines) {
    loadOpenings = std::move(loadLines);
    openings.reset();
}

void TGameModel::NameOpening() {
    if (!openingStale) return;
    openingStale = false;
    if (!settings.ShowECO || !loadOpenings) return;
    if (!openings) openings = std::make_unique<OpeningNamer>(loadOpenings());
    // A game that has left every line keeps the name it had.
    const std::optional<OpeningMatch> match = openings->Name(record);
    if (!match || (gameInfo[giECO] == match->Code && gameInfo[giOpening] == match->Name)) return;
    gameInfo[giECO] = match->Code;
    gameInfo[giOpening] = match->Name;
    Tell().OpeningChanged();
}

void TGameModel::SetCurrentComment(const std::string& text) {
    if (record.CurrentPly < record.FirstPly) {
        record.GameComment = text;
        return;
    }
    const size_t index = static_cast<size_t>(record.CurrentPly - record.FirstPly);
    if (record.GameEntries.size() <= index) record.GameEntries.resize(index + 1);
    record.GameEntries[index].Comment = text;
}

void TGameModel::AddNag(int nag) {
    if (nag <= 0) return;
    if (TGameEntry* entry = record.EntryOfPly(record.CurrentPly))
        entry->Nags.push_back(nag);
    else if (record.CurrentPly < record.FirstPly)
        record.GameNags.push_back(nag);
}

void TGameModel::AddMoreComment(const std::string& text) {
    if (text.empty()) return;
    if (record.CurrentPly < record.FirstPly) {
        if (record.GameComment.empty())
            record.GameComment = text;
        else
            record.MoreGameComments.push_back(text);
        return;
    }
    TGameEntry* entry = record.EntryOfPly(record.CurrentPly);
    if (!entry) return;
    if (entry->Comment.empty())
        entry->Comment = text;
    else
        entry->MoreComments.push_back(text);
}

void TGameModel::AddLeadComment(const std::string& text) {
    if (text.empty()) return;
    if (TGameEntry* entry = record.EntryOfPly(record.CurrentPly))
        entry->LeadComments.push_back(text);
    else
        AddMoreComment(text);
}

const std::string& TGameModel::CurrentComment() const {
    static const std::string none;
    if (record.CurrentPly < record.FirstPly) return record.GameComment;
    const TGameEntry* entry = record.EntryOfPly(record.CurrentPly);
    return entry ? entry->Comment : none;
}

void TGameModel::ExecuteMove(TMoveInfo move) {
    // 1. Clocks stop while the move is taken in.
    StopActiveTimer();
    StopPlayers();
    SetAmbiguity(move, record.LegalMoves);
    // 2. An edited comment lands on the ply it was typed for.
    if (gameMode != gmSilent) StoreEditedComment();
    // 3. and 4. The new ply, recorded unless it is the move already recorded there (a redo).
    //    A hint was never played: another move replaces it rather than starting a line.
    if (hintNode != 0 && gameMode != gmHint) {
        const TGameEntry* next = record.EntryOfPly(record.CurrentPly + 1);
        if (next && next->Id == hintNode && record.CurrentPly + 2 == record.EndPly &&
            next->Variations.empty() && MovesDiffer(next->Move, move)) {
            record.GameEntries.pop_back();
            record.EndPly = record.FirstPly + record.EntryCount();
        }
        hintNode = 0;
    }
    const TAddResult result = record.AddEntry(move, newLineNext);
    newLineNext = false;
    const bool added = result == TAddResult::arNew;
    if (result == TAddResult::arEnteredLine) Tell().RecordChanged();
    if (enginesOwnMove) {
        TGameEntry& entry =
            record.GameEntries[static_cast<size_t>(record.CurrentPly - record.FirstPly)];
        entry.EngineMove = true;
        entry.Move.Value = move.Value;
    }
    if (added && gameMode == gmHint) hintNode = record.GameEntries.back().Id;
    if (added) {
        gameModified = true;
        Tell().RecordChanged();
        // A file read without its replay names its opening once, at the end.
        openingStale = true;
        if (gameMode > gmQuiet) NameOpening();
        Tell().NewMoveRecorded();
    }
    if (gameMode != gmHint) RefreshBoardCache();
    // 5. The moves list follows.
    if (gameMode != gmSilent) Tell().CurrentPlyChanged();
    // 6. The board follows.
    if (IsPseudoMove(move)) {
        Tell().StopEnabled(false);
    } else if (gameMode != gmSilent) {
        Tell().ShowMove(move);
        if (gameMode != gmQuiet && gameMode != gmHint) Tell().RefreshPieces();
    }
    // 7. Judged and checked.
    Tell().BusyEnded();
    if (gameMode != gmHint) {
        ReportGameState(rlMove);
        Tell().CheckBoard();
    }
}

void TGameModel::RetractMove(const TMoveInfo& move) {
    // Another program's search was for the position being left; its move must not come.
    if (!thinker->BuiltIn()) thinker->StopThinking();
    StopActiveTimer();
    if (gameMode != gmSilent) StoreEditedComment();
    // The retracted ply's mover, read before the ply goes: afterwards SideThatMoved names
    // its opponent, the side whose captured piece comes back.
    const uint8_t mover = SideThatMoved();
    --record.CurrentPly;
    RefreshBoardCache();
    if (gameMode != gmSilent) {
        Tell().CurrentPlyChanged();
        if (!IsPseudoMove(move)) Tell().ShowRetraction(move, mover);
        if (gameMode != gmQuiet) Tell().RefreshPieces();
    }
    Tell().BusyEnded();
    gameOver = false;
    if (players < plPlayWhite) players = plTwoPlayer;
    ReportGameState(rlRetract);
    Tell().CheckBoard();
}

bool TGameModel::ParseMoveText(const std::string& text, MovePattern& pattern) {
    return ParseMove(record, std::string(TrimBlanks(text)), pattern);
}

TEntryResult TGameModel::EnterMoveText(const std::string& typed) {
    // 1. Nothing typed is nothing to do.
    const std::string text = std::string(TrimBlanks(typed));
    if (text.empty()) return TEntryResult::erEntered;
    // 2. A decided game takes no more moves.
    if (gameOver) return TEntryResult::erGameOver;
    // 3. Resignations and agreed draws are recorded as pseudo-moves.
    switch (ResultWord(text, SideToMove())) {
    case rwResignation: ExecuteMove(ResignationEntry()); return TEntryResult::erEntered;
    case rwDraw: ExecuteMove(DrawEntry()); return TEntryResult::erEntered;
    default: break;
    }
    // 4. One legal move must fit the text.
    MovePattern pattern;
    if (!ParseMove(record, text, pattern)) {
        Tell().Error(1014, text);
        return TEntryResult::erUnreadable;
    }
    // 5. The engine plays it and the game takes it.
    return PlayEnteredMove(PatternMove(pattern), text);
}

const TMoveInfo* TGameModel::LegalMoveOf(const TMoveInfo& move) const {
    // The squares name the move; only a promotion has more than one, one per piece, and
    // without a piece chosen it stays unnamed.
    const TMoveInfo* found = nullptr;
    for (const TMoveInfo* m = record.LegalMoves; m->Piece != Empty; ++m) {
        if (m->FromFile != move.FromFile || m->FromRank != move.FromRank ||
            m->ToFile != move.ToFile || m->ToRank != move.ToRank)
            continue;
        if (m->Special == SpecialPromotion && move.Piece != m->Piece) continue;
        if (found) return nullptr;
        found = m;
    }
    return found;
}

TEntryResult TGameModel::EnterBoardMove(const TMoveInfo& move) {
    if (gameOver) return TEntryResult::erGameOver;
    const TMoveInfo* legal = LegalMoveOf(move);
    if (!legal) return TEntryResult::erRefused;
    TMoveInfo pattern;
    pattern.Piece = legal->Piece;
    pattern.FromFile = legal->FromFile;
    pattern.FromRank = legal->FromRank;
    pattern.ToFile = legal->ToFile;
    pattern.ToRank = legal->ToRank;
    return PlayEnteredMove(pattern, MoveText(Notation(), *legal, SideToMove()));
}

TEntryResult TGameModel::PlayEnteredMove(const TMoveInfo& pattern, const std::string& text) {
    if (!PlayMove(pattern)) {
        Tell().Error(1013, text);
        return TEntryResult::erRefused;
    }
    return TEntryResult::erEntered;
}

bool TGameModel::PlayMove(const TMoveInfo& move) {
    // The rules position judges the move; a built-in player that follows the game takes it
    // too, so that a search on the reply it expected goes on.
    const TSearchPosition before = SearchPosition();
    if (!engine.EnterGameMove(move)) return false;
    FollowMove(before);
    AcceptLastMove();
    return true;
}

} // namespace velmor
