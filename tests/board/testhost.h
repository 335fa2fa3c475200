// A game controller for the board tests: the engine's position, its move lists and marks, and
// the path of a user's move onto the board, with an engine reply when asked for.
#pragma once

#include "board/boardhost.h"
#include "board/chessboard.h"
#include "board/movelists.h"
#include "engine/interface.h"
#include "gamefiles/fen.h"
#include "settings/messages.h"

#include <climits>
#include <string>
#include <vector>

namespace velmor::testing {

// Stands in for the game control so a board can be tested without the main window. The position
// lives in the engine, reached through free functions; Board, Info and the two move lists are
// copies that RefreshBoardCache renews. A user's move is already made in the engine when
// AcceptLastMove reads it back, and ExecuteMove then records it and drives View. The counters and
// plain fields let a test see what the board asked for.
class TTestHost : public TBoardHost {
public:
    TTestHost() { SetPosition(""); }

    // Starts the engine on a FEN position (empty: the standard one).
    void SetPosition(const std::string& fen) {
        // An empty FEN leaves this standard position untouched.
        PositionText text = StandardPosition();
        if (!fen.empty()) FENBoard(fen, text);
        ResetEngine(&text.Board, &text.Info);
        // The parity of the first ply gives the side to move: 0 gives side 0, 39 gives side 1.
        SetSideToMove(uint8_t(text.FirstPly & 1));
        SetBookMoves(0);
        SetSearchDepth(2);
        First = text.FirstPly;
        // Current is the ply of the last move made, so one below First means none yet; from 0 it
        // starts at -1.
        Current = First - 1;
        RefreshBoardCache();
    }

    TBoardArray& CurrentBoard() override { return Board; }
    TPositionInfo& CurrentInfo() override { return Info; }
    const TMoveInfo* LegalMoves() const override { return Legal.data(); }
    const TMoveInfo* OpponentMoves() const override { return Opponent.data(); }
    void RefreshBoardCache() override {
        // Clearing both lists first keeps moves of the previous position from surviving behind a
        // shorter new list.
        Legal.assign(352, TMoveInfo{});
        Opponent.assign(352, TMoveInfo{});
        ListOpponentMoves(TMoveInfo{}, Opponent.data(), 351);
        ListMoves(TMoveInfo{}, Legal.data(), 351);
        GetBoard(Board);
        GetPositionInfo(Info);
        // Comes last because the marks are written into Board, which GetBoard has just filled from
        // both lists' position.
        SetSquareMarks(Board, Legal.data(), Opponent.data());
        ++Refreshes;
    }
    int GameMode() const override { return Mode; }
    void SetGameMode(int mode) override { Mode = mode; }
    bool GameOver() const override { return Over; }
    bool IsComputersTurn() const override { return false; }
    bool IsFrozen() const override { return Frozen; }
    int SideToMove() const override { return GetSideToMove(); }
    int FirstPly() const override { return First; }
    void SetFirstPly(int ply) override { First = ply; }
    int CurrentPly() const override { return Current; }
    int& BusyCount() override { return Busy; }
    void StartupGame() override {
        if (Mode != gmPlay) Mode = gmPlay;
    }
    void AcceptLastMove() override {
        TMoveInfo move;
        GetLastMove(move);
        ExecuteMove(move);
        if (!EngineReplies) return;
        StartThinking(INT_MAX);
        TEngineStatus status = esThinking;
        // The guard ends the loop after a million slices, so a search that never finishes cannot
        // hang the test.
        for (int guard = 0; status == esThinking && guard < 1000000; ++guard)
            ThinkSlice(100, status);
        GetLastMove(move);
        ExecuteMove(move);
    }
    // What game control does with a move the engine made: record it and show it.
    void ExecuteMove(const TMoveInfo& move) {
        Moves.push_back(move);
        ++Current;
        // Renewed before the view is touched, so whatever the view asks during its updates is
        // answered for the position after the move.
        RefreshBoardCache();
        if (!View) return;
        SquarePair from{move.FromFile, move.FromRank}, to{move.ToFile, move.ToRank};
        View->UpdateMarkerLine(from, to);
        View->MovePieceAt(from, to);
        // MovePieceAt takes a piece standing on the target square, but here the pawn stands
        // elsewhere: e5 to d6 takes the one on d5.
        if (move.Special == SpecialEnPassant) View->TakePieceAt({move.Extra1File, move.Extra1Rank});
        if (move.Special == SpecialCastling)
            View->MovePieceAt({move.Extra1File, move.Extra1Rank},
                              {move.Extra2File, move.Extra2Rank});
        // Follows the move, since the sprite to change must already stand on the target square.
        if (move.Special == SpecialPromotion) View->ChangePieceAt(to, move.Piece);
        View->UpdatePieces();
    }
    bool InitGame(const TBoardArray& board, const TPositionInfo& info) override {
        ResetEngine(&board, &info);
        // Uses First, so a new first ply has to be set before this call.
        SetSideToMove(uint8_t(First & 1));
        if (SettingsRecord.ValidateBoard && !IsPositionValid()) {
            ShowError(1001);
            RefreshBoardCache();
            // The refresh overwrote Board from the engine, so the caller's board goes back in
            // afterwards. A refused position leaves Current and InitGames unchanged.
            Board = board;
            return false;
        }
        Current = First - 1;
        RefreshBoardCache();
        ++InitGames;
        return true;
    }
    void RestartGame(int firstPly) override {
        First = firstPly;
        Current = firstPly - 1;
        Moves.clear();
    }
    bool OkToCloseForm() override { return true; }
    void SetGameName(const std::string& name) override { GameName = name; }
    void UpdateTurnStatus() override {}
    void ReportGameState() override { ++Reports; }
    void SetGameOver(bool value) override { Over = value; }
    void DoAutoFreeze() override {}
    void UndoAutoFreeze() override {}
    void EnterFENPosition(const std::string& text) override { EnteredFen = text; }
    std::string PlayerName(int colour) const override { return Names[colour]; }
    void PlayPlaceSound() override { ++PlaceSounds; }
    void CloseProgram() override { Closed = true; }

    // Not owned; while null, moves are recorded without being shown.
    TChessBoard* View = nullptr;
    TBoardArray Board;
    TPositionInfo Info;
    std::vector<TMoveInfo> Legal, Opponent, Moves;
    int Mode = gmStopped;
    bool Over = false;
    bool Frozen = false;
    bool EngineReplies = false;
    int First = 0, Current = -1, Busy = 0;
    // Refreshes is already 1 after construction, because the constructor sets a position.
    int Refreshes = 0, InitGames = 0, Reports = 0, PlaceSounds = 0;
    bool Closed = false;
    std::string GameName = "game", EnteredFen;
    std::string Names[2];
};

} // namespace velmor::testing
