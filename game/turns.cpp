// The turn flow: bringing a game into play, handing the turn over, the engine's searches and
// their moves, the idle slice that drives it all, and the play commands.
#include "game/gamemodel.h"

#include "engine/interface.h"
#include "notation/movelist.h"
#include "notation/movetext.h"
#include "notation/notationsettings.h"
#include "settings/settingsrecord.h"

namespace velmor {

void TGameModel::ActivateGame() {
    Tell().Activated();
    if (gameMode == gmPlay || gameMode == gmHint) {
        ResetFreeze();
        SetActiveTimer();
        return;
    }
    SetGameMode(gmPlay);
    SetStrength();
}

void TGameModel::StartupGame() {
    if (gameMode != gmStopped)
        StopThinking();
    else if (players != plTwoPlayer)
        // The user takes the side that moves first in the record.
        players = static_cast<TPlayers>(plPlayWhite + (record.FirstPly & 1));
    ActivateGame();
}

void TGameModel::ReactivateGame() {
    if (gameOver) {
        Tell().Activated();
        SetGameMode(gmStopped);
        ResetFreeze();
    } else if (gameMode != gmStopped) {
        ActivateGame();
    }
}

bool TGameModel::SetGamePlay(TPlayers value) {
    if (gameOver) return false;
    if (value == players && (gameMode == gmPlay || gameMode == gmHint)) return false;
    players = value;
    ActivateGame();
    // The first turn starts without a press.
    ClockChange();
    StartNextMove();
    Tell().ModeChanged();
    return true;
}

void TGameModel::StopAnalyseMode() {
    SetGameMode(players != plNone ? gmPlay : gmStopped);
}

void TGameModel::StartNextMove() {
    // 1. The pointer is the normal one again.
    Tell().BusyEnded();
    // 2. Only while the game can go on.
    if (gameMode < gmSetup || gameMode > gmPlay || gameOver) return;
    // 3. The clock was pressed: the turn passes.
    if (SettingsRecord.AutoPress || clockState == csPressed) {
        SetGameMode(gmPlay);
        SetActiveTimer();
        clockState = csRunning;
        StopThinking();
        if (ComputersTurn())
            StartComputerMove();
        else if (SettingsRecord.AllowThinkAhead)
            StartThinkAhead();
    } else {
        // 4. The mover's clock runs on until it is pressed.
        StartActiveTimer();
    }
}

void TGameModel::StartComputerMove() {
    StartThinking(ThinkingBudget());
    clockState = csPressed;
    Tell().ThinkingStarted();
}

void TGameModel::DoComputerMove() {
    ActivateGame();
    StopThinking();
    // The reply expected from the last search is played at once when it is legal.
    TMoveInfo expected;
    GetHintMove(expected);
    if (expected.Piece == Empty || !PlayMove(expected)) StartComputerMove();
}

void TGameModel::AcceptLastMove() {
    // Whether the engine made this move for its own side (a search's result) or took a
    // move of the user's: only its own move can turn into a resignation.
    const bool computersMove = ComputersTurn();
    // 1. Nothing left to stop.
    if (gameMode != gmReplay && gameMode != gmStopped) Tell().StopEnabled(false);
    // 2. The move the engine has just made.
    StopThinking();
    TMoveInfo m;
    GetLastMove(m);
    if (!computersMove && m.State == gsLost) m.State = gsNormal;
    m.State = FilterGameState(m.State);

    if (gameMode == gmHint) {
        // 3. A hint is shown for a moment, recorded for redo and taken back.
        if (TakeBackMove(m)) {
            Tell().Error(1011, PlyText(record, NotationSetting(), record.CurrentPly));
        } else {
            ExecuteMove(m);
            StartActiveTimer();
            Tell().ShowHint();
            gameMode = gmQuiet;
            RetractMove(m);
            Tell().RefreshPieces();
        }
        SetGameMode(gmPlay);
        SetActiveTimer();
        clockState = csRunning;
    } else if (gameMode == gmAnalyse) {
        // 4. The analysed position stays on the board.
        TakeBackMove(m);
        StopAnalyseMode();
    } else {
        // 5. A game move; a computer that judges itself lost resigns instead of playing.
        if (m.State == gsLost) {
            TakeBackMove(m);
            const int32_t value = m.Value;
            m = ResignationEntry();
            m.Value = value;
        }
        ExecuteMove(m);
        if (clockState == csPressed)
            ClockChange();
        else
            clockState = csMoved;
        StartNextMove();
    }
    // 6. The board shown must match the game.
    Tell().CheckBoard();
}

bool TGameModel::Idle(int sliceMs) {
    // 1. Only a game being played or analysed needs the engine, and not while frozen.
    if (!EngineMode(gameMode) || frozen) return true;
    // 2. What the engine is doing.
    const TEngineStatus s = GetEngineState();
    TEngineStatus r = s;
    if (s == esThinking) {
        // 3. Thinking: one slice.
        ThinkSliceMs(sliceMs, r);
    } else if (SettingsRecord.UserLimit == 1 && TurnTimeRemaining() <= MinimumTurnTicks) {
        // 4. The user's turn time has run out: the computer moves for the user. Only this
        //    scope lets it; a turn allowance of nothing must not hand every move to it.
        StartComputerMove();
        r = GetEngineState();
    } else if (s == esThinkingAhead) {
        // 5. Thinking ahead on the user's time.
        ThinkSliceMs(sliceMs, r);
    }
    // 7. A search that ended in this slice has made its move inside the engine.
    if (s == esThinking && r == esIdle) {
        AcceptLastMove();
        ClockChange();
    } else {
        RefreshGameState();
    }
    // 8. Only an engine without a move lets the host wait.
    return r == esNoMove;
}

void TGameModel::Analyse() {
    SetGameMode(gmAnalyse);
    SetStrength();
    StopThinking();
    StartComputerMove();
}

bool TGameModel::ComputerMove() {
    // A decided game is not played on, neither by the computer nor for the user.
    if (gameOver) return false;
    // From a stopped game the user gets the side that moves second.
    if (gameMode == gmStopped && players != plTwoPlayer)
        players = static_cast<TPlayers>(plPlayBlack - (record.FirstPly & 1));
    DoComputerMove();
    return true;
}

bool TGameModel::Hint() {
    if (gameOver) return false;
    SetGameMode(gmHint);
    DoComputerMove();
    return true;
}

void TGameModel::Stop() {
    if (gameMode == gmReplay) {
        // A replay finishes without its pauses.
        gameMode = gmQuiet;
        return;
    }
    if (gameMode == gmStopped) return;
    if (gameMode == gmAnalyse) {
        // The search is abandoned, not played.
        StopThinking();
        StopAnalyseMode();
    } else if (GetEngineState() == esThinking) {
        ForceMove();
        // The user takes over the side that moves after the computer's forced move.
        if (players == plAutoPlay) players = SideToMove() == Black ? plPlayWhite : plPlayBlack;
    }
    Tell().StopEnabled(false);
    Tell().ModeChanged();
}

TEntryResult TGameModel::Resign() {
    if (gameOver) return TEntryResult::erGameOver;
    StartupGame();
    return EnterMoveText("Resign");
}

TDrawAnswer TGameModel::OfferDraw() {
    if (gameOver) return TDrawAnswer::daGameOver;
    StartupGame();
    if (ComputerRefusesDraw()) return TDrawAnswer::daRefused;
    EnterMoveText("Draw");
    return TDrawAnswer::daAccepted;
}

bool TGameModel::PressClock() {
    if (gameMode != gmPlay || SettingsRecord.AutoPress || clockState != csMoved) return false;
    ClockChange();
    StartNextMove();
    return true;
}

} // namespace velmor
