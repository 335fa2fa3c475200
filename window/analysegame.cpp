// Analyse Game in the main window: the engine chosen under Play > Engines (or the built-in
// engine) evaluates every position of the game while
// a progress bar shows how far it got; Cancel keeps what is done. What it found goes into the
// record, and the graph and the moves list show it.
#include "window/chessform.h"

#include "game/analysisrecord.h"
#include "game/uciplayer.h"
#include "settings/enginelist.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QApplication>
#include <QProgressDialog>
#include <memory>

namespace velmor {

namespace {

// The slice of one search between two looks at the window.
constexpr int AnalysisSliceMs = 20;

// The engine to analyse with: the opponent chosen under Play > Engines, else the built-in
// engine, in this process.
std::unique_ptr<TPlayer> AnalysisEngine() {
    const TEngineChoice choice = LoadEngineChoice();
    const TEngineEntry* entry = FindEngineEntry(choice, choice.Opponent);
    if (!entry) return BuiltInAnalyst(0, SettingsRecord.StrongSearch);
    TUciEngineSetup setup;
    setup.Name = entry->Name;
    setup.Command = EngineArgumentList(*entry);
    setup.Folder = entry->Folder;
    setup.Options = EngineOptionList(*entry);
    return std::make_unique<TUciPlayer>(std::move(setup));
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

void TChessForm::AnalyseGame1Click() {
    Guarded([this] {
        // 1. The game as recorded, with nothing running beside the analysis.
        commentCommands->Store();
        const TAnalysisGame recorded = AnalysisGameOf(model);
        if (recorded.Moves.empty()) return;
        model.DoAutoFreeze();
        const std::unique_ptr<TPlayer> engine = AnalysisEngine();
        TGameAnalysis analysis(recorded, AnalysisLimits(SettingsRecord.AnalysisMoveMs, 0));

        // 2. The positions one after the other, the window alive in between.
        QProgressDialog progress(this);
        progress.setObjectName(QStringLiteral("AnalysisProgress"));
        progress.setWindowTitle(Text(ApplicationTitle()));
        progress.setCancelButtonText(Text(MessageText(1166)));
        progress.setRange(0, analysis.Total());
        progress.setMinimumDuration(0);
        progress.setWindowModality(Qt::WindowModal);
        progress.setAutoClose(false);
        progress.setAutoReset(false);
        const auto show = [&] {
            progress.setValue(analysis.Done());
            progress.setLabelText(Text(MessageTextFormatted(
                1160,
                analysis.Done() + 1 > analysis.Total() ? analysis.Total() : analysis.Done() + 1,
                analysis.Total())));
        };
        show();
        progress.show();
        while (!closing && !analysis.Step(*engine, AnalysisSliceMs)) {
            show();
            QApplication::processEvents();
            if (progress.wasCanceled()) analysis.Cancel(*engine);
        }
        progress.hide();
        if (analysis.Failure() != pfNone) ShowError(1161, engine->Name());

        // 3. What was found goes into the record and is shown.
        RecordAnalysis(model, analysis.Verdicts());
        RefreshEvalGraph();
        historyCommands->FocusGrid();
        SetFormCaption();
        model.UndoAutoFreeze();
    });
}

} // namespace velmor
