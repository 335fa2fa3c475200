// The turn flow: bringing a game into play, handing the turn over, the engine's searches and
// their moves, the idle slice that drives it all, and the play commands.
#include "game/gamemodel.h"

#include "engine/interface.h"
#include "engine/strength.h"
#include "gamefiles/fen.h"
#include "notation/movelist.h"
#include "notation/movetext.h"
#include "notation/notationsettings.h"
#include "platform/ticks.h"
#include "settings/settingsrecord.h"

#include <algorithm>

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
        StopPlayers();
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
    if (settings.AutoPress || clockState == csPressed) {
        SetGameMode(gmPlay);
        SetActiveTimer();
        clockState = csRunning;
        StopPlayers();
        if (ComputersTurn()) {
            StartComputerMove();
        } else if (settings.AllowThinkAhead && PlayerOf(SideThatMoved()).BuiltIn()) {
            // Only the built-in engine thinks on the user's time.
            TBuiltInPlayer& ahead = BuiltInPlayerOf(SideThatMoved());
            thinker = &ahead;
            ahead.StartThinkAhead(SearchPosition());
        }
    } else {
        // 4. The mover's clock runs on until it is pressed.
        StartActiveTimer();
    }
}

void TGameModel::StartComputerMove() {
    // Hints are the built-in engine's; in play and analysis the side's player searches.
    thinker = gameMode == gmPlay || gameMode == gmAnalyse ? &PlayerOf(SideToMove()) : &builtIn;
    thinker->StartThinking(SearchPosition(), SearchLimits());
    clockState = csPressed;
    Tell().ThinkingStarted();
}

void TGameModel::DoComputerMove() {
    ActivateGame();
    StopPlayers();
    // Another program's move always comes from its own search.
    if (gameMode == gmPlay && !PlayerOf(SideToMove()).BuiltIn()) return StartComputerMove();
    // The reply expected from the last search is played at once when it is legal.
    TBuiltInPlayer& expecting = gameMode == gmPlay ? BuiltInPlayerOf(SideToMove()) : builtIn;
    const TMoveInfo expected = expecting.ExpectedReply(SearchPosition());
    if (expected.Piece == Empty || !PlayMove(expected)) StartComputerMove();
}

void TGameModel::AcceptEngineMove() {
    TBuiltInPlayer& player = static_cast<TBuiltInPlayer&>(*thinker);
    const TMoveInfo searched = player.TakeMove();
    // The rules position plays what the player proposes; a move it refuses stops the game
    // rather than being recorded. Another built-in player follows the move.
    const TSearchPosition before = SearchPosition();
    if (!engine.EnterGameMove(searched)) {
        Tell().Error(pfIllegalMove, player.Name());
        SetGameMode(gmStopped);
        return;
    }
    for (TBuiltInPlayer* other : BuiltInPlayers())
        if (other != &player) other->MoveMade(before, searched);
    AcceptLastMove(&searched);
}

bool TGameModel::TakeBackMove(const TMoveInfo& move) {
    if (engine.TakeBackMove(move)) return true;
    for (TBuiltInPlayer* player : BuiltInPlayers()) player->MoveRetracted(move);
    return false;
}

void TGameModel::FollowMove(const TSearchPosition& before) {
    TMoveInfo made;
    engine.GetLastMove(made);
    for (TBuiltInPlayer* player : BuiltInPlayers()) player->MoveMade(before, made);
}

std::vector<TBuiltInPlayer*> TGameModel::BuiltInPlayers() {
    std::vector<TBuiltInPlayer*> players{&builtIn};
    for (const auto& side : sidePlayers)
        if (side && side->BuiltIn() && side.get() != players.back())
            players.push_back(static_cast<TBuiltInPlayer*>(side.get()));
    return players;
}

TBuiltInPlayer& TGameModel::BuiltInPlayerOf(uint8_t colour) {
    TPlayer& player = PlayerOf(colour);
    return player.BuiltIn() ? static_cast<TBuiltInPlayer&>(player) : builtIn;
}

