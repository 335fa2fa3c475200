// Bringing the main window up and taking it down: the command-line switches, the settings
// and language files, the engine on the standard position, the window's layout, and what is
// saved at the end.
#include "control/chessform.h"

#include "board/chessboard.h"
#include "engine/interface.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "settings/language.h"
#include "settings/messages.h"
#include "settings/settingskeys.h"
#include "settings/settingsrecord.h"
#include "settings/widgets/languageobjects.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

namespace velmor {

namespace {

// A switch value as a number, or the default when it is none.
int SwitchNumber(const std::string& value, int defaultValue) {
    return ParseNumber<int>(value).value_or(defaultValue);
}

// The window's place from the settings file: far enough to reach any screen, near enough that
// moving it on for a variation window cannot overflow.
constexpr int MaxWindowOffset = 32000;

int WindowOffset(const char* key) {
    return std::clamp(ReadIniInt("Window", key, 0), -MaxWindowOffset, MaxWindowOffset);
}

} // namespace

char ParamSwitch(std::string& argument) {
    if (argument.size() == 1) {
        const char c = AsciiUpper(argument[0]);
        if (c == 'A' || c == 'C' || c == 'P' || c == 'S') {
            argument.clear();
            return c;
        }
        return 0;
    }
    if (argument.size() >= 2 && (argument[0] == '/' || argument[0] == '-')) {
        const char c = AsciiUpper(argument[1]);
        argument = argument.substr(2);
        return c;
    }
    return 0;
}

TChessForm::TChessForm(TFormStart start) {
    FormCreate(start);
}

TChessForm::~TChessForm() {
    FormDestroy();
}

void TChessForm::FormCreate(const TFormStart& start) {
    setObjectName(QStringLiteral("ChessForm"));
    useSettingsFile = start.UseSettingsFile;
    ModalDialogRunner = [](QDialog& dialog) { return dialog.exec(); };

    // 1. The idle handler: a zero-interval timer while the engine works, a slower one else.
    idleTimer.setSingleShot(true);
    connect(&idleTimer, &QTimer::timeout, this, [this] {
        bool done = true;
        AppIdle(done);
        ScheduleIdle();
    });
    finishTimer.setInterval(60000);
    connect(&finishTimer, &QTimer::timeout, this, &TChessForm::FinishTimerTimer);

    // 2. The engine's random source seeded from the clock unless a seed was given.
    randomSeed = start.RandomSeed.value_or(
        static_cast<int32_t>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff));
    SetEngineSeed(static_cast<uint32_t>(randomSeed));
    InstallHooks();

    // 3. Switches, then the settings file; B and V take effect over it.
    ReadParamSwitches(start.Arguments);
    if (useSettingsFile && (runMode == rmNormal || runMode == rmVariation)) {
        LoadSettings(ChooseSettingsFile());
        int left = WindowOffset("Left");
        int top = WindowOffset("Top");
        if (runMode == rmVariation) left += 32, top += 32;
        move(left, top);
        const int state = runMode == rmVariation ? 0 : ReadIniInt("Window", "State", 0);
        if (state == 1) setWindowState(Qt::WindowMinimized);
        if (state == 2) setWindowState(Qt::WindowMaximized);
    }
    for (std::string argument : start.Arguments) {
        const char letter = ParamSwitch(argument);
        if (letter == 'B')
            SettingsRecord.SquareSize =
                ClampSetting(*FindSettingKey("SquareSize"), SwitchNumber(argument, 36));
        if (letter == 'V') {
            SettingsRecord.TimeLimitType = 0;
            SettingsRecord.OpenToEnd = false;
        }
    }

    // 4. The language file, the window and its menus; a settings file that could not be read
    //    is reported in the user's language; the model then drives the clock faces and
    //    tells the window what changes.
    OpenLanguageFile();
    if (useSettingsFile) ReportUnreadableSettings();
    CreateLayout();
    CreateMenus();
    ConnectEvents();
    model.UseClocks(status->Clocks);
    model.SetListener(this);
    setProperty("HelpContext", 100);
    freezePanel->setProperty("HelpContext", 3100);

    // 5. The engine on the standard position with an empty game, stopped, nobody playing;
    //    the opponent chosen in the settings plays the computer's side.
    model.Start();
    ApplyOpponent();

