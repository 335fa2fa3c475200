// The status displays: the turn panel and the mode label, with the narration and the time
// status they bring up to date, the window caption, and the fonts of the board and the moves
// list.
#include "window/chessform.h"

#include "notation/movetext.h"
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

} // namespace

void TChessForm::UpdateTurnStatus() {
    const uint8_t side = model.SideToMove();
    status->SetTurnColours(side);
    std::string caption = MessageTextFormatted(2076, (game.CurrentPly + 3) / 2);
    if (!model.GameOver()) caption += " - " + MessageTextFormatted(2077, ColourName(side));
    status->TurnPanel->setText(Text(caption));
    narrator->Narrate();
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
    clockCommands->UpdateTimeStatus();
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
