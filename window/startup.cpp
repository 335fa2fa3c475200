// Bringing the main window up and taking it down: the command-line switches, the settings
// and language files, the engine on the standard position, the window's layout, the first
// showing and activation, dropped files, minimising, and what is saved at the end.
#include "window/chessform.h"

#include "window/formfiles.h"
#include "window/typedkeys.h"

#include "board/chessboard.h"
#include "board/delay.h"
#include "gamefiles/pgn.h"
#include "gamefiles/readerchoice.h"
#include "notation/openings.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "settings/language.h"
#include "settings/letters.h"
#include "settings/messages.h"
#include "settings/settingsfile.h"
#include "settings/settingskeys.h"
#include "settings/settingsrecord.h"
#include "settings/widgets/languageobjects.h"
#include "settings/widgets/toolkitlanguage.h"
#include "speech/qtsoundbackend.h"
#include "speech/speech.h"
#include "window/qtclipboard.h"
#include "window/spokenlog.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <set>
#include <tuple>
#include <unistd.h>

namespace velmor {

namespace {

// What an earlier run may have left in our folder under the system's temporary folder. The
// temporary folder is shared: a link planted there, or a folder of another user, is left
// alone rather than followed.
void DeleteTemporaryFolder() {
    const QString folder = QDir::tempPath() + QStringLiteral("/vmrtemp");
    const QFileInfo info(folder);
    if (!info.exists() || info.isSymLink() || !info.isDir() || info.ownerId() != ::getuid()) return;
    QDir(folder).removeRecursively();
}

// Saves killed half-way leave their temporary files in the folders this program saves to:
// the settings file's and the recent games'.
void RemoveKilledSaves(const TRecentGames& recent) {
    std::set<std::string> folders;
    const auto add = [&folders](const std::string& file) {
        if (file.empty()) return;
        const size_t slash = file.find_last_of('/');
        folders.insert(slash == std::string::npos ? std::string(".")
                                                  : file.substr(0, std::max<size_t>(slash, 1)));
    };
    add(SettingsFile());
    for (const std::string& game : recent) add(game);
    for (const std::string& folder : folders) RemoveStaleTempFiles(folder);
}

// Names of dropped files are taken up to this length.
constexpr qsizetype MaxDroppedName = 255;

// The window's place from the settings file: far enough to reach any screen, near enough that
// moving it on for a variation window cannot overflow.
constexpr int MaxWindowOffset = 32000;

int WindowOffset(const char* key) {
    return std::clamp(ReadIniInt("Window", key, 0), -MaxWindowOffset, MaxWindowOffset);
}

} // namespace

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
    ReplayPause = [] { MoveDelayPause(SettingsRecord.MoveDelay); };
    StartProgram = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    DeleteTemporaryFolder();
    // Every letter read or written from here on follows the window's own record.
    UseLetterSettings(&SettingsRecord);

    // 1. The idle handler: a zero-interval timer while the engine works, a slower one else.
    idleTimer.setSingleShot(true);
    connect(&idleTimer, &QTimer::timeout, this, [this] {
        bool done = true;
        AppIdle(done);
        ScheduleIdle();
    });
    runTimeLimit = std::make_unique<TRunTimeLimit>(
        TRunTimeWindow{[] { ShowInfo(1021); }, [this] { FinishRunTime(); }});

    // 2. The engine's random source seeded from the clock unless a seed was given.
    randomSeed = start.RandomSeed.value_or(
        static_cast<int32_t>(QDateTime::currentMSecsSinceEpoch() & 0x7fffffff));
    model.SeedEngine(static_cast<uint32_t>(randomSeed));
    InstallHooks();
    setAcceptDrops(true);

    // 3. Switches, then the settings file; B and V take effect over it.
    ReadParamSwitches(start.Arguments);
    if (useSettingsFile && (runMode == rmNormal || runMode == rmVariation)) {
        LoadSettings(SettingsRecord, ChooseSettingsFile());
        // A first start speaks the language of the user's desktop, when there is a file for
        // it; once saved, the language chosen in Options holds.
        if (ReadIniString("Text", "Language", "").empty()) {
            const std::string language = LocaleLanguage();
            if (!language.empty()) SettingsRecord.Language = language;
        }
        int left = WindowOffset("Left");
        int top = WindowOffset("Top");
        if (runMode == rmVariation) left += 32, top += 32;
        move(left, top);
        const int state = runMode == rmVariation ? 0 : ReadIniInt("Window", "State", 0);
        if (state == 1) setWindowState(Qt::WindowMinimized);
        if (state == 2) setWindowState(Qt::WindowMaximized);
    } else if (!start.ReadOnlySettingsFile.empty()) {
        LoadSettings(SettingsRecord, start.ReadOnlySettingsFile);
    }
    if (start.Settings) start.Settings(SettingsRecord);
    if (commandLine.SquareSize)
        SettingsRecord.SquareSize =
            ClampSetting(*FindSettingKey("SquareSize"), *commandLine.SquareSize);
    if (runMode == rmVariation) {
        SettingsRecord.TimeLimitType = 0;
        SettingsRecord.OpenToEnd = false;
    }