    if (useSettingsFile) {
        const QString folder = QString::fromStdString(ReadIniString("Window", "Directory", ""));
        if (!folder.isEmpty()) QDir::setCurrent(folder);
        const int runTime = ReadIniInt("Window", "RunTime", 0);
        if (runTime > 0) SetFinishTime(runTime);
    }

    // 6. The first layout and drawing.
    ResizeForm();
    RedrawClocks();
    UpdateTurnStatus();
    UpdateModeMenus();
    SetFormCaption();
    ApplyLanguageObjects({this});
    CaptionPlayerLabels();
    qApp->installEventFilter(this);
    ScheduleIdle();
}

void TChessForm::InstallHooks() {
    // The settings read RandSeed with the present seed as default and hand it back.
    SetRandomSeedHooks([this] { return randomSeed; },
                       [this](int32_t seed) {
                           randomSeed = seed;
                           SetEngineSeed(static_cast<uint32_t>(seed));
                       });
    // Reloaded settings lay the window out again once the command that reloaded them is
    // done: inside it the busy guard would turn the layout away.
    SetSettingsRelayoutHook([this] { QTimer::singleShot(0, this, [this] { ResizeForm(); }); });
    SetLanguageObjectsAppliedHook([this] { CaptionPlayerLabels(); });
}

void TChessForm::RemoveHooks() {
    SetRandomSeedHooks({}, {});
    SetSettingsRelayoutHook({});
    SetLanguageObjectsAppliedHook({});
}

void TChessForm::ReadParamSwitches(const std::vector<std::string>& arguments) {
    for (std::string argument : arguments) {
        switch (ParamSwitch(argument)) {
        case 'T': SetFinishTime(SwitchNumber(argument, 60)); break;
        case 'V': runMode = rmVariation; break;
        default: break;
        }
    }
}

void TChessForm::CreateLayout() {
    // The board panel and the status column are placed by the board geometry (ResizeForm),
    // not by a layout: the window follows the board.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainPanel"));

    boardArea = new QWidget(central);
    boardArea->setObjectName(QStringLiteral("BoardArea"));
    boardView = std::make_unique<TChessBoard>(*this, boardArea);

    freezePanel = new QLabel(boardArea);
    freezePanel->setObjectName(QStringLiteral("FreezePanel"));
    freezePanel->setText(QStringLiteral("Game Frozen"));
    freezePanel->setAlignment(Qt::AlignCenter);
    freezePanel->setAutoFillBackground(true);
    freezePanel->setFrameShape(QFrame::Panel);
    freezePanel->setFrameShadow(QFrame::Raised);
    QFont font = freezePanel->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    freezePanel->setFont(font);
    freezePanel->hide();

    status = new TStatusPanel(game, central);
    setCentralWidget(central);
}

void TChessForm::closeEvent(QCloseEvent* event) {
    if (!closing && !OkToCloseForm()) {
        event->ignore();
        return;
    }
    busyCount = 1 << 20;
    closing = true;
    idleTimer.stop();
    event->accept();
}

bool TChessForm::OkToCloseForm() {
    // Only a game in progress with recorded, unsaved moves asks.
    const bool ask = model.GameMode() != gmStopped && runMode != rmScreenSaver &&
                     !model.GameOver() && game.EndPly != game.FirstPly && model.GameModified();
    return !ask || AskOkCancel(1020);
}

void TChessForm::SetGameName(const std::string& name) {
    gameFileName = name;
    SetFormCaption();
}

void TChessForm::FormDestroy() {
    RemoveHooks();
    resizeAttached = false;
    idleTimer.stop();
    finishTimer.stop();
    qApp->removeEventFilter(this);
    if (useSettingsFile && (runMode == rmNormal || runMode == rmSaverSetup)) {
        // The settings and the window's keys go into the file in one write.
        SaveSettings([this] {
            WriteIniInt("Window", "Left", x());
            WriteIniInt("Window", "Top", y());
            const int state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
            WriteIniInt("Window", "State", state);
            WriteIniString("Window", "Directory", QDir::currentPath().toStdString());
        });
    }
    model.SetListener(nullptr);
    CloseEngine();
    CloseLanguageFile();
}

} // namespace velmor
