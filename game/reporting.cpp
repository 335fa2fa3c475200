// Judging the position after every change and reporting it: the verdict, the move line and
// state message, the end of a decided game, and the periodic refresh.
#include "game/gamemodel.h"

#include "engine/interface.h"
#include "notation/movelist.h"
#include "platform/ticks.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

namespace velmor {

namespace {

std::string VerdictText(const TVerdict& verdict) {
    if (verdict.Message == 0) return {};
    MessageArgs args;
    for (uint8_t colour : verdict.Colours) args.emplace_back(ColourName(colour));
    if (verdict.Message == 2039) args.emplace_back(verdict.MateIn);
    return FormattedMessage(verdict.Message, args);
}

} // namespace

uint8_t TGameModel::FilterGameState(uint8_t state) const {
    return velmor::FilterGameState(state, gameMode, StateFilterOf(settings));
}

GameStateAndMate TGameModel::CurrentGameState() const {
    return velmor::CurrentGameState(record);
}

bool TGameModel::ComputerRefusesDraw() const {
    TDrawOffer offer;
    offer.Players = players;
    offer.OffererMaterial = Material(SideToMove());
    offer.OtherMaterial = Material(SideThatMoved());
    const TGameEntry* last = record.EntryOfPly(record.CurrentPly);
    offer.HasLastEntry = last != nullptr;
    offer.LastValue = last ? last->Move.Value : 0;
    offer.CurrentPly = record.CurrentPly;
    offer.StartIsStandard = startIsStandard;
    return velmor::ComputerRefusesDraw(offer);
}

void TGameModel::ReportGameState(TReportLevel level) {
    // 1. Nothing to judge while loading or setting up, or after the end.
    if (gameOver || gameMode == gmSilent || gameMode == gmSetup) return;
    // 2. The state of the position shown.
    lastReportMs = MonotonicMs();
    const GameStateAndMate current = CurrentGameState();
    TJudged judged;
    judged.State = FilterGameState(current.State);
    judged.MateIn = current.MateIn;
    judged.Mode = gameMode;
    judged.SideToMove = SideToMove();
    if (judged.State == gsTimeForfeit) {
        const TTimeControl control = TimeControlOf(settings);
        judged.ForfeitMessage = TimeForfeitMessage(control);
        judged.ForfeitWinner = control.TimeLimitType == 1 ? PlayedLeastTime() : SideThatMoved();
    }
    // 3. A periodic report with nothing new only refreshes the times.
    if (level <= rlRefresh && judged.State == lastState && SideToMove() == lastSide) {
        Tell().TimesRefreshed();
        return;
    }
    // 4. The move line and the state message.
    const TVerdict verdict = Judge(judged);
    lastMoveLine = MoveListLine(record, Notation());
    stateMessage = VerdictText(verdict);
    if (verdict.Decided) record.Winner = verdict.Winner;
    if (verdict.EndsGame) gameOver = true;
    // 5. A decided game stops, also while moves are made quietly.
    if (gameOver) gameMode = gmStopped;
    // 6. and 7. The host shows it; a game that ended stops its engine and its clock.
    if (gameMode != gmQuiet) FinishReport(verdict, level);
    // 8. Remembered for the next periodic report.
    lastState = judged.State;
    lastSide = SideToMove();
}

void TGameModel::FinishReport(const TVerdict& verdict, TReportLevel level) {
    TGameReport report;
    report.Level = level;
    report.Verdict = verdict;
    report.MoveLine = lastMoveLine;
    report.StateMessage = stateMessage;
    report.GameEnded = gameOver;
    if (gameOver) {
        Tell().BusyEnded();
        StopPlayers();
        StopActiveTimer();
        if (players == plAutoPlay) players = plTwoPlayer;
    }
    Tell().Reported(report);
}

void TGameModel::RefreshGameState() {
    if (gameOver) return;
    const int64_t elapsed = MonotonicMs() - lastReportMs;
    if (elapsed * 18 / 1000 >= settings.RefreshRate) ReportGameState(rlRefresh);
}

} // namespace velmor
