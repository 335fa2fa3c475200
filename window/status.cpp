// The status displays: the turn panel, the mode label, the clocks and the engine's working
// display, the window caption, the fonts of the board and the moves list, and the moves
// list's focus and comment.
#include "window/chessform.h"

#include "notation/movetext.h"
#include "notation/notationsettings.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"
#include "settings/widgets/installedfonts.h"
#include "window/statedump.h"

#include <initializer_list>

namespace velmor {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The longest principal line shown.
constexpr int MainLineMoves = 23;

} // namespace

void TChessForm::UpdateTurnStatus() {
    const uint8_t side = model.SideToMove();
    status->SetTurnColours(side);
    std::string caption = MessageTextFormatted(2076, (game.CurrentPly + 3) / 2);
    if (!model.GameOver()) caption += " - " + MessageTextFormatted(2077, ColourName(side));
    status->TurnPanel->setText(Text(caption));
    Narrate();
    UpdateModeStatus();
}

void TChessForm::UpdateModeStatus() {
    const TGameMode gameMode = model.GameMode();
    const TPlayers players = model.Players();
    std::string text;
    if (model.GameOver()) {
        text = MessageText(2067);
    } else if (gameMode <= gmAnalyse) {
        text = MessageText(2061 + gameMode);
    } else if (players >= plAutoPlay && players <= plTwoPlayer) {
        text =
            MessageText(2080 + players) + " - " + MessageText(model.ComputersTurn() ? 2074 : 2075);
    }
    status->ModeLabel->setText(Text(text));
    DumpState(*this);
    UpdateTimeStatus();
}

void TChessForm::UpdateTimeStatus() {
    // 1. The clocks, when they are shown.
    if (SettingsRecord.ShowAnalogue || SettingsRecord.ShowDigital) Clocks().Refresh();
    RefreshAnalysisLines();
    if (!SettingsRecord.ShowWorking || ShowPlayerWorking()) return;
    // 2. What the engine is doing.
    const TEngineStatus state = model.EngineStatus();
    static constexpr int SearchMessages[4] = {2073, 2071, 2072, 2067};
    status->SearchLabel->setText(Text(MessageText(SearchMessages[state & 3])));
    // 3. Its value and the nodes searched.
    int value = 0;
    TMoveInfo line[MainLineMoves + 1];
    model.EngineLine(value, line, MainLineMoves);
    const int nodes = model.EngineNodes();
    std::string valueText;
    if (value != 0 || nodes > 0) valueText = MessageTextFormatted(2091, value);
    if (nodes > 0) valueText += "   " + MessageTextFormatted(2092, nodes / 1000);
    status->ValueLabel->setText(Text(valueText));
    // 4. The line it expects, from the side to move on.
    std::string moves;
    uint8_t side = model.SideToMove();
    if (state == esThinkingAhead) {
        const TMoveInfo expected = model.ExpectedReply();
        if (expected.Piece != Empty) {
            moves += BestLineMoveText(NotationOf(SettingsRecord.Notation), expected, side) + " ";
            side ^= 1;
        }
    }
    for (const TMoveInfo* m = line; m->Piece != Empty; ++m) {
        moves += BestLineMoveText(NotationOf(SettingsRecord.Notation), *m, side) + " ";
        side ^= 1;
    }
    status->BestLineLabel->setText(moves.empty() ? QString()
                                                 : Text(MessageTextFormatted(2093, moves)));
}

QString TChessForm::BuildCaption() const {
    std::string caption = ApplicationTitle();
    if (runMode == rmVariation)
        caption += " - " + MessageText(2022);
    else
        caption += fileCommands->FileCaption();
    const std::string& stateMessage = model.StateMessage();
    if (!SettingsRecord.ShowStatus && !stateMessage.empty()) caption += " - " + stateMessage;
    if (model.GameModified()) caption += " *";
    return Text(caption);
}

void TChessForm::SetFormCaption() {
    setWindowTitle(BuildCaption());
}

void TChessForm::RedrawText() {
    // A font the system lacks is shown in an installed one of its kind.
    const QString boardFont = InstalledFontFamily(Text(SettingsRecord.BoardFont));
    for (QWidget* widget :
         std::initializer_list<QWidget*>{boardArea, status->TurnPanel, Clocks().WhiteClockFace,
                                         Clocks().BlackClockFace, Clocks().GameClockFace}) {
        QFont font = widget->font();
        font.setFamily(boardFont);
        widget->setFont(font);
    }
    // The moves list lines its columns up with a fixed-pitch font when asked to; a system
    // without Courier New gets an installed fixed font.
    QFont gridFont = status->DrawGrid->font();
    if (SettingsRecord.BoardFixed) {
        const int size = gridFont.pointSize();
        gridFont = QFont(InstalledFixedFamily(QStringLiteral("Courier New")));
        if (size > 0) gridFont.setPointSize(size);
        gridFont.setFixedPitch(true);
    } else {
        gridFont.setFamily(boardFont);
        gridFont.setFixedPitch(false);
        gridFont.setStyleHint(QFont::AnyStyle);
    }
    status->DrawGrid->setFont(gridFont);
}

} // namespace velmor
