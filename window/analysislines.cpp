// The best lines of the engine's search in the working display, in place of its one best line
// while it looks for more than one: each with its value from White's side, its depth and its
// moves as the program writes them.
// The Lines box beside the display chooses how many an analysis looks for, and a click on a
// line of an analysis plays it into the game as a variation.
#include "window/chessform.h"

#include "game/analysisrecord.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

namespace velmor {

namespace {

// A value as the lines show it: "+0.35", "-1.20", "#3" (White mates), "#-3".
std::string ValueText(const TEvaluation& evaluation) {
    if (evaluation.MateIn != 0) return "#" + std::to_string(evaluation.MateIn);
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f", evaluation.Pawns);
    return text;
}

std::string SpokenValue(const TEvaluation& evaluation) {
    if (evaluation.MateIn > 0) return MessageTextFormatted(1164, evaluation.MateIn);
    if (evaluation.MateIn < 0) return MessageTextFormatted(1165, -evaluation.MateIn);
    return ValueText(evaluation);
}

std::vector<TLineRow> LineRows(const TGameModel& model, const TSearchWorking& working,
                               uint8_t side) {
    std::vector<TLineRow> rows;
    for (size_t i = 0; i < working.Lines.size(); ++i) {
        const TSearchLine& line = working.Lines[i];
        if (line.Moves.empty()) continue;
        const TEvaluation value =
            WhiteEvaluation(VerdictOfWorking(TSearchWorking{line.Value, 0, 0, {}, {}}), side);
        // Another program gives its moves in coordinates: they are written as ours are, as
        // far as they are legal.
        std::vector<std::string> texts = line.Texts;
        if (texts.empty()) texts = LineMoveTexts(model, line.Moves);
        if (texts.empty()) texts = line.Moves;
        std::string moves;
        for (const std::string& move : texts) moves += (moves.empty() ? "" : " ") + move;
        const int number = static_cast<int>(i) + 1;
        rows.push_back({std::to_string(number) + ". " + ValueText(value) + " (" +
                            std::to_string(line.Depth) + ") " + moves,
                        MessageTextFormatted(1163, number, SpokenValue(value), line.Depth, moves)});
    }
    return rows;
}

} // namespace

void TChessForm::ConnectAnalysisLines() {
    status->LinesLabel->setText(QString::fromStdString(MessageText(1162)));
    status->LinesBox->setAccessibleName(QString::fromStdString(MessageText(1162)));
    status->LinesBox->setValue(SettingsRecord.AnalysisLines);
    connect(status->LinesBox, &QSpinBox::valueChanged, this, [this](int lines) {
        if (lines == SettingsRecord.AnalysisLines) return;
        SettingsRecord.AnalysisLines = lines;
        // An analysis that runs starts again with as many lines.
        if (model.GameMode() == gmAnalyse) Guarded([this] { model.Analyse(); });
    });
    status->AnalysisLines->OnLineClick = [this](int row) { PlayAnalysisLine(row); };
}

void TChessForm::PlayAnalysisLine(int row) {
    Guarded([this, row] {
        // 1. Only an analysis's lines go into the game; the search stops for it.
        if (model.GameMode() != gmAnalyse) return;
        const TSearchWorking working = model.Thinker().Working();
        if (row < 0 || static_cast<size_t>(row) >= working.Lines.size()) return;
        const TSearchLine line = working.Lines[static_cast<size_t>(row)];
        const TEvaluation value = WhiteEvaluation(
            VerdictOfWorking(TSearchWorking{line.Value, 0, 0, {}, {}}), model.SideToMove());
        model.Stop();
        commentCommands->Store();
        // 2. The line as a variation from the position shown, which stays; the analysis
        //    goes on from it.
        PlayLineAsVariation(model, line.Moves, value);
        RecordChanged();
        historyCommands->FocusGrid();
        SetFormCaption();
        model.Analyse();
    });
}

void TChessForm::RefreshAnalysisLines() {
    std::vector<TLineRow> rows;
    if (SettingsRecord.ShowWorking && model.EngineState() == esThinking)
        rows = LineRows(model, model.Thinker().Working(), model.SideToMove());
    status->AnalysisLines->SetRows(rows);
    const bool shown = !rows.empty();
    status->AnalysisLines->setVisible(shown);
    status->BestLineLabel->setVisible(!shown);
}

} // namespace velmor
