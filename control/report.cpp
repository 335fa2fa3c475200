// Judging the position after every change and reporting it: the state message, the move
// line, the end of a decided game, and the periodic refresh of the displays.
#include "control/chessform.h"

#include "engine/interface.h"
#include "notation/movelist.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QApplication>
#include <QDateTime>

namespace velmor {

void TChessForm::FilterGameState(uint8_t& state) const {
    const TSettingsRecord& s = SettingsRecord;
    if (state == gsLost && !s.AllowResign) state = gsNormal;
    if (state == gsNoMaterial && !s.AllowDraw) state = gsNormal;
    if ((state == gsFiftyMoves || state == gsRepetition || state == gsNoMaterial) &&
        gameMode < gmSetup)
        state = gsNormal;
}

GameStateAndMate TChessForm::CurrentGameState() const {
    return velmor::CurrentGameState(game);
}

void TChessForm::ReportGameState(int level) {
    // 1. Nothing to judge while loading or setting up, or after the end.
    if (gameOver || gameMode == gmSilent || gameMode == gmSetup) return;
    // 2. The state of the position shown.
    lastReportTime = QDateTime::currentMSecsSinceEpoch();
    GameStateAndMate judged = CurrentGameState();
    uint8_t state = judged.State;
    FilterGameState(state);
    // 3. A periodic report with nothing new only refreshes the times.
    if (level <= 0 && state == lastState && SideToMove() == lastSide) {
        UpdateTimeStatus();
        return;
    }
    // 4. The move line and the state message.
    lastMoveLine = MoveListLine(game);
    stateMessage.clear();
    switch (state) {
    case gsCheck: stateMessage = MessageText(2031); break;
    case gsCheckmate:
        game.Winner = SideThatMoved();
        stateMessage = MessageTextFormatted(2032, ColourName(game.Winner));
        break;
    case gsStalemate: stateMessage = MessageTextFormatted(2033, ColourName(SideToMove())); break;
    case gsLost:
        // The resignation occupies the resigning side's ply.
        game.Winner = SideToMove();
        stateMessage =
            MessageTextFormatted(2034, ColourName(SideThatMoved()), ColourName(game.Winner));
        break;
    case gsMateAnnounced:
        if (judged.MateIn > 0) stateMessage = MessageTextFormatted(2039, judged.MateIn);
        break;
    case gsFiftyMoves: stateMessage = MessageText(2035); break;
    case gsRepetition: stateMessage = MessageText(2036); break;
    case gsNoMaterial: stateMessage = MessageText(2037); break;
    case gsDrawAgreed: stateMessage = MessageText(2038); break;
    case gsTimeForfeit: {
        const TTimeControl control = CurrentTimeControl();
        game.Winner = control.TimeLimitType == 1 ? PlayedLeastTime() : SideThatMoved();
        stateMessage = MessageTextFormatted(TimeForfeitMessage(control), ColourName(game.Winner));
        break;
    }
    default: break;
    }
    switch (state) {
    case gsCheckmate:
    case gsStalemate:
    case gsFiftyMoves:
    case gsRepetition:
    case gsNoMaterial:
        if (gameMode != gmAnalyse) gameOver = true;
        break;
    case gsLost:
    case gsDrawAgreed:
    case gsTimeForfeit: gameOver = true; break;
    default: break;
    }
    // 5. A decided game stops, also while moves are made quietly.
    if (gameOver) gameMode = gmStopped;
    // 6. The display and the sound.
    if (gameMode != gmQuiet) {
        boardView->ResetSquares();
        status->MessageMemo->setPlainText(QString::fromStdString(lastMoveLine + stateMessage));
        SetFormCaption();
        if (level > 1 && SettingsRecord.AudioType == 1 && state != gsNormal &&
            state != gsMateAnnounced)
            QApplication::beep();
        // 7. The end of the game.
        if (gameOver) {
            boardView->SetBoardCursor(TBoardCursor::bcDefault);
            StopThinking();
            StopActiveTimer();
            if (players == plAutoPlay) players = plTwoPlayer;
            status->DrawGrid->Refresh();
            UpdateGameOver();
            if (runMode != rmScreenSaver)
                LanguageMessageBox(stateMessage, mtInformation, ButtonBit(mbOK));
        } else {
            UpdateGameOver();
        }
    }
    // 8. Remembered for the next periodic report.
    lastState = state;
    lastSide = SideToMove();
}

void TChessForm::RefreshGameState() {
    if (gameOver) return;
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - lastReportTime;
    if (elapsed * 18 / 1000 >= SettingsRecord.RefreshRate) ReportGameState(0);
}

void TChessForm::UpdateGameOver() {
    if (gameMode == gmHint) return;
    UpdateTurnStatus();
    UpdateModeStatus();
    UpdateTurnMenus();
    UpdateModeMenus();
}

bool TChessForm::ComputerRefusesDraw() const {
    if (players == plTwoPlayer) return false;
    // The offering user has less material than the computer.
    if (Material(SideToMove()) < Material(SideThatMoved())) return true;
    const TGameEntry* last = game.EntryOfPly(game.CurrentPly);
    const bool longEnough = game.CurrentPly > 58 || !startIsStandard;
    return !(last != nullptr && longEnough && last->Move.Value <= 10);
}

int TChessForm::Material(uint8_t colour) const {
    static constexpr int Values[7] = {0, 0, 9, 5, 3, 3, 1};
    int sum = 0;
    for (const auto& file : currentBoard.Cells)
        for (const TBoardCell& cell : file)
            if (cell.Piece != Empty && cell.Piece <= Pawn && cell.Colour == colour)
                sum += Values[cell.Piece];
    return sum;
}

} // namespace velmor
