// The silent loader: the engine's way of entering a game move (match the pattern, play it,
// judge the position it leaves for the move's own record) on a position of the loader's
// own, and the record loader's way of keeping moves, comments, tags and the winner.
#include "game/silentloader.h"

#include "engine/rules.h"
#include "game/gamemodel.h"
#include "notation/movelist.h"
#include "notation/moveparser.h"
#include "platform/text.h"

#include <cstdlib>

namespace velmor {

bool TSilentLoader::StartGame(const PositionText* setup) {
    Start = setup ? *setup : StandardPosition();
    Start.Info.State = gsNormal;
    started = false;
    // 1. A square or count that does not fit is reported and put right; a position that
    //    cannot be played is refused, as the game refuses it.
    if (setup) {
        for (int refusal; (refusal = StartPositionError(Start.Board, Start.Info, Start.FirstPly,
                                                        validateBoard)) != 0;) {
            if (refusal == 1003 && Start.HalfMovesAsGiven) break;
            Error(refusal, {});
            if (refusal == 1002)
                Start.Info.EpFile = Start.Info.EpRank = 0;
            else if (refusal == 1003)
                Start.Info.HalfMoves = Start.FirstPly;
            else
                return false;
        }
    }
    // 2. The position, and an empty record at its first ply.
    const uint8_t side = static_cast<uint8_t>(Start.FirstPly & 1);
    SetupPosition(pos, &Start.Board, &Start.Info, side);
    Record.Clear(Start.FirstPly);
    const PositionText standard = StandardPosition();
    StartIsStandard = Start.FirstPly == 0 && BoardsEqual(Start.Board, standard.Board) &&
                      PositionInfosEqual(Start.Info, standard.Info);
    ListLegalMoves();
    started = true;
    return true;
}

void TSilentLoader::Tag(std::string_view name, std::string_view value) {
    const int field = GameInfoTagOf(name);
    if (field >= 0)
        Info.Texts[static_cast<size_t>(field)] = std::string(value);
    else if (EqualsNoCase(name, "Result"))
        Info.Result = std::string(value);
    else
        Info.OtherTags.emplace_back(std::string(name), std::string(value));
}

bool TSilentLoader::EnterMove(std::string_view typed) {
    const std::string_view text = TrimBlanks(typed);
    if (text.empty()) return true;
    if (!started) return false;
    StoreComment();
    // 1. Resignations and agreed draws are recorded as pseudo-moves.
    const uint8_t side = Record.SideToMove();
    switch (ResultWord(text, side)) {
    case rwResignation:
        Record.AddEntry(ResignationEntry());
        Record.Winner = side == White ? Black : White;
        return true;
    case rwDraw: Record.AddEntry(DrawEntry()); return true;
    default: break;
    }
    // 2. Exactly one legal move must fit the text.
    MovePattern pattern;
    if (!ParseMove(Record, text, pattern)) {
        Error(1014, std::string(text));
        return false;
    }
    TEngineMove found;
    if (!MatchEnteredMove(pos, PatternMove(pattern), found)) {
        Error(1013, std::string(text));
        return false;
    }
    Play(found);
    return true;
}

bool TSilentLoader::EnterPattern(const MovePattern& pattern) {
    if (!started) return false;
    TEngineMove found;
    if (!MatchEnteredMove(pos, PatternMove(pattern), found)) return false;
    StoreComment();
    Play(found);
    return true;
}

void TSilentLoader::Play(const TEngineMove& found) {
    // The move is played as the engine plays an entered move, and its record carries the
    // state of the position it leaves.
    const uint8_t side = Record.SideToMove();
    RenumberHistory(pos);
    PlayRecordedGameMove(pos, found);
    TMoveInfo played = EngineToMoveInfo(found);
    SetAmbiguity(played, Record.LegalMoves);
    // The legal moves of the new position tell the judgement whether there is one.
    ListLegalMoves();
    const GameStateResult state = EvaluateGameState(pos, 0, Record.LegalMoves[0].Piece != Empty);
    played.State = state.State;
    played.HalfMoves = state.HalfMoves;
    played.MateIn = state.MateIn;
    Record.AddEntry(played);
    if (played.State == gsCheckmate) Record.Winner = side;
    Record.CurrentInfo.State = state.State;
    Record.CurrentInfo.HalfMoves = state.HalfMoves;
    Record.CurrentInfo.MateIn = state.MateIn;
}

void TSilentLoader::ListLegalMoves() {
    ListMoves(pos, TMoveInfo{}, Record.LegalMoves, MaxLegalMoves);
    NextMoveRights(pos, Record.CurrentInfo);
}

void TSilentLoader::AddComment(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return;
    // A comment after one read whole stands beside it in the tree.
    if (!commentBox.empty() && commentClosed) needsTree = true;
    commentClosed = false;
    if (!commentBox.empty()) commentBox += ' ';
    commentBox += text;
}

bool TSilentLoader::StartVariation() {
    needsTree = true;
    return false;
}

void TSilentLoader::StoreComment() {
    if (commentBox.empty()) return;
    if (Record.CurrentPly < Record.FirstPly)
        Record.GameComment = commentBox;
    else if (Record.CurrentPly - Record.FirstPly < static_cast<int>(Record.GameEntries.size()))
        Record.GameEntries[static_cast<size_t>(Record.CurrentPly - Record.FirstPly)].Comment =
            commentBox;
    commentBox.clear();
}

bool TSilentLoader::IsNextMoveNumber(std::string_view word) const {
    return TurnIsPly(Record, word);
}

bool TSilentLoader::GameOver() const {
    const TGameEntry* last = Record.EntryOfPly(Record.CurrentPly);
    if (last == nullptr) return false;
    const TMoveInfo& move = last->Move;
    return move.State == gsCheckmate || move.State == gsStalemate || IsResignationEntry(move) ||
           IsDrawEntry(move);
}

void TSilentLoader::Error(int number, const std::string& argument) {
    errors.emplace_back(number, argument);
}

void TSilentLoader::EndGame() {
    StoreComment();
}

} // namespace velmor