void TGameModel::AcceptLastMove(const TMoveInfo* searched) {
    // Whether the engine made this move for its own side (a search's result) or took a
    // move of the user's: only its own move can turn into a resignation.
    const bool computersMove = ComputersTurn();
    // 1. Nothing left to stop.
    if (gameMode != gmReplay && gameMode != gmStopped) Tell().StopEnabled(false);
    // 2. The move the rules position has just made, with the verdicts of the search when it
    //    is the built-in player's. Another program's move carries its own value; the
    //    verdicts drawn from the built-in engine's last search do not belong to it.
    StopPlayers();
    TMoveInfo m;
    engine.GetLastMove(m);
    if (searched) {
        m.State = searched->State;
        m.MateIn = searched->MateIn;
        m.Value = searched->Value;
    }
    if (playerMoveValue) {
        if (m.State == gsLost || m.State == gsMateAnnounced) m.State = gsNormal;
        m.MateIn = 0;
        m.Value = *playerMoveValue;
    } else if (!computersMove && m.State == gsLost) {
        m.State = gsNormal;
    }
    m.State = FilterGameState(m.State);

    if (gameMode == gmHint) {
        // 3. A hint is shown for a moment, recorded for redo and taken back.
        if (TakeBackMove(m)) {
            Tell().Error(1011, PlyText(record, Notation(), record.CurrentPly));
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
        // 4. The analysed position stays on the board, which must match it.
        TakeBackMove(m);
        StopAnalyseMode();
        RefreshBoardCache();
        Tell().CheckBoard();
    } else {
        // 5. A game move; a computer that judges itself lost resigns instead of playing.
        if (m.State == gsLost) {
            TakeBackMove(m);
            const int32_t value = m.Value;
            m = ResignationEntry();
            m.Value = value;
        }
        enginesOwnMove = computersMove;
        ExecuteMove(m);
        enginesOwnMove = false;
        if (clockState == csPressed)
            ClockChange();
        else
            clockState = csMoved;
        StartNextMove();
    }
}

bool TGameModel::Idle(int sliceMs) {
    // 1. Only a game being played or analysed needs the engine, and not while frozen.
    if (!EngineMode(gameMode) || frozen) return true;
    // 2. What the player is doing; one that gave up hands its side to the built-in engine.
    if (thinker->Failure() != pfNone) DropPlayer(thinker->Failure(), thinker->Name());
    const TEngineStatus s = thinker->State();
    TEngineStatus r = s;
    if (s == esThinking) {
        // 3. Thinking: one slice.
        r = thinker->Think(sliceMs);
    } else if (settings.UserLimit == 1 && TurnTimeRemaining() <= MinimumTurnTicks) {
        // 4. The user's turn time has run out: the computer moves for the user. Only this
        //    scope lets it; a turn allowance of nothing must not hand every move to it.
        StartComputerMove();
        r = thinker->State();
    } else if (s == esThinkingAhead) {
        // 5. Thinking ahead on the user's time.
        r = thinker->Think(sliceMs);
    }
    // 6. A program tells its name in its handshake; a player that gave up in this slice has
    //    no move to give.
    if (!thinker->BuiltIn()) NamePlayers();
    if (thinker->Failure() != pfNone) {
        DropPlayer(thinker->Failure(), thinker->Name());
        return false;
    }
    // 7. A search that ended in this slice: the built-in engine has made its move inside
    //    the engine, another program's move is played now.
    if (s == esThinking && r == esIdle) {
        if (thinker->BuiltIn())
            AcceptEngineMove();
        else if (gameMode == gmAnalyse)
            // Another program's analysis ended by itself: nothing is played.
            StopAnalyseMode();
        else
            TakePlayerMove();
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
    StopPlayers();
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
        StopPlayers();
        StopAnalyseMode();
    } else if (thinker->State() == esThinking) {
        thinker->ForceMove();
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

void TGameModel::SetPlayer(uint8_t colour, std::shared_ptr<TPlayer> player) {
    TPlayer* old = &PlayerOf(colour);
    if (thinker == old && old != &builtIn) {
        old->StopThinking();
        thinker = &builtIn;
    }
    sidePlayers[colour & 1] = std::move(player);
}

TPlayer& TGameModel::PlayerOf(uint8_t colour) {
    TPlayer* player = sidePlayers[colour & 1].get();
    return player ? *player : builtIn;
}

TSearchLimits TGameModel::SearchLimits() const {
    TSearchLimits limits;
    limits.BudgetTicks = ThinkingBudget();
    // 1. For a program that keeps its own time: a fixed budget is its move time, a game
    //    time its clock, and the other controls the budget the built-in engine would have.
    const TTimeControl control = TimeControlOf(settings);
    if (moveTime && gameMode == gmPlay) {
        limits.MoveTimeMs = TicksToMs(*moveTime);
    } else if (control.TimeLimitType == 1) {
        const TClockReadings readings = clocks->Readings();
        const int64_t gameMs = int64_t{control.MinsPerGame} * 60000;
        limits.WhiteMs = std::max<int64_t>(gameMs - TicksToMs(readings.WhiteFullTicks), 1);
        limits.BlackMs = std::max<int64_t>(gameMs - TicksToMs(readings.BlackFullTicks), 1);
    } else if (control.TimeLimitType >= 2 && control.TimeLimitType <= 5) {
        limits.MoveTimeMs = TicksToMs(limits.BudgetTicks);
    } else {
        // 2. No time limit: the depth the strength setting asks for.
        limits.Depth = settings.SearchDepth;
    }
    // An analysis goes on until it is stopped, with the lines asked for.
    if (gameMode == gmAnalyse) {
        limits.Infinite = true;
        limits.Lines = settings.AnalysisLines;
    }
    // 3. A rating caps the built-in engine's time of each move.
    const TSettingsRecord& s = settings;
    if (s.PlayAtRating && gameMode == gmPlay) {
        const int moveMs = StrengthForRating(s.Rating).MoveMs;
        const int64_t budgetMs = TicksToMs(limits.BudgetTicks);
        if (moveMs >= 0) limits.BudgetMs = std::min<int64_t>(budgetMs, moveMs);
    }
    if (adjustLimits) adjustLimits(SideToMove(), limits);
    return limits;
}

TSearchPosition TGameModel::SearchPosition() const {
    TSearchPosition position;
    position.StandardStart = startIsStandard;
    position.FirstPly = record.FirstPly;
    engine.GetStartBoard(position.StartBoard);
    engine.GetStartInfo(position.StartInfo);
    if (!startIsStandard)
        position.StartFEN = BoardFEN(position.StartBoard, position.StartInfo, record.FirstPly & 1,
                                     record.FirstPly / 2 + 1);
    for (int ply = record.FirstPly; ply <= record.CurrentPly; ++ply)
        if (const TGameEntry* entry = record.EntryOfPly(ply)) {
            if (IsResignationEntry(entry->Move) || IsDrawEntry(entry->Move)) continue;
            position.Moves.push_back(CoordinateText(entry->Move));
            position.Played.push_back(entry->Move);
        }
    position.SideToMove = SideToMove();
    return position;
}

void TGameModel::StopBuiltInSearch() {
    builtIn.StopThinking();
    if (thinker != &builtIn && thinker->BuiltIn()) thinker->StopThinking();
}

void TGameModel::StopPlayers() {
    builtIn.StopThinking();
    if (thinker != &builtIn) thinker->StopThinking();
}

void TGameModel::TakePlayerMove() {
    TPlayer& player = *thinker;
    const std::string word = player.Move();
    // 1. The move must be one of the legal moves of the position shown.
    const TMoveInfo* found = nullptr;
    for (const TMoveInfo* m = record.LegalMoves; m->Piece != Empty && !found; ++m)
        if (CoordinateText(*m) == word) found = m;
    if (!found) return DropPlayer(pfIllegalMove, player.Name());
    // 2. The built-in engine plays it, and the game takes it as it takes every move.
    playerMoveValue = player.Working().Value;
    PlayMove(*found);
    playerMoveValue.reset();
}

void TGameModel::DropPlayer(int number, const std::string& name) {
    TPlayer* failed = thinker;
    thinker = &builtIn;
    failed->StopThinking();
    Tell().Error(number, name);
    // The sides may hold the last reference to it, so it goes last.
    for (auto& side : sidePlayers)
        if (side.get() == failed) side.reset();
    if ((gameMode == gmPlay && ComputersTurn() && !gameOver) || gameMode == gmAnalyse)
        StartComputerMove();
}

bool TGameModel::PressClock() {
    if (gameMode != gmPlay || settings.AutoPress || clockState != csMoved) return false;
    ClockChange();
    StartNextMove();
    return true;
}

} // namespace velmor
