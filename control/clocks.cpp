// The chess clocks in play: which one runs, the press protocol, the time-control tests, the
// engine's budget, and the run-time limit of the program.
#include "control/chessform.h"

#include "settings/messages.h"
#include "settings/settingsrecord.h"

namespace velmor {

void TChessForm::SetActiveTimer() {
    Clocks().Activate(SideToMove());
    StartActiveTimer();
}

void TChessForm::StartActiveTimer() {
    if (TClockFace* clock = ActiveClock()) clock->SetRunning(true);
    Action("Freeze1")->setEnabled(gameMode == gmPlay);
}

void TChessForm::StopActiveTimer() {
    if (TClockFace* clock = ActiveClock()) clock->SetRunning(false);
    // A frozen game must stay unfreezable.
    Action("Freeze1")->setEnabled(Frozen());
}

void TChessForm::ClockChange() {
    clockState = csPressed;
}

void TChessForm::ClockClick() {
    Guarded([this] {
        if (gameMode != gmPlay || SettingsRecord.AutoPress || clockState != csMoved) return;
        ClockChange();
        StartNextMove();
        UpdateTurnStatus();
    });
}

int TChessForm::TurnTimeRemaining() const {
    return velmor::TurnTimeRemaining(CurrentTimeControl(), status->Clocks.Readings());
}

bool TChessForm::TimeExpired() const {
    return velmor::TimeExpired(CurrentTimeControl(), players, status->Clocks.Readings(),
                               game.EndPly, SideToMove());
}

uint8_t TChessForm::PlayedLeastTime() const {
    return velmor::PlayedLeastTime(status->Clocks.Readings());
}

int TChessForm::ThinkingBudget() const {
    const TGameClocks& clocks = status->Clocks;
    return velmor::ThinkingBudget(CurrentTimeControl(), gameMode, SettingsRecord.SearchDepth,
                                  game.EndPly, clocks.Clock(SideToMove())->FullTicks(),
                                  clocks.Clock(SideThatMoved())->FullTicks(), TurnTimeRemaining());
}

void TChessForm::RedrawClocks() {
    status->RedrawClocks();
}

void TChessForm::SetFinishTime(int minutes) {
    finishWarned = false;
    if (minutes <= 0) return;
    finishTime = QDateTime::currentDateTime().addSecs(int64_t{minutes} * 60);
    finishTimer.start(60000);
}

void TChessForm::FinishTimerTimer() {
    if (finishWarned) {
        // The minute of warning is over.
        finishTimer.stop();
        SetFreeze();
        ShowInfo(1022);
        gameOver = true;
        closing = true;
        close();
    } else if (QDateTime::currentDateTime() >= finishTime.addSecs(-60)) {
        finishWarned = true;
        ShowInfo(1021);
    }
}

} // namespace velmor
