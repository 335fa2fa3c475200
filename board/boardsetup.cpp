// TChessBoard: board set-up mode, the promotion choice and the menu commands of this area.
#include "board/chessboard.h"

#include "board/tags.h"
#include "dialogs/boardsetdlg.h"
#include "dialogs/promotedlg.h"
#include "engine/interface.h"

namespace velmor {

namespace {

// Raises the busy counter for the length of a command.
class BusyGuard {
public:
    explicit BusyGuard(int& count) : count(count) { ++count; }
    ~BusyGuard() { --count; }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    int& count;
};

} // namespace

int TChessBoard::PromotionChoice() {
    if (SettingsRecord.AutoPromote) return Queen;
    if (PromotionDialog) return PromotionDialog();
    TPromoteDlg dialog(window());
    return dialog.Choose();
}

void TChessBoard::BoardSetup1Click() {
    if (host.BusyCount() > 0) return;
    BusyGuard busy(host.BusyCount());
    if (host.GameMode() != gmSetup) {
        BoardSetupMode(false);
    } else if (SetupBoard()) {
        host.SetGameMode(gmStopped);
        UpdatePieces();
    }
}

void TChessBoard::Clear1Click() {
    if (host.BusyCount() > 0) return;
    BusyGuard busy(host.BusyCount());
    BoardSetupMode(true);
}

void TChessBoard::BoardSetupMode(bool clear) {
    if (!host.OkToCloseForm()) return;
    CancelClickMove();
    host.SetGameName("");
    // The side to move stays: the game restarts on the ply after the one shown.
    host.RestartGame(host.CurrentPly() + 1);
    ResetEngine(&host.CurrentBoard(), &host.CurrentInfo());
    host.SetGameMode(gmSetup);
    HideMarkerLine();
    if (clear)
        for (TTransparentImage* sprite : BoardPieces())
            if (PieceType(sprite->Tag) != King) TakePieceNo(IndexOf(sprite));
    SetupBoard();
    UpdatePieces();
}

void TChessBoard::SetupCurrentBoard() {
    TBoardArray& board = host.CurrentBoard();
    for (auto& file : board.Cells)
        for (TBoardCell& cell : file) cell = TBoardCell{};
    for (TTransparentImage* sprite : BoardPieces()) {
        SquarePair square = SquareOfControl(sprite);
        if (!IsBoardSquare(square)) continue;
        TBoardCell& cell = board.At(square.File, square.Rank);
        cell.Piece = uint8_t(PieceType(sprite->Tag));
        cell.Colour = uint8_t(PieceColour(sprite->Tag));
    }
}

bool TChessBoard::SetupBoard() {
    SetupCurrentBoard();
    bool ok = host.InitGame(host.CurrentBoard(), host.CurrentInfo());
    host.UpdateTurnStatus();
    return ok;
}

void TChessBoard::SetBoardState1Click() {
    host.DoAutoFreeze();
    if (BoardSettingsDialog) {
        BoardSettingsDialog();
    } else {
        TBoardSetDlg dialog(host, window());
        dialog.Execute();
    }
    host.UndoAutoFreeze();
}

} // namespace velmor
