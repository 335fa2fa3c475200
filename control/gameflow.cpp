// Game flow: modes, starting positions, bringing a game into play, handing the turn over,
// and the one road by which every move enters the game and leaves it again.
#include "control/chessform.h"

#include "engine/interface.h"
#include "gamefiles/fen.h"
#include "notation/gamerecord.h"
#include "notation/movelist.h"
#include "notation/movetext.h"
#include "notation/notationsettings.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QApplication>

namespace velmor {

namespace {

// A resignation or agreed draw; a real move may carry the lost verdict too and still moves.
bool IsPseudoMove(const TMoveInfo& move) {
    return IsResignationEntry(move) || IsDrawEntry(move);
}

SquarePair FromSquare(const TMoveInfo& m) {
    return {m.FromFile, m.FromRank};
}
SquarePair ToSquare(const TMoveInfo& m) {
    return {m.ToFile, m.ToRank};
}
// What the extra squares mean depends on move.Special. For en passant, Extra1 is where the
// captured pawn stands; for castling, the second piece goes from Extra1 to Extra2.
SquarePair Extra1(const TMoveInfo& m) {
    return {m.Extra1File, m.Extra1Rank};
}
SquarePair Extra2(const TMoveInfo& m) {
    return {m.Extra2File, m.Extra2Rank};
}

} // namespace

bool TChessForm::ComputersTurn() const {
    return velmor::ComputersTurn(gameMode, players, SideToMove());
}

void TChessForm::SetGameMode(uint8_t mode) {
    gameMode = mode;
    if ((mode == gmPlay || mode == gmHint) && players == plNone) players = plTwoPlayer;
    ResetFreeze();
    UpdateModeStatus();
    UpdateTurnMenus();
    UpdateModeMenus();
    ScheduleIdle();
}

void TChessForm::InitPlayer(int firstPly) {
    if (gameMode != gmSetup && gameMode != gmStopped && gameMode != gmAnalyse) return;
    SetSideToMove(static_cast<uint8_t>(firstPly & 1));
    game.Clear(firstPly);
    clockState = csMoved;
    status->DrawGrid->SetRowCount(1);
    RefreshBoardCache();
    UpdateTurnStatus();
    boardView->UpdatePieces();
    UpdateTurnMenus();
    FocusGrid();
}

bool TChessForm::InitGame(const TBoardArray* board, const TPositionInfo* info) {
    // 1. The engine takes the position.
    ResetEngine(board, info);
    // 2. Whether the game starts from the standard position.
    startIsStandard = game.FirstPly == 0 && (!board || BoardsEqual(*board, standardBoard)) &&
                      (!info || PositionInfosEqual(*info, standardInfo));
    // 3. An empty game from there.
    InitPlayer(game.FirstPly);
    gameModified = !startIsStandard;
    SetStrength();
    // 4. The board itself.
    if (SettingsRecord.ValidateBoard && !IsPositionValid()) {
        ShowError(1001);
        return false;
    }
    // 5. An en-passant square needs the pawn that just passed it.
    const TPositionInfo& current = game.CurrentInfo;
    if (current.EpFile != 0 || current.EpRank != 0) {
        const bool blackToMove = (game.FirstPly & 1) != 0;
        bool fits = false;
        if (current.EpFile >= 1 && current.EpFile <= 8) {
            const TBoardCell& rank4 = currentBoard.At(current.EpFile, 4);
            const TBoardCell& rank5 = currentBoard.At(current.EpFile, 5);
            if (current.EpRank == 3 && blackToMove)
                fits = rank4.Piece == Pawn && rank4.Colour == White;
            else if (current.EpRank == 6 && !blackToMove)
                fits = rank5.Piece == Pawn && rank5.Colour == Black;
        }
        if (!fits) {
            ShowError(1002);
            return false;
        }
    }
    // 6. The half-move count cannot exceed the plies played before the start.
    if (current.HalfMoves > game.FirstPly) {
        ShowError(1003);
        return false;
    }
    return true;
}

void TChessForm::InitAndRedrawGame(const TBoardArray* board, const TPositionInfo* info) {
    InitGame(board, info);
    boardView->RedrawBoard();
    boardView->RedrawTaken(true);
}

void TChessForm::RestartGame(int firstPly) {
    RestoreSettingsAfterGame();
    gameModified = false;
    boardView->HideDragSprite();
    boardView->HideMarkerLine();
    boardView->ResetSquares();
    lastMoveLine.clear();
    stateMessage.clear();
    status->MessageMemo->clear();
    SetFormCaption();
    CloseEngine();
    StopActiveTimer();
    Clocks().ResetPlayers();
    game.Clear(firstPly);
    status->DrawGrid->SetRowCount(1);
    status->CommentMemo->clear();
    gameOver = false;
    if (players == plAutoPlay) players = plTwoPlayer;
    SetGameMode(gmStopped);
    FocusGrid();
    EnableStop(false);
    boardView->SetBoardCursor(TBoardCursor::bcDefault);
    game.DescriptiveMode = false;
}

void TChessForm::SetStrength() {
    const TSettingsRecord& s = SettingsRecord;
    const bool book = s.UseOpeningLib && startIsStandard && gameMode != gmAnalyse;
    SetBookMoves(book ? s.SearchDepth * 2 : 0);
    SetSearchDepth(gameMode == gmAnalyse ? 23 : s.SearchDepth);
}

void TChessForm::ActivateGame() {
    boardView->CancelClickMove();
    if (gameMode == gmPlay || gameMode == gmHint) {
        ResetFreeze();
        SetActiveTimer();
        return;
    }
    SetGameMode(gmPlay);
    SetStrength();
}

void TChessForm::StartupGame() {
    if (gameMode != gmStopped)
        StopThinking();
    else if (players != plTwoPlayer)
        // The user takes the side that moves first in the record.
        players = static_cast<uint8_t>(plPlayWhite + (game.FirstPly & 1));
    ActivateGame();
}

void TChessForm::ReactivateGame() {
    if (gameOver) {
        boardView->CancelClickMove();
        SetGameMode(gmStopped);
        ResetFreeze();
    } else if (gameMode != gmStopped) {
        ActivateGame();
    }
}

void TChessForm::SetGamePlay(uint8_t newPlayers) {
    if (gameOver) return;
    if (newPlayers == players && (gameMode == gmPlay || gameMode == gmHint)) return;
    players = newPlayers;
    ActivateGame();
    // The user's colour goes to the bottom of the board.
    const bool rotated = SettingsRecord.BoardRotated;
    if ((newPlayers == plPlayWhite && rotated) || (newPlayers == plPlayBlack && !rotated))
        RotateBoard();
    ClockChange();
    StartNextMove();
    boardView->UpdatePieces();
    UpdateModeStatus();
}

void TChessForm::StartNextMove() {
    // 1. The pointer is the normal one again.
    boardView->SetBoardCursor(TBoardCursor::bcDefault);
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
    ScheduleIdle();
}

void TChessForm::StartComputerMove() {
    StartThinking(ThinkingBudget());
    if (SettingsRecord.ShowWorking) {
        status->CommentMemo->hide();
        UpdateTimeStatus();
    }
    clockState = csPressed;
    EnableStop(true);
    if (gameMode != gmAnalyse) boardView->SetBoardCursor(TBoardCursor::bcHourglass);
    ScheduleIdle();
}

void TChessForm::DoComputerMove() {
    ActivateGame();
    StopThinking();
    // The reply expected from the last search is played at once when it is legal.
    TMoveInfo expected;
    GetHintMove(expected);
    if (expected.Piece != Empty && EnterGameMove(expected))
        AcceptLastMove();
    else
        StartComputerMove();
}

void TChessForm::AcceptLastMove() {
    // Whether the engine made this move for its own side (a search's result) or took a
    // move of the user's: only its own move can turn into a resignation.
    const bool computersMove = ComputersTurn();
    // 1. Nothing left to stop.
    if (gameMode != gmReplay && gameMode != gmStopped) EnableStop(false);
    // 2. The move the engine has just made.
    StopThinking();
    TMoveInfo m;
    GetLastMove(m);
    if (!computersMove && m.State == gsLost) m.State = gsNormal;
    FilterGameState(m.State);

    if (gameMode == gmHint) {
        // 3. A hint is shown for a moment, recorded for redo and taken back.
        if (TakeBackMove(m)) {
            ShowError(1011, PlyText(game, NotationSetting(), game.CurrentPly));
        } else {
            BoardExecuteMove(m);
            StartActiveTimer();
            repaint();
            WaitAndRefresh(350);
            gameMode = gmQuiet;
            BoardRetractMove(m);
            boardView->UpdatePieces();
            UpdateTurnStatus();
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
        BoardExecuteMove(m);
        if (clockState == csPressed)
            ClockChange();
        else
            clockState = csMoved;
        StartNextMove();
    }
    // 6. The board shown must match the game.
    boardView->DebugBoard();
}

void TChessForm::BoardExecuteMove(TMoveInfo move) {
    // 1. Clocks stop while the move is taken in.
    StopActiveTimer();
    StopThinking();
    SetAmbiguity(move, game.LegalMoves);
    // 2. An edited comment lands on the ply it was typed for.
    if (gameMode != gmSilent) StoreCommentMemo();
    // 3. The new ply.
    ++game.CurrentPly;
    if (gameMode != gmHint) RefreshBoardCache();
    // 4. Recorded, unless it is the move already recorded there (a redo).
    const size_t index = static_cast<size_t>(game.CurrentPly - game.FirstPly);
    while (game.GameEntries.size() <= index) game.GameEntries.push_back({});
    TGameEntry& entry = game.GameEntries[index];
    if (game.CurrentPly >= game.EndPly || MovesDiffer(entry.Move, move)) {
        gameModified = true;
        game.EndPly = game.CurrentPly + 1;
        entry.Move = move;
        game.GameEntries.resize(index + 1);
        status->DrawGrid->SetRowCount((game.CurrentPly - game.FirstPly + 3) / 2);
        // The board settings suit only a game without moves.
        UpdateModeMenus();
    }
    // 5. The moves list follows.
    if (gameMode != gmSilent) FocusGrid();
    // 6. The board follows.
    if (IsPseudoMove(move)) {
        EnableStop(false);
    } else if (gameMode != gmSilent) {
        boardView->UpdateMarkerLine(FromSquare(move), ToSquare(move));
        boardView->MovePieceAt(FromSquare(move), ToSquare(move));
        switch (move.Special) {
        case SpecialEnPassant: boardView->TakePieceAt(Extra1(move)); break;
        case SpecialCastling: boardView->MovePieceAt(Extra1(move), Extra2(move)); break;
        case SpecialPromotion: boardView->ChangePieceAt(ToSquare(move), move.Piece); break;
        default: break;
        }
        if (gameMode != gmQuiet && gameMode != gmHint) {
            boardView->UpdatePieces();
            UpdateTurnStatus();
        }
    }
    // 7. Judged and checked.
    boardView->SetBoardCursor(TBoardCursor::bcDefault);
    if (gameMode != gmHint) {
        ReportGameState(3);
        boardView->DebugBoard();
    }
}

void TChessForm::BoardRetractMove(const TMoveInfo& move) {
    StopActiveTimer();
    if (gameMode != gmSilent) StoreCommentMemo();
    --game.CurrentPly;
    RefreshBoardCache();
    if (gameMode != gmSilent) {
        FocusGrid();
        if (!IsPseudoMove(move)) {
            const uint8_t opponent = SideThatMoved();
            if (move.Special == SpecialPromotion) boardView->ChangePieceAt(ToSquare(move), Pawn);
            boardView->MovePieceAt(ToSquare(move), FromSquare(move));
            if (move.Special == SpecialEnPassant)
                boardView->ReplacePieceAt(Extra1(move), Pawn, opponent);
            if (move.Special == SpecialCastling) boardView->MovePieceAt(Extra2(move), Extra1(move));
            if (move.IsCapture && move.Captured != Empty &&
                (move.Special == SpecialNone || move.Special == SpecialPromotion))
                boardView->ReplacePieceAt(ToSquare(move), move.Captured, opponent);
        }
        boardView->HideMarkerLine();
        if (gameMode != gmQuiet) {
            boardView->UpdatePieces();
            UpdateTurnStatus();
        }
    }
    boardView->SetBoardCursor(TBoardCursor::bcDefault);
    gameOver = false;
    if (players < plPlayWhite) players = plTwoPlayer;
    ReportGameState(1);
    boardView->DebugBoard();
}

void TChessForm::StopAnalyseMode() {
    SetGameMode(players != plNone ? gmPlay : gmStopped);
}

void TChessForm::RefreshBoardCache() {
    const TMoveInfo anyMove{};
    ListOpponentMoves(anyMove, opponentMoves, MaxLegalMoves);
    ListMoves(anyMove, game.LegalMoves, MaxLegalMoves);
    GetBoard(currentBoard);
    GetPositionInfo(game.CurrentInfo);
    // The view marks: 1 where the side to move can capture, 2 where the other side can.
    for (auto& file : currentBoard.Cells)
        for (TBoardCell& cell : file) cell.ViewMark = 0;
    auto mark = [this](const TMoveInfo* moves, uint8_t value) {
        for (const TMoveInfo* m = moves; m->Piece != Empty; ++m) {
            if (!m->IsCapture) continue;
            const SquarePair target = m->Special == SpecialEnPassant ? Extra1(*m) : ToSquare(*m);
            if (target.File >= 1 && target.File <= 8 && target.Rank >= 1 && target.Rank <= 8)
                currentBoard.At(target.File, target.Rank).ViewMark = value;
        }
    };
    mark(game.LegalMoves, 1);
    mark(opponentMoves, 2);
}

std::string TChessForm::PositionFEN() const {
    const int nextPly = game.CurrentPly + 1;
    return BoardFEN(currentBoard, game.CurrentInfo, SideToMove(), nextPly / 2 + 1);
}

} // namespace velmor
