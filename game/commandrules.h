// Which commands of the main window are available in which state of the game, and which of
// them show as checked: plain functions over a snapshot of the game model, so the window
// only applies them and the rules are tested without one.
#pragma once

#include "game/gamemodes.h"

#include <cstdint>

namespace velmor {

class TGameModel;

// What the rules look at.
struct TCommandState {
    TGameMode GameMode = gmStopped;
    TPlayers Players = plNone;
    bool GameOver = false;
    bool ComputersTurn = false;
    // A clock's time limit has run out.
    bool TimeExpired = false;
    bool StartIsStandard = true;
    int FirstPly = 0;
    int CurrentPly = -1;
    int EndPly = 0;
    // The move the moves list's cursor stands on lies in a variation, not on the main line.
    bool InVariation = false;
};

TCommandState CommandStateOf(const TGameModel& model);

// The commands whose availability follows the game. Stop, Freeze and Reopen are set by the
// operations that make them useful, not by a rule over the state.
enum class TCommand : uint8_t {
    SetBoardState,
    Opening,
    SpeakMove,
    Undo,
    UndoAll,
    Replay,
    Redo,
    RedoAll,
    EnterMove,
    ComputerMove,
    Hint,
    Resign,
    OfferDraw,
    BoardSetup,
    AutoPlay,
    PlayWhite,
    PlayBlack,
    TwoPlayer,
    Analyse,
    PromoteVariation,
    DeleteVariation,
};

struct TCommandRule {
    bool Enabled = false;
    // Shown as checked (its tool button held down).
    bool Checked = false;
    friend bool operator==(const TCommandRule&, const TCommandRule&) = default;
};

TCommandRule CommandRule(TCommand command, const TCommandState& state);

} // namespace velmor
