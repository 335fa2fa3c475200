// The position a score sheet's diagram shows. Kept apart from the drawing: the rules'
// templates must not meet the window toolkit's keywords.
#include "print/currentboard.h"

#include "engine/position.h"
#include "engine/rules.h"

namespace velmor {

TBoardArray BoardAtCurrentPly(const GameRecord& record, const TBoardArray& startBoard,
                              const TPositionInfo& startInfo) {
    Position pos;
    SetupPosition(pos, &startBoard, &startInfo, uint8_t(record.FirstPly & 1));
    if (IsPositionValid(pos)) {
        for (int ply = record.FirstPly; ply <= record.CurrentPly; ++ply) {
            const TGameEntry* entry = record.EntryOfPly(ply);
            if (entry == nullptr || IsResignationEntry(entry->Move) || IsDrawEntry(entry->Move))
                break;
            TEngineMove found;
            if (!MatchEnteredMove(pos, entry->Move, found)) break;
            PlayRecordedGameMove(pos, found);
        }
    }
    TBoardArray board;
    EngineToBoardArray(pos, board);
    return board;
}

} // namespace velmor
