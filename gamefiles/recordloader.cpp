// Replaying a game file on a game record: the engine plays the moves, the record keeps
// them with their comments.
#include "gamefiles/recordloader.h"

#include "engine/interface.h"
#include "notation/movelist.h"
#include "platform/text.h"
#include "platform/textcodec.h"
#include "settings/messages.h"
#include "settings/settingskeys.h"

namespace velmor {

namespace {

// An en-passant square needs the pawn that has just passed it, on the side not to move.
bool EnPassantFits(const PositionText& position) {
    const TPositionInfo& info = position.Info;
    // Zero in both fields means that no square is set, so there is nothing to check.
    if (info.EpFile == 0 && info.EpRank == 0) return true;
    if (info.EpFile < 1 || info.EpFile > 8) return false;
    const bool blackToMove = (position.FirstPly & 1) != 0;
    const TBoardCell& rank4 = position.Board.At(info.EpFile, 4);
    const TBoardCell& rank5 = position.Board.At(info.EpFile, 5);
    // With Black to move, a square on file 5, rank 3 needs a white pawn on file 5, rank 4. Rank 6
    // with White to move mirrors this, and any other combination is refused.
    if (info.EpRank == 3 && blackToMove) return rank4.Piece == Pawn && rank4.Colour == White;
    if (info.EpRank == 6 && !blackToMove) return rank5.Piece == Pawn && rank5.Colour == Black;
    return false;
}

// The value is unsigned, so only the upper bound needs a test and zero passes.
bool InRange(uint8_t value, uint8_t highest) {
    return value <= highest;
}

} // namespace

// The ply and the position information must match as well as the board: the usual set-up with
// Black to move is not the standard start.
bool IsStandardStart(const PositionText& position) {
    const PositionText standard = StandardPosition();
    return position.FirstPly == 0 && BoardsEqual(position.Board, standard.Board) &&
           PositionInfosEqual(position.Info, standard.Info);
}

RecordLoader::RecordLoader() {
    CopySettings(SettingsRecord, Settings);
}

// A null setup means the standard position. After a false return Started stays off, so moves and
// patterns are refused until another call succeeds.
bool RecordLoader::StartGame(const PositionText* setup) {
    Start = setup ? *setup : StandardPosition();
    Start.Info.State = gsNormal;
    Started = false;
    // 1. A position that cannot be played is refused, as the game refuses it; a square or
    // count that does not fit is reported and put right, and the moves still come in.
    const uint8_t side = static_cast<uint8_t>(Start.FirstPly & 1);
    // The check is switched by the live settings, not by this loader's own copy, which the file
    // being read may change.
    if (SettingsRecord.ValidateBoard && BoardPlayability(Start.Board, &Start.Info, side) != 0) {
        Error(1001, {});
        return false;
    }
    if (!EnPassantFits(Start)) {
        Error(1002, {});
        Start.Info.EpFile = Start.Info.EpRank = 0;
    }
    // No more half-moves can have been counted than plies played: a count of 14 at ply 10 is cut
    // to 10, unless the position says to keep it as given.
    if (Start.Info.HalfMoves > Start.FirstPly && !Start.HalfMovesAsGiven) {
        Error(1003, {});
        Start.Info.HalfMoves = Start.FirstPly;
    }
    // 2. The engine takes the position; the record starts empty at its first ply.
    engine.ResetEngine(&Start.Board, &Start.Info);
    // ResetEngine is handed the board and its information but no side, so the side is set before
    // Refresh lists the legal moves.
    engine.SetSideToMove(side);
    Record.Clear(Start.FirstPly);
    StartIsStandard = IsStandardStart(Start);
    Refresh();
    Started = true;
    return true;
}

// A known tag that comes twice keeps its last value, while unknown tags are appended, so repeats
// of those all stay in file order.
void RecordLoader::Tag(std::string_view name, std::string_view value) {
    const int field = GameInfoTagOf(name);
    if (field >= 0)
        Info.Texts[static_cast<size_t>(field)] = std::string(value);
    else if (EqualsNoCase(name, "Result"))
        Info.Result = std::string(value);
    else
        Info.OtherTags.emplace_back(std::string(name), std::string(value));
}

// Blank text counts as success, even before a game has started.
bool RecordLoader::EnterMove(std::string_view typed) {
    const std::string_view text = TrimBlanks(typed);
    if (text.empty()) return true;
    if (!Started) return false;
    // The waiting comment belongs to the ply before this move, so it is stored before an entry is
    // added. It is stored even if the move is then refused.
    StoreComment();
    // 1. Resignations and agreed draws are recorded as pseudo-moves.
    const uint8_t side = Record.SideToMove();
    switch (ResultWord(text, side)) {
    case rwResignation:
        // The side to move is the one that resigns, so the other side wins. The engine is not
        // told, and its position stays as it was.
        Record.AddEntry(ResignationEntry());
        Record.Winner = side == White ? Black : White;
        return true;
    case rwDraw: Record.AddEntry(DrawEntry()); return true;
    default: break;
    }
    // 2. Exactly one legal move must fit the text, and the engine must play it.
    MovePattern pattern;
    // Message 1014 means that the text gave no move, 1013 below that the engine refused the move
    // it gave. Both leave the record's entries as they were.
    if (!ParseMove(Record, text, pattern)) {
        Error(1014, std::string(text));
        return false;
    }
    if (!engine.EnterGameMove(PatternMove(pattern))) {
        Error(1013, std::string(text));
        return false;
    }
    AcceptLastMove();
    return true;
}

// Unlike EnterMove, this reports no message on failure, and a refused pattern leaves the waiting
// comment in the box. The ranges are checked before the engine sees the pattern.
bool RecordLoader::EnterPattern(const MovePattern& pattern) {
    if (!Started || !InRange(pattern.Piece, Pawn) || !InRange(pattern.FromFile, 8) ||
        !InRange(pattern.FromRank, 8) || !InRange(pattern.ToFile, 8) || !InRange(pattern.ToRank, 8))
        return false;
    if (!engine.EnterGameMove(PatternMove(pattern))) return false;
    // This comes before AcceptLastMove, so that the comment goes to the preceding ply and not to
    // the move just played.
    StoreComment();
    AcceptLastMove();
    return true;
}

// The order matters: the side is read before the entry is added, and SetAmbiguity needs the legal
// moves of the position before the move, which Refresh then replaces.
void RecordLoader::AcceptLastMove() {
    const uint8_t side = Record.SideToMove();
    TMoveInfo played;
    engine.GetLastMove(played);
    SetAmbiguity(played, Record.LegalMoves);
    Record.AddEntry(played);
    // The side noted above is the one that moved, so checkmate makes it the winner.
    if (played.State == gsCheckmate) Record.Winner = side;
    Refresh();
}

// The board comes from the engine, so a recorded resignation or draw does not alter it.
TBoardArray RecordLoader::CurrentBoard() {
    TBoardArray board{};
    engine.GetBoard(board);
    return board;
}

// Must follow every change of the engine's position, or the record would keep the moves and
// information of the previous one.
void RecordLoader::Refresh() {
    engine.ListMoves(TMoveInfo{}, Record.LegalMoves, MaxLegalMoves);
    engine.GetPositionInfo(Record.CurrentInfo);
}

void RecordLoader::AddComment(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return;
    // Pieces of comment are joined by one blank: "good" and then "move" give "good move".
    if (!CommentBox.empty()) CommentBox += ' ';
    CommentBox += text;
}

void RecordLoader::StoreComment() {
    if (CommentBox.empty()) return;
    // Before the first move the comment belongs to the whole game. Later the entry is found by its
    // distance from the first ply: ply 12 of a game begun at ply 10 is entry 2. A comment already
    // there is replaced.
    if (Record.CurrentPly < Record.FirstPly)
        Record.GameComment = CommentBox;
    else if (Record.CurrentPly - Record.FirstPly < static_cast<int>(Record.GameEntries.size()))
        Record.GameEntries[static_cast<size_t>(Record.CurrentPly - Record.FirstPly)].Comment =
            CommentBox;
    CommentBox.clear();
}

bool RecordLoader::IsNextMoveNumber(std::string_view word) const {
    return TurnIsPly(Record, word);
}

// Judged by the entry of the current ply alone; with no entry yet, the game is not over.
bool RecordLoader::GameOver() const {
    const TGameEntry* last = Record.EntryOfPly(Record.CurrentPly);
    if (last == nullptr) return false;
    const TMoveInfo& move = last->Move;
    return move.State == gsCheckmate || move.State == gsStalemate || IsResignationEntry(move) ||
           IsDrawEntry(move);
}

void RecordLoader::Clocks(double whiteTime, double blackTime) {
    WhiteTime = whiteTime;
    BlackTime = blackTime;
}

void RecordLoader::Rotated(bool rotated) {
    BoardRotated = rotated;
}

void RecordLoader::Setting(std::string_view key, std::string_view value) {
    // The value goes into the loader's copy, and one accepted key is enough to set SettingsRead.
    if (ReadGameSetting(Settings, key, std::string(value))) SettingsRead = true;
}

void RecordLoader::Demo() {
    DemoRequested = true;
}

void RecordLoader::Error(int number, const std::string& argument) {
    Errors.emplace_back(number, argument);
    ShowError(number, argument);
}

void RecordLoader::EndGame() {
    // No move follows the last comment to store it, so it is stored here.
    StoreComment();
}

GameToSave RecordLoader::Saved() const {
    // The comment box is not passed on, so EndGame has to come first for the last comment to be in
    // the record.
    return GameToSave{Record, Info, Start, StartIsStandard, WhiteTime, BlackTime, BoardRotated};
}

} // namespace velmor