    // 4. The language file, the window and its menus; a settings file that could not be read
    //    is reported in the user's language; the model then drives the clock faces and
    //    tells the window what changes.
    OpenLanguageFile(SettingsRecord.Language);
    UseToolkitLanguage();
    if (useSettingsFile) ReportUnreadableSettings();
    auto spoken = std::make_unique<TSpokenLog>(
        start.SoundBackend ? start.SoundBackend() : std::make_unique<TQtSoundBackend>());
    spokenLog = spoken.get();
    speech = std::make_unique<TSpeech>(SettingsRecord, std::move(spoken));
    helpCommands = std::make_unique<THelpCommands>(
        SettingsRecord,
        THelpHost{this, [this](const std::function<void()>& action) { Guarded(action); },
                  [this](QDialog& dialog) { return ModalDialogRunner(dialog); }});
    speechCommands = std::make_unique<TSpeechCommands>(
        model, *speech, [this](const std::function<void()>& action) { Guarded(action); });
    fileCommands = CreateFormFileCommands(*this);
    CreateLayout();
    CreateControllers();
    CreateMenus();
    ConnectEvents();
    RedrawText();
    ConnectAnalysisLines();
    model.UseClocks(status->Clocks);
    model.SetListener(this);
    model.SetOpenings(LoadOpeningLines);
    setProperty("HelpContext", 100);
    freezePanel->setProperty("HelpContext", 3100);

    // 5. The engine on the standard position with an empty game, stopped, nobody playing;
    //    the opponent chosen in the settings plays the computer's side.
    model.Start();
    ApplyOpponent();

    if (useSettingsFile) {
        const QString folder = QString::fromStdString(ReadIniString("Window", "Directory", ""));
        if (!folder.isEmpty()) QDir::setCurrent(folder);
        fileCommands->SetGameExt(ReadIniString("Window", "GameExt", fileCommands->GameExt()));
        const int runTime = ReadIniInt("Window", "RunTime", 0);
        if (runTime > 0) runTimeLimit->SetFinishTime(runTime);
    }

    // 6. The first layout and drawing.
    ResizeForm();
    status->RedrawClocks();
    UpdateTurnStatus();
    UpdateModeMenus();
    SetFormCaption();
    ApplyLanguageObjects({this});
    boardView->CaptionPlayerLabels();
    qApp->installEventFilter(this);
    typedKeys = std::make_unique<TTypedKeys>(this);
    // Installed last, the saver's filter sees every event first.
    if (runMode == rmScreenSaver) InstallSaverFilter();
    ScheduleIdle();
}

void TChessForm::InstallHooks() {
    // The settings read RandSeed with the present seed as default and hand it back.
    SetRandomSeedHooks([this] { return randomSeed; },
                       [this](int32_t seed) {
                           randomSeed = seed;
                           model.SeedEngine(static_cast<uint32_t>(seed));
                       });
    // Reloaded settings lay the window out again once the command that reloaded them is
    // done: inside it the busy guard would turn the layout away.
    SetSettingsRelayoutHook([this] { QTimer::singleShot(0, this, [this] { ResizeForm(); }); });
    SetLanguageObjectsAppliedHook([this] { boardView->CaptionPlayerLabels(); });
}

void TChessForm::RemoveHooks() {
    SetRandomSeedHooks({}, {});
    SetSettingsRelayoutHook({});
    SetLanguageObjectsAppliedHook({});
}

void TChessForm::ReadParamSwitches(const std::vector<std::string>& arguments) {
    commandLine = ReadCommandLine(arguments);
    // The files are named from the folder the program was started in; start-up moves on to
    // the folder saved in the settings before they are opened.
    for (std::string& file : commandLine.Files)
        file = QFileInfo(QString::fromStdString(file)).absoluteFilePath().toStdString();
    runMode = commandLine.RunMode;
    if (commandLine.FinishMinutes) runTimeLimit->SetFinishTime(*commandLine.FinishMinutes);
    // The screen saver and its set-up keep settings of their own.
    if (runMode == rmScreenSaver || runMode == rmSaverSetup) {
        if (useSettingsFile) LoadSettings(SettingsRecord, ChooseSettingsFile(SaverSettingsFile));
    }
}

void TChessForm::ReadParamFiles() {
    for (const std::string& file : commandLine.Files) fileCommands->LoadGame(file);
}

void TChessForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce) return;
    shownOnce = true;
    FormShow();
    // The frame the window manager puts round the window counts towards fitting the screen.
    WatchForFrame();
    // The first activation follows the first showing, also where no window manager hands
    // out the focus.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TChessForm::FormShow() {
    if (runMode == rmVariation) {
        // The game the first window put on the clipboard, at the position it stood.
        if (fileCommands->LoadClipboardGame())
            historyCommands->GotoMove(commandLine.VariationPly, true);
    }
    if (runMode == rmSaverSetup) {
        // The screen saver's set-up is its options dialog; the window closes after it, and
        // the settings go to "ScrnSave.ini" at shutdown.
        QTimer::singleShot(0, this, [this] {
            Options1Click();
            close();
        });
    }
    ApplyLanguageObjects({this});
    boardView->CaptionPlayerLabels();
}

void TChessForm::FormActivate() {
    if (closing) return;
    if (runMode == rmScreenSaver) {
        AutoPlay1Click();
        return;
    }
    if (runMode != rmNormal || activatedOnce) return;
    activatedOnce = true;
    recentGames->Load();
    RemoveKilledSaves(recentGames->Games());
    ReadParamFiles();
    if (SettingsRecord.ShowTips) ShowStartupTip();
}

void TChessForm::ShowStartupTip() {
    // Not in the screen saver, which shows no dialogs.
    if (runMode == rmScreenSaver) return;
    TipoftheDay1Click();
}

void TChessForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    if (event->type() != QEvent::WindowStateChange) return;
    // A minimised game may freeze; a restored or maximised window undoes that.
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMinimised && SettingsRecord.FreezeOnMinimize)
        model.DoAutoFreeze();
    else if (wasMinimised && !isMinimized())
        model.UndoAutoFreeze();
}

void TChessForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TChessForm::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    std::vector<std::string> files;
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().left(MaxDroppedName).toStdString());
    fileCommands->Drop(files);
}

void TChessForm::CreateLayout() {
    // The board panel and the status column are placed by the board geometry (ResizeForm),
    // not by a layout: the window follows the board.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainPanel"));

    boardArea = new QWidget(central);
    boardArea->setObjectName(QStringLiteral("BoardArea"));
    TBoardWindow boardWindow{
        [this] {
            if (!OkToCloseForm()) return false;
            fileCommands->SetGameName("");
            return true;
        },
        [this](int firstPly) { RestartGame(firstPly); }, [this] { UpdateTurnStatus(); },
        [this](int colour) { return PlayerName(static_cast<uint8_t>(colour)); },
        [this] { UpdateRotateMenu(); }, [this] { speech->PlacePiece(); },
        [this](QDialog& dialog) {
            return ModalDialogRunner ? ModalDialogRunner(dialog) : dialog.exec();
        },
        // Closed once the event loop runs: a window closed while it is being made would be
        // shown afterwards and never end the program.
        [this] { QTimer::singleShot(0, this, [this] { close(); }); }};
    boardHost = std::make_unique<TBoardController>(model, busyCount, std::move(boardWindow));
    boardView = std::make_unique<TChessBoard>(*boardHost, SettingsRecord, boardArea);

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
    speech->Shutdown();
    event->accept();
}

bool TChessForm::OkToCloseForm() {
    // Only a game in progress with recorded, unsaved moves asks.
    const bool ask = model.GameMode() != gmStopped && runMode != rmScreenSaver &&
                     !model.GameOver() && game.EndPly != game.FirstPly && model.GameModified();
    return !ask || AskOkCancel(1020);
}

void TChessForm::FormDestroy() {
    RemoveHooks();
    resizeAttached = false;
    idleTimer.stop();
    runTimeLimit->Stop();
    qApp->removeEventFilter(this);
    saverFilter.reset();
    setAcceptDrops(false);
    if (useSettingsFile && (runMode == rmNormal || runMode == rmSaverSetup)) {
        // The settings and the window's keys go into the file in one write.
        SaveSettings(SettingsRecord, [this] {
            WriteIniInt("Window", "Left", x());
            WriteIniInt("Window", "Top", y());
            const int state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
            WriteIniInt("Window", "State", state);
            WriteIniString("Window", "Directory", QDir::currentPath().toStdString());
            WriteIniString("Window", "GameExt", fileCommands->GameExt());
        });
    }
    if (useSettingsFile && runMode == rmScreenSaver) {
        // The saver keeps its own file up to date, without the full screen's bars taken away
        // and without a window place, which it never has.
        if (saverKeptBars)
            std::tie(SettingsRecord.MainMenu, SettingsRecord.ShowButtons) = *saverKeptBars;
        SaveSettings(SettingsRecord);
    }
    model.SetListener(nullptr);
    commentCommands->Watch(false);
    speech->Shutdown();
    CloseLanguageFile();
}

} // namespace velmor
