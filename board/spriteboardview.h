// TSpriteBoardView: the board of sprites on the main window. It is the view game control
// drives (TBoardView) and, the other way, hands the board's gestures to the main window as
// its controller (TBoardHost over TChessForm's operations).
#pragma once

#include "board/chessboard.h"
#include "control/boardview.h"

namespace velmor {

class TChessForm;

class TSpriteBoardView : public TBoardView, public TBoardHost {
public:
    TSpriteBoardView(TChessForm& form, QWidget* parent);

    static TBoardViewFactory Factory();

    TChessBoard& Board() { return *board; }

    // TBoardView.
    QWidget* Widget() override { return board; }
    void LayoutBoard() override;
    void CaptionPlayerLabels() override;
    void SetBoardState() override;
    void RedrawBoard() override;
    void RedrawTaken(bool rebuild) override;
    void UpdatePieces() override;
    void MovePieceAt(SquarePair from, SquarePair to) override;
    void TakePieceAt(SquarePair square) override;
    void ChangePieceAt(SquarePair square, uint8_t type) override;
    void ReplacePieceAt(SquarePair square, uint8_t type, uint8_t colour) override;
    void UpdateMarkerLine(SquarePair from, SquarePair to) override;
    void HideMarkerLine() override;
    void HideDragSprite() override;
    void ResetSquares() override;
    void CancelClickMove() override;
    void RotateBoard() override;
    void DebugBoard() override;
    void SetBoardCursor(TBoardCursor cursor) override;
    bool MoveCursorVisible() const override;
    void StepMoveCursor(int right, int down) override;
    void MoveCursorPress() override;
    void BoardSetupMode(bool clear) override;
    bool SetupBoard() override;

    // TBoardHost.
    TBoardArray& CurrentBoard() override { return shownBoard; }
    TPositionInfo& CurrentInfo() override { return shownInfo; }
    const TMoveInfo* LegalMoves() const override;
    const TMoveInfo* OpponentMoves() const override;
    void RefreshBoardCache() override;
    int GameMode() const override;
    void SetGameMode(int mode) override;
    bool GameOver() const override;
    bool IsComputersTurn() const override;
    bool IsFrozen() const override;
    int SideToMove() const override;
    int FirstPly() const override;
    void SetFirstPly(int ply) override;
    int CurrentPly() const override;
    int& BusyCount() override;
    void StartupGame() override;
    void AcceptLastMove() override;
    bool InitGame(const TBoardArray& board, const TPositionInfo& info) override;
    void RestartGame(int firstPly) override;
    bool OkToCloseForm() override;
    void SetGameName(const std::string& name) override;
    void UpdateTurnStatus() override;
    void ReportGameState() override;
    void SetGameOver(bool value) override;
    void DoAutoFreeze() override;
    void UndoAutoFreeze() override;
    void EnterFENPosition(const std::string& text) override;
    std::string PlayerName(int colour) const override;
    void PlayPlaceSound() override {}
    void CloseProgram() override;

private:
    // The controller's board and position facts, copied in at every call from game control;
    // the board view's own changes (set-up, repair) work on the copy.
    void Sync();
    int RunDialog(class QDialog& dialog);

    TChessForm& form;
    TChessBoard* board = nullptr;
    TBoardArray shownBoard{};
    TPositionInfo shownInfo{};
    bool laidOut = false;
};

} // namespace velmor
