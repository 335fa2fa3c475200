// What the board view asks of game control: the position shown with its move lists, the
// game mode, and the operations through which a move or a set-up reaches the game.
#pragma once

#include "game/gamemodes.h"
#include "engine/types.h"

#include <string>

namespace velmor {

class TBoardHost {
public:
    virtual ~TBoardHost() = default;

    // The position shown and its move lists (each ended by an all-zero record).
    virtual TBoardArray& CurrentBoard() = 0;
    virtual TPositionInfo& CurrentInfo() = 0;
    virtual const TMoveInfo* LegalMoves() const = 0;
    virtual const TMoveInfo* OpponentMoves() const = 0;
    virtual void RefreshBoardCache() = 0;

    virtual int GameMode() const = 0;
    virtual void SetGameMode(int mode) = 0;
    virtual bool GameOver() const = 0;
    virtual bool IsComputersTurn() const = 0;
    virtual bool IsFrozen() const = 0;
    virtual int SideToMove() const = 0;
    virtual int FirstPly() const = 0;
    virtual void SetFirstPly(int ply) = 0;
    virtual int CurrentPly() const = 0;
    // The busy counter of the command handlers.
    virtual int& BusyCount() = 0;

    // A move the engine has made for the user: record and show it.
    virtual void StartupGame() = 0;
    virtual void AcceptLastMove() = 0;
    // A set-up position: validated and started from; false when refused.
    virtual bool InitGame(const TBoardArray& board, const TPositionInfo& info) = 0;
    virtual void RestartGame(int firstPly) = 0;
    virtual bool OkToCloseForm() = 0;
    virtual void SetGameName(const std::string& name) = 0;
    virtual void UpdateTurnStatus() = 0;
    virtual void ReportGameState() = 0;
    virtual void SetGameOver(bool value) = 0;
    virtual void DoAutoFreeze() = 0;
    virtual void UndoAutoFreeze() = 0;
    virtual void EnterFENPosition(const std::string& text) = 0;
    // The players' names of the game information (may be empty).
    virtual std::string PlayerName(int colour) const = 0;
    // The place sound as a piece lands.
    virtual void PlayPlaceSound() = 0;
    // The piece sheet is missing: the program cannot go on.
    virtual void CloseProgram() = 0;
};

} // namespace velmor
