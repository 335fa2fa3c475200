// The one road by which every move enters the game and leaves it again, and the entry of
// move words (typed, or read from a game file).
#include "game/gamemodel.h"

#include "engine/interface.h"
#include "notation/movetext.h"
#include "platform/text.h"

namespace velmor {

namespace {

// A resignation or agreed draw; a real move may carry the lost verdict too and still moves.
bool IsPseudoMove(const TMoveInfo& move) {
    return IsResignationEntry(move) || IsDrawEntry(move);
}

} // namespace

void TGameModel::StoreEditedComment() {
    std::string text;
    if (Tell().TakeEditedComment(text)) SetCurrentComment(text);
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
    const bool added = record.AddEntry(move);
    if (enginesOwnMove) {
        TGameEntry& entry =
            record.GameEntries[static_cast<size_t>(record.CurrentPly - record.FirstPly)];
        entry.EngineMove = true;
        entry.Move.Value = move.Value;
    }
    if (added) {
        gameModified = true;
        Tell().RecordChanged();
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
    if (!PlayMove(PatternMove(pattern))) {
        Tell().Error(1013, text);
        return TEntryResult::erRefused;
    }
    return TEntryResult::erEntered;
}

bool TGameModel::PlayMove(const TMoveInfo& move) {
    if (!EnterGameMove(move)) return false;
    AcceptLastMove();
    return true;
}

} // namespace velmor
