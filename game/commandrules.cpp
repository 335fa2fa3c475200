// The enabling rules of the main window's commands.
#include "game/commandrules.h"

#include "game/gamemodel.h"
#include "game/history.h"

namespace velmor {

namespace {

// The modes in which a game stands, is analysed or is played.
bool PlayingMode(TGameMode mode) {
    return mode == gmStopped || mode == gmAnalyse || mode == gmPlay;
}

// The modes from which the arrangements and set-up can be chosen.
bool ChoosingMode(TGameMode mode) {
    return mode >= gmSetup && mode <= gmPlay;
}

TCommandRule Enabled(bool enabled, bool checked = false) {
    return {enabled, checked};
}

} // namespace

TCommandState CommandStateOf(const TGameModel& model) {
    TCommandState state;
    state.GameMode = model.GameMode();
    state.Players = model.Players();
    state.GameOver = model.GameOver();
    state.ComputersTurn = model.ComputersTurn();
    state.TimeExpired = model.TimeExpired();
    state.StartIsStandard = model.StartIsStandard();
    state.FirstPly = model.Record().FirstPly;
    state.CurrentPly = model.Record().CurrentPly;
    state.EndPly = model.Record().EndPly;
    state.InVariation = model.Record().VariationStart(ListCursorPly(model.Record())) >= 0;
    return state;
}

TCommandRule CommandRule(TCommand command, const TCommandState& s) {
    const bool moveMade = s.CurrentPly >= s.FirstPly;
    const bool playing = PlayingMode(s.GameMode);
    const bool autoPlay = s.Players == plAutoPlay;
    const bool userTurn = playing && !s.ComputersTurn;
    const bool canChoose = ChoosingMode(s.GameMode) && !s.GameOver;
    switch (command) {
    case TCommand::SetBoardState:
        return Enabled(
            (s.GameMode == gmSetup || s.GameMode == gmStopped || s.GameMode == gmAnalyse) &&
            s.EndPly == s.FirstPly);
    case TCommand::Opening: return Enabled(s.StartIsStandard && s.CurrentPly < 0);
    case TCommand::SpeakMove: return Enabled(moveMade);
    case TCommand::Undo:
    case TCommand::UndoAll:
    case TCommand::Replay:
        // A game that has ended may be taken back; a lost time limit stays lost.
        return Enabled(moveMade && (s.GameOver || playing) && !autoPlay && !s.TimeExpired);
    case TCommand::Redo:
    case TCommand::RedoAll: return Enabled(s.CurrentPly < s.EndPly - 1 && playing && !autoPlay);
    // A decided game takes no more moves, so nothing that would make one is offered.
    case TCommand::EnterMove:
    case TCommand::ComputerMove:
    case TCommand::Hint:
    case TCommand::Resign:
    case TCommand::OfferDraw: return Enabled(!s.GameOver && userTurn);
    case TCommand::BoardSetup: return Enabled(ChoosingMode(s.GameMode), s.GameMode == gmSetup);
    case TCommand::AutoPlay:
        return Enabled(canChoose, s.GameMode == gmPlay && s.Players == plAutoPlay);
    case TCommand::PlayWhite:
        return Enabled(canChoose, s.GameMode == gmPlay && s.Players == plPlayWhite);
    case TCommand::PlayBlack:
        return Enabled(canChoose, s.GameMode == gmPlay && s.Players == plPlayBlack);
    case TCommand::TwoPlayer:
        return Enabled(canChoose, s.GameMode == gmPlay && s.Players == plTwoPlayer);
    case TCommand::Analyse: return Enabled(canChoose, s.GameMode == gmAnalyse);
    // Changing the tree walks the board as Undo does.
    case TCommand::PromoteVariation:
    case TCommand::DeleteVariation:
        return Enabled(s.InVariation && (s.GameOver || playing) && !autoPlay && !s.TimeExpired);
    }
    return {};
}

} // namespace velmor
