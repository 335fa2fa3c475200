// The game record as text: result tokens, ply texts, the move line and the move list cells.
#include "notation/movelist.h"

#include "notation/notationsettings.h"
#include "platform/text.h"

namespace velmor {

namespace {

uint8_t ColourOfPly(int ply) {
    return (ply & 1) ? Black : White;
}

const char* WinnerToken(uint8_t winner) {
    return winner == White ? "1-0" : "0-1";
}

// The game is over in these states; a time limit passing afterwards changes nothing.
bool IsFinalState(uint8_t state) {
    switch (state) {
    case gsCheckmate:
    case gsStalemate:
    case gsLost:
    case gsFiftyMoves:
    case gsRepetition:
    case gsNoMaterial:
    case gsDrawAgreed:
    case gsTimeForfeit: return true;
    default: return false;
    }
}

} // namespace

// Before the first move the state comes from CurrentInfo, afterwards from the entry at CurrentPly,
// as stored with its move. A ply without an entry keeps the default, gsNormal.
GameStateAndMate CurrentGameState(const GameRecord& record) {
    GameStateAndMate result;
    if (record.CurrentPly < record.FirstPly) {
        result.State = record.CurrentInfo.State;
        result.MateIn = record.CurrentInfo.MateIn;
    } else if (const TGameEntry* entry = record.EntryOfPly(record.CurrentPly)) {
        result.State = entry->Move.State;
        result.MateIn = entry->Move.MateIn;
    }
    // The final-state test comes first, so the clock is not asked about a decided game; an
    // uninstalled test is skipped rather than called.
    if (!IsFinalState(result.State) && record.TimeExpired && record.TimeExpired())
        result.State = gsTimeForfeit;
    return result;
}

std::string ResultText(const GameRecord& record, NotationMode mode, uint8_t winner) {
    // Mated in the position it started from: no move made, the winner is the side not to
    // move there.
    if (record.CurrentPly < record.FirstPly) winner = record.SideThatMoved();
    switch (CurrentGameState(record).State) {
    case gsCheckmate:
    case gsTimeForfeit: return WinnerToken(winner);
    // In the other modes the token is left empty for a resignation, as for an agreed draw below,
    // while a mate or a loss on time gives its token in every mode.
    case gsLost: return mode == nmLongAlgebraic ? WinnerToken(winner) : "";
    case gsDrawAgreed: return mode == nmLongAlgebraic ? "1/2-1/2" : "";
    case gsStalemate:
    case gsFiftyMoves:
    case gsRepetition:
    case gsNoMaterial: return "1/2-1/2";
    default: return mode == nmStandard ? "" : "*";
    }
}

// The result token is asked for in nmStandard whatever the mode, so an open game leaves this cell
// empty instead of showing "*". It describes the position at CurrentPly, not the end of the line,
// so it can change when the user steps back.
std::string PlyText(const GameRecord& record, NotationMode mode, int ply) {
    if (ply == record.FirstPly + record.EntryCount())
        return ResultText(record, nmStandard, record.Winner);
    const TGameEntry* entry = record.EntryOfPly(ply);
    return entry ? MoveText(mode, entry->Move, ColourOfPly(ply)) : std::string();
}

std::string PaddedPlyText(const GameRecord& record, NotationMode mode, int ply) {
    if (ply == record.FirstPly + record.EntryCount())
        return ResultText(record, nmStandard, record.Winner);
    const TGameEntry* entry = record.EntryOfPly(ply);
    return entry ? PaddedMoveText(mode, entry->Move, ColourOfPly(ply)) : std::string();
}

std::string MoveListLine(const GameRecord& record, NotationMode mode) {
    // 1. Nothing when no entry has been made on the board.
    const TGameEntry* entry = record.EntryOfPly(record.CurrentPly);
    if (record.CurrentPly >= record.EndPly || entry == nullptr) return {};
    // 2. The move number.
    std::string line = std::to_string(record.CurrentPly / 2 + 1);
    // Ply 22 gives "12. " and ply 23 "12... ".
    line += (record.CurrentPly & 1) ? "... " : ". ";
    // 3. The move.
    line += PlyText(record, mode, record.CurrentPly) + "  ";
    // 4. Words for the special moves.
    const TMoveInfo& move = entry->Move;
    switch (move.Special) {
    case SpecialEnPassant: line += MoveWordText(2011) + ' '; break;
    case SpecialCastling: line += MoveWordText(move.Extra1File > 1 ? 2012 : 2013) + ' '; break;
    case SpecialPromotion: line += MoveWordText(2014, PieceWordText(move.Piece)) + ' '; break;
    default: break;
    }
    return line;
}

// The result cell counts as a ply. Five entries from ply 0 put it at ply 5, giving three rows; two
// entries from ply 1 put it at ply 3, giving two. The halves are taken before subtracting because
// a game starting with Black still fills a whole first row.
int MoveListRowCount(const GameRecord& record) {
    const int last = record.FirstPly + record.EntryCount();
    return last / 2 - record.FirstPly / 2 + 1;
}

std::string MoveListCellText(const GameRecord& record, int row, int column, bool fixedPitch) {
    const int moveRow = row + record.FirstPly / 2;
    if (column == 0) return std::to_string(moveRow + 1) + ".";
    if (column != 1 && column != 2) return {};
    // Row 3 of a game from ply 0 holds plies 6 and 7. When the game starts at ply 1, column 1 of
    // row 0 asks for ply 0, which has no entry and so stays empty.
    const int ply = 2 * moveRow + column - 1;
    const NotationMode mode = NotationSetting();
    const std::string text =
        fixedPitch ? PaddedPlyText(record, mode, ply) : PlyText(record, mode, ply);
    return std::string(TrimTrailingBlanks(text));
}

} // namespace velmor
