// What the game model tells its host: plain callbacks, each a no-op unless the host (the
// main window) overrides it. Nothing here knows a widget; the window turns each call into
// what the user sees and hears.
#pragma once

#include "engine/types.h"
#include "game/judgement.h"

#include <string>

namespace velmor {

// One judged report of the game state.
struct TGameReport {
    TReportLevel Level = rlRefresh;
    TVerdict Verdict;
    // The move line of the last move and the state message, both ready to show.
    std::string MoveLine;
    std::string StateMessage;
    // The game ended with this report.
    bool GameEnded = false;
};

class TGameListener {
public:
    virtual ~TGameListener() = default;

    // The mode, the players or the game's end changed: status and menus follow.
    virtual void ModeChanged() {}
    // An empty game stands at its start position (turn, pieces and moves list afresh).
    virtual void PositionReset() {}
    // The record gained or lost entries, or its tree changed: another line is shown, or a
    // variation was promoted or deleted (the moves list's rows, the board-settings item).
    virtual void RecordChanged() {}
    // CurrentPly moved: the moves list's focus and the comment shown follow.
    virtual void CurrentPlyChanged() {}
    // A real move to show on the board, or to take back from it; then, when refresh, the
    // pieces and the turn are repainted.
    virtual void ShowMove(const TMoveInfo& /*move*/) {}
    virtual void ShowRetraction(const TMoveInfo& /*move*/, uint8_t /*moverColour*/) {}
    virtual void RefreshPieces() {}
    // A hint stands on the board: the host shows it for a moment.
    virtual void ShowHint() {}
    // The engine started a search for a side (busy pointer, Stop enabled, working display),
    // and the pointer is the normal one again.
    virtual void ThinkingStarted() {}
    virtual void BusyEnded() {}
    virtual void StopEnabled(bool /*enabled*/) {}
    // The active clock started or stopped, or the freeze changed: the freeze controls and
    // the time displays follow.
    virtual void ClocksChanged() {}
    virtual void FreezeChanged(bool /*frozen*/) {}
    // A report with a new state or level, or only the time displays for a periodic one.
    virtual void Reported(const TGameReport& /*report*/) {}
    virtual void TimesRefreshed() {}
    // A numbered error (1001..1003 positions, 1011 take-back, 1013/1014 typed moves,
    // 1061..1064 a player that gave up, naming it), with the text it names (may be empty).
    virtual void Error(int /*number*/, const std::string& /*text*/) {}
    // The edited comment was stored on its ply: the host's editing starts afresh, with
    // nothing to hand over.
    virtual void EditedCommentStored() {}
    // A new move was recorded at CurrentPly (not a redo).
    virtual void NewMoveRecorded() {}
    // The opening reached has another name (the ECO and opening fields of the game
    // information).
    virtual void OpeningChanged() {}
    // The board should match the game now (the host's consistency check); the position shown
    // has just been taken from the engine.
    virtual void CheckBoard() {}
    // The game activates: a two-click move in progress is forgotten.
    virtual void Activated() {}
    // A side's name in the game information changed to the name its player tells.
    virtual void PlayersNamed() {}
};

} // namespace velmor
