// The window's side of the chess clocks.
#include "window/clockcommands.h"

#include "notation/movetext.h"
#include "notation/notationsettings.h"
#include "settings/language.h"
#include "settings/messages.h"

#include <utility>

namespace velmor {

namespace {

// The longest principal line shown.
constexpr int MainLineMoves = 23;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

TClockCommands::TClockCommands(TGameModel& model, const TSettingsRecord& settings,
                               TStatusPanel& panel, TSpeech& speech, TClockWindow window)
    : model(model), settings(settings), panel(panel), speech(speech), window(std::move(window)) {}

void TClockCommands::Click() {
    window.Guard([this] {
        if (!model.PressClock()) return;
        // The press is heard, unless the clock presses itself.
        speech.ClockClick();
        window.TurnStatus();
    });
}

void TClockCommands::ClocksChanged() {
    window.EnableFreeze(model.FreezeEnabled());
}

void TClockCommands::UpdateTimeStatus() {
    // 1. The clocks, when they are shown.
    if (settings.ShowAnalogue || settings.ShowDigital) panel.Clocks.Refresh();
    window.RefreshAnalysisLines();
    if (!settings.ShowWorking || window.ShowPlayerWorking()) return;
    // 2. What the engine is doing.
    const TEngineStatus state = model.EngineStatus();
    static constexpr int SearchMessages[4] = {2073, 2071, 2072, 2067};
    panel.SearchLabel->setText(Text(MessageText(SearchMessages[state & 3])));
    // 3. Its value and the nodes searched.
    int value = 0;
    TMoveInfo line[MainLineMoves + 1];
    model.EngineLine(value, line, MainLineMoves);
    const int nodes = model.EngineNodes();
    std::string valueText;
    if (value != 0 || nodes > 0) valueText = MessageTextFormatted(2091, value);
    if (nodes > 0) valueText += "   " + MessageTextFormatted(2092, nodes / 1000);
    panel.ValueLabel->setText(Text(valueText));
    // 4. The line it expects, from the side to move on.
    std::string moves;
    uint8_t side = model.SideToMove();
    if (state == esThinkingAhead) {
        const TMoveInfo expected = model.ExpectedReply();
        if (expected.Piece != Empty) {
            moves += BestLineMoveText(NotationOf(settings.Notation), expected, side) + " ";
            side ^= 1;
        }
    }
    for (const TMoveInfo* m = line; m->Piece != Empty; ++m) {
        moves += BestLineMoveText(NotationOf(settings.Notation), *m, side) + " ";
        side ^= 1;
    }
    panel.BestLineLabel->setText(moves.empty() ? QString()
                                               : Text(MessageTextFormatted(2093, moves)));
}

} // namespace velmor
