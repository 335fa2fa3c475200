// The window's controllers of the history, the comments, the variation window, the clocks and
// the narration, each handed the few things only the window does; and the model's events that
// go to them.
#include "window/chessform.h"

#include "window/spokenlog.h"

#include <QAction>

namespace velmor {

// The status panel, board view, speech and spoken log are dereferenced here, so they must exist
// before this runs. The callbacks capture the form itself and look up its members when called, so
// one controller can reach another whichever was built first.
void TChessForm::CreateControllers() {
    const auto guard = [this](const std::function<void()>& action) { Guarded(action); };
    // The screen saver flag is worked out once, here, so runMode must be settled by now.
    commentCommands = std::make_unique<TCommentCommands>(model, SettingsRecord, *status,
                                                         TCommentWindow{this, guard,
                                                                        [this] {
                                                                            // A stored comment can carry an evaluation that
                                                                            // replaces the engine's for its ply, so the graph
                                                                            // may need building again; the test spares that work
                                                                            // when nothing changed.
                                                                            if (EvalSeriesStale())
                                                                                RefreshEvalGraph();
                                                                        },
                                                                        [this] { repaint(); },
                                                                        runMode == rmScreenSaver});
    commentCommands->Watch(true);
    // The undo flag picks the item to disable: true takes Undo1, false Redo1. Both are used
    // without a null test, so they must exist before the callback runs.
    historyCommands = std::make_unique<THistoryCommands>(
        model, SettingsRecord, *boardView, *status->DrawGrid, *status->EvalGraph,
        THistoryWindow{guard,
                       [this](bool undo) {
                           (undo ? commandItems.Undo1 : commandItems.Redo1)->setEnabled(false);
                       },
                       [this](bool enabled) { EnableStop(enabled); }, [this] { return closing; },
                       [this] {
                           // Tested at each call, so the pause may be left unset.
                           if (ReplayPause) ReplayPause();
                       },
                       [this] { commentCommands->Store(); },
                       [this] { commentCommands->ShowCurrent(); }, [this] { UpdateTurnStatus(); },
                       [this] { UpdateTurnMenus(); }, [this] { ApplyCommandRules(); },
                       [this] { speech->AnnounceLast(); },
                       [this] {
                           // repaint() draws at once, so the new position is on screen before the
                           // wait begins.
                           repaint();
                           WaitAndRefresh(350);
                       }});
    status->DrawGrid->OnMouseUp = [this](int row, int column) {
        historyCommands->GridMouseUp(row, column);
    };
    status->EvalGraph->OnPlyClick = [this](int ply) { historyCommands->GraphClick(ply); };
    variationCommand = std::make_unique<TVariationCommand>(
        model, SettingsRecord, *status,
        TVariationWindow{guard, [this](const QString& program, const QStringList& arguments) {
                             return StartProgram(program, arguments);
                         }});
    // ShowPlayerWorking returns false for the built-in engine or when no search is running, and
    // then leaves the labels untouched.
    clockCommands = std::make_unique<TClockCommands>(
        model, SettingsRecord, *status, *speech,
        TClockWindow{guard, [this] { UpdateTurnStatus(); },
                     [this](bool enabled) {
                         // Freeze1 may be null, in which case the change is dropped.
                         if (commandItems.Freeze1) commandItems.Freeze1->setEnabled(enabled);
                     },
                     [this] { RefreshAnalysisLines(); }, [this] { return ShowPlayerWorking(); }});
    narrator = std::make_unique<TNarrator>(model, SettingsRecord, *status->NarrationMemo,
                                           *status->LayoutMemo, *spokenLog);
}

// commentCommands is not tested, so this event must not arrive before CreateControllers has run.
void TChessForm::EditedCommentStored() {
    commentCommands->EditedCommentStored();
}

void TChessForm::ClocksChanged() {
    clockCommands->ClocksChanged();
}

} // namespace velmor
