// TChessForm: the main window, hosting the game model (game/gamemodel.h). It owns the model,
// the board view, the clock faces, the moves list and the status panel; it turns menus, keys,
// clicks and the idle timer into calls on the model, and the model's reports into what the
// user sees and hears: the board, the status, message boxes. Its methods are spread over
// files by concern: startup.cpp, menus.cpp, layout.cpp, gameflow.cpp (the model's events),
// report.cpp, idle.cpp, finishruntime.cpp, commands.cpp, boardcommands.cpp,
// entermove.cpp, keys.cpp, status.cpp, controllers.cpp, screensaver.cpp, formfiles.cpp
// (the file commands' window), options.cpp and printing.cpp. Groups of commands live in
// controllers of their own, which the window hands out.
#pragma once

#include "board/boardview.h"
#include "board/geometry.h"
#include "dialogs/openingsdlg.h"
#include "dialogs/optionsdlg.h"
#include "game/commandline.h"
#include "game/gamemodel.h"
#include "game/recentgames.h"
#include "gamefiles/fen.h"
#include "notation/gamerecord.h"
#include "notation/movelist.h"
#include "window/boardcontroller.h"
#include "window/clockcommands.h"
#include "window/commentcommands.h"
#include "window/filecommands.h"
#include "window/helpcommands.h"
#include "window/historycommands.h"
#include "window/narrator.h"
#include "window/recentgamesmenu.h"
#include "window/runtimelimit.h"
#include "window/speechcommands.h"
#include "window/statuspanel.h"
#include "window/variationcommand.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QPixmap;
class QToolBar;
class QUrl;

namespace velmor {

class TSoundBackend;
class TSpeech;
class TSpokenLog;
class TTypedKeys;

// How a main window starts.
struct TFormStart {
    // The command-line arguments after the program name.
    std::vector<std::string> Arguments;
    // Off for tests: the live settings are used as they stand and nothing is saved.
    bool UseSettingsFile = true;
    // With UseSettingsFile off, a settings file read once at start and never written.
    std::string ReadOnlySettingsFile;
    // Sets the window's record up after its settings were read and before anything is laid
    // out; tools running the window start from a record of their own making here.
    std::function<void(TSettingsRecord&)> Settings;
    // The engine's random seed; empty seeds it from the clock. A RandSeed in the settings
    // file replaces either.
    std::optional<int32_t> RandomSeed;
    // Makes the sound backend the window speaks through; empty gives the Qt one. Tests put a
    // recording backend here.
    std::function<std::unique_ptr<TSoundBackend>()> SoundBackend;
};

class TChessForm : public QMainWindow, private TGameListener {
    Q_OBJECT

public:
    explicit TChessForm(TFormStart start = {});
    ~TChessForm() override;

    // --- State: the game is the model's, read from it directly --------------------------
    TGameModel& Model() { return model; }
    const TGameModel& Model() const { return model; }

    TBoardView& BoardView() { return *boardView; }
    TStatusPanel& Status() { return *status; }
    const TStatusPanel& Status() const { return *status; }
    TGameClocks& Clocks() { return status->Clocks; }
    TRunMode RunMode() const { return runMode; }
    // The busy counter of the command handlers, which the board's gestures respect too.
    int& BusyCount() { return busyCount; }
    // The players' names of the game information ("White" and "Black"), empty when unknown.
    const std::string& PlayerName(uint8_t colour) const { return playerNames[colour & 1]; }
    void SetPlayerNames(const std::string& white, const std::string& black);
    // The seed the engine's random source was last given.
    int32_t RandomSeed() const { return randomSeed; }

    // Runs a modal dialog; tests put a scripted runner here.
    std::function<int(QDialog&)> ModalDialogRunner;

    // --- Game flow: the model's, with the window's part around it -------------------------
    void InitAndRedrawGame(const TBoardArray* board, const TPositionInfo* info);
    void RestartGame(int firstPly);
    void SetGamePlay(TPlayers newPlayers);
    void WaitAndRefresh(int ms);
    // Ends or reopens the game without judging it (the board settings dialog).
    void SetGameOver(bool value);
    // The first ply of a game without recorded moves (the board settings dialog).
    void SetFirstPly(int ply);
    // An empty text starts from the standard position, any other is read as FEN.
    void EnterFENPosition(const std::string& text);

    // --- Start-up and shutdown -----------------------------------------------------------
    // Whether the game may be discarded: asks when a game in progress has unsaved moves.
    bool OkToCloseForm();

    // --- Layout --------------------------------------------------------------------------
    // The window's resize: the square size follows the room (with ScaleSquares), then
    // ResizeForm.
    void FormResize();
    // Lays out the board panel, the tool bar and the status column for the settings, and
    // fits a normal window to them.
    void ResizeForm();
    void ResetButtonBar();
    int ClocksHeight() const;
    // The sizes the board geometry takes from the window: a tool button, the turn indicator.
    TFrameSizes FrameSizes() const;
    // The panel the board and the status column stand on (the client area less the tool
    // bar), and the board panel on it.
    QWidget* MainPanel() const { return centralWidget(); }
    // The free area of the window's screen (without panels and docks), and whether the
    // window is placed in it by the program: a normal window, not the screen saver.
    QRect ScreenArea() const;
    bool PlacedByScreen() const;
    QWidget* BoardPanel() const { return boardArea; }
    QLabel* FreezePanel() const { return freezePanel; }

    // --- Judging and reporting -----------------------------------------------------------
    void UpdateGameOver();

    // --- The idle handler ----------------------------------------------------------------
    // One idle slice; done tells whether the program may wait for the next event.
    void AppIdle(bool& done);
    // Milliseconds until the idle timer fires again (0 while the engine works).
    int IdleInterval() const;
    // The computer waits for the sentence of its last move before it thinks on.
    bool EngineWaitsForSpeech() const;

    // --- Clocks and time controls ----------------------------------------------------------
    TClockCommands& ClockCommands() { return *clockCommands; }
    TRunTimeLimit& RunTimeLimit() { return *runTimeLimit; }

    // --- Typed moves ---------------------------------------------------------------------
    // A move word entered into the game; a word that cannot be read or played shows its
    // error. In set-up the piece just moves.
    bool EnterMove(const std::string& text);
    void StartupAndEnterMove(const std::string& text);

    // --- Status --------------------------------------------------------------------------
    void UpdateTurnStatus();
    void UpdateModeStatus();
    void SetFormCaption();
    QString BuildCaption() const;
    void UpdateTurnMenus();
    void UpdateModeMenus();
    void RedrawText();

    // --- Commands ------------------------------------------------------------------------
    void Exit1Click();
    void AutoPlay1Click();
    void PlayWhite1Click();
    void PlayBlack1Click();
    void TwoPlayer1Click();
    void Analyse1Click();
    // Every position of the game evaluated by the chosen engine (analysegame.cpp).
    void AnalyseGame1Click();
    void ComputerMove1Click();
    void Hint1Click();
    void EnterMove1Click();
    void Stop1Click();
    void Resign1Click();
    void OfferDraw1Click();
    void Freeze1Click();
    void BoardSetup1Click();
    void Clear1Click();
    void EnterPosition1Click();
    void SetBoardState1Click();
    void Rotate1Click();
    // Turns the board round; the Rotate Board item and button follow.
    void RotateBoard();
    void UpdateRotateMenu();

    // --- Commands, keys, status, speech and help (menus.cpp, keys.cpp, status.cpp,
    //     contexthelp.cpp) -----------------------------------------------------------------
    // Every top-level menu is shown exactly when MainMenu is on; the items' keys work either way.
    void ShowMenus();
    // A key pressed anywhere in the window, before its controls; true when it is consumed.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // A character typed on the window; true when it was taken.
    bool FormKeyPress(QChar key);
    TSpeech& Speech() { return *speech; }
    TSpeechCommands& SpeechCommands() { return *speechCommands; }
    THelpCommands& HelpCommands() { return *helpCommands; }
    // Context help: the topic of the focused widget or its nearest parent that has one.
    void ShowContextHelp();

    // --- Files: New, Open, Save, the clipboard and the game information (filecommands.h,
    //     wired in formfiles.cpp) ---------------------------------------------------------
    TFileCommands& FileCommands() { return *fileCommands; }
    const TFileCommands& FileCommands() const { return *fileCommands; }

    // --- History, comments, variations, recent games, the screen saver (screensaver.cpp) -----
    // Undo, Redo, jumps and the moves list's cursor and clicks.
    THistoryCommands& HistoryCommands() { return *historyCommands; }
    // The comment memo and the Comment command.
    TCommentCommands& CommentCommands() { return *commentCommands; }
    TVariationCommand& VariationCommand() { return *variationCommand; }
    // The evaluation graph follows the record and the ply shown; a click on it jumps as a
    // click on the moves list does.
    void RefreshEvalGraph();
    // The best lines of the search in the working display, and the choice of how many
    // (analysislines.cpp).
    void ConnectAnalysisLines();
    void RefreshAnalysisLines();
    // A click on a line of the analysis.
    void PlayAnalysisLine(int row);
    // The record changed in a way the graph's series may not show yet.
    bool EvalSeriesStale() const;
    // The recently used games and their File menu items.
    TRecentGamesMenu& RecentGames() { return *recentGames; }
    // The pause between the plies of a jump; tests put a scripted one here.
    std::function<void()> ReplayPause;
    // Starts another program with an argument list; tests put a recorder here.
    std::function<bool(const QString& program, const QStringList& arguments)> StartProgram;
    // The window's first showing and activation (Qt calls them from its events).
    void FormShow();
    void FormActivate();
    // The screen saver's filter of every event: true when the event closes the window.
    bool AppMessageScreenSaver(QEvent* event);

    // --- Engines (engines.cpp) -------------------------------------------------------------
    // The opponent chosen in the settings file plays the computer's side: another program's
    // engine, or the built-in one.
    void ApplyOpponent();
    void Engines1Click();
    // The working display of another program's search; false (nothing shown) when the
    // built-in engine works or nothing searches.
    bool ShowPlayerWorking();

    // The menu items and tool buttons, by their component names (for tests and the language
    // file's captions).
    QAction* Action(const char* name) const;

    // --- Openings, narration, printing and tips (openings.cpp, printing.cpp) ---------------
    void Opening1Click();
    // Finds the games of the library that reach the position on the board.
    void FindPosition1Click();
    // The narration box, the position line and the last sentence spoken.
    const TNarrator& Narrator() const { return *narrator; }
    void PrintMoves1Click();
    void PrintBoard1Click();
    // The window's picture for Print Board: the board as it stands, without the freeze panel.
    QPixmap BoardPicture();
    void PrintSetup1Click();
    void TipoftheDay1Click();

    // --- Options (options.cpp) -----------------------------------------------------------
    void Options1Click();
    // Puts changed settings into effect: after OK, after a preview, after a cancelled one.
    void EffectOptions();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Startup and shutdown.
    void FormCreate(const TFormStart& start);
    void FormDestroy();
    void ReadParamSwitches(const std::vector<std::string>& arguments);
    void CreateMenus();
    void CreateLayout();
    void ConnectEvents();
    QAction* NewCommand(QMenu* menu, const char* name, const char* caption, const char* shortcut,
                        int help);
    void AddButton(QAction* action, const char* buttonName, const char* hint, const char* glyph);
    void ApplyCommandRules();
    // The controllers of the history, the comments, the variation window, the clocks and the
    // narration, once the board and the status column stand (controllers.cpp).
    void CreateControllers();
    void AnnounceReport(const TGameReport& report);

    // A command handler's guard: nothing while another command runs.
    void Guarded(const std::function<void()>& action);
    void ProcessMessages();
    void ScheduleIdle();
    void ShowEnterMoveDialog(const QString& typed);
    void ShowEnterPositionDialog(const QString& typed);
    void SetFormBorder();
    // Window placement (windowplacement.cpp): the square size at which the window fits the
    // screen (the present one when it does), a window moved onto the screen, and a layout
    // again once the window manager has put its frame round the window.
    void LayoutWindow();
    int SquareSizeToFitScreen() const;
    void KeepOnScreen();
    void WatchForFrame();
    void InstallHooks();
    void RemoveHooks();
    void EnableStop(bool enabled);

    // What the model tells the window (gameflow.cpp and report.cpp).
    void ModeChanged() override;
    void PositionReset() override;
    void RecordChanged() override;
    void CurrentPlyChanged() override;
    void ShowMove(const TMoveInfo& move) override;
    void ShowRetraction(const TMoveInfo& move, uint8_t moverColour) override;
    void RefreshPieces() override;
    void EditedCommentStored() override;
    void ShowHint() override;
    void ThinkingStarted() override;
    void BusyEnded() override;
    void StopEnabled(bool enabled) override;
    void ClocksChanged() override;
    void FreezeChanged(bool isFrozen) override;
    void Reported(const TGameReport& report) override;
    void TimesRefreshed() override;
    void Error(int number, const std::string& text) override;
    void CheckBoard() override;
    void Activated() override;
    void PlayersNamed() override;

    // --- A game file read without its replay (loadwork.cpp) ---
    // While the moves of a quiet or silent load go in, what they would change on the window
    // is only noted: painting the board and growing the moves list once per move made a long
    // game take seconds. The window catches up once, when the reading ends, and before
    // anything the user sees midway (a box, a replay the file asks for).
    struct TLoadWork {
        bool Reading = false;
        bool CatchingUp = false;
        bool Board = false;
        bool MovesList = false;
        bool Busy = false;
        bool Check = false;
        // The arrow of the last move shown, or none when a move was taken back after it.
        bool MarkerChanged = false;
        bool MarkerShown = false;
        TMoveInfo MarkerMove;
    };
    TLoadWork loadWork;
    // Notes the window's part of an event for the catch-up and answers true, or, when no
    // quiet load is being read, catches up on what is noted and answers false.
    bool DeferLoadWork(bool TLoadWork::*what);
    bool LoadWorkDeferred() const;
    void CatchUpLoad();

    // --- Files (formfiles.cpp) ---
    friend class TFormLoadHost;
    friend std::unique_ptr<TFileCommands> CreateFormFileCommands(TChessForm& form);
    std::unique_ptr<TFileCommands> fileCommands;

    // The game, and its record under the name the window's files use.
    TGameModel model{SettingsRecord};
    GameRecord& game = model.Record();
    int busyCount = 0;
    TRunMode runMode = rmNormal;
    bool useSettingsFile = true;
    bool closing = false;
    std::string playerNames[2];
    int32_t randomSeed = 0;
    // The window's resize event is detached while the window lays itself out.
    bool resizeAttached = false;
    // While the user sizes the window, it keeps its top left corner and fits from there.
    bool fitFromCorner = false;

    // The window. The board's host goes after the board.
    std::unique_ptr<TBoardController> boardHost;
    std::unique_ptr<TBoardView> boardView;
    // The options dialog, kept between openings; a cancelled preview replaces it.
    std::unique_ptr<TOptionsDlg> optionsDialog;
    // The openings list, read once; it also names the opening after every move.
    std::unique_ptr<TOpeningsDlg> openingsDialog;
    TOpeningsDlg& OpeningsDialog();
    TStatusPanel* status = nullptr;
    QWidget* boardArea = nullptr;
    QLabel* freezePanel = nullptr;
    QToolBar* buttonPanel = nullptr;
    std::vector<QMenu*> topMenus;
    // The items that follow an enabling rule, with the rule (a TCommand).
    std::vector<std::pair<QAction*, uint8_t>> ruledCommands;
    // The items the window's code switches outside the enabling rules.
    struct TWindowActions {
        QAction* Rotate1 = nullptr;
        QAction* Freeze1 = nullptr;
        QAction* Stop1 = nullptr;
        QAction* Undo1 = nullptr;
        QAction* Redo1 = nullptr;
        QAction* Options1 = nullptr;
        QAction* FileReopen1 = nullptr;
    } commandItems;
    std::unique_ptr<TSpeech> speech;
    std::unique_ptr<TSpeechCommands> speechCommands;
    std::unique_ptr<THelpCommands> helpCommands;
    std::unique_ptr<THistoryCommands> historyCommands;
    std::unique_ptr<TCommentCommands> commentCommands;
    std::unique_ptr<TVariationCommand> variationCommand;
    std::unique_ptr<TClockCommands> clockCommands;
    std::unique_ptr<TNarrator> narrator;
    TSpokenLog* spokenLog = nullptr;
    QTimer idleTimer;
    // The run time is up: the game ends and the window closes without asking.
    void FinishRunTime();
    std::unique_ptr<TRunTimeLimit> runTimeLimit;
    bool inIdle = false;
    bool idleBusy = false;

    // History, comments, variations, recent games, the screen saver.
    void ReadParamFiles();
    // Where the tip of the day is shown at start-up.
    void ShowStartupTip();
    // The screen saver hears every event of the application first.
    void InstallSaverFilter();
    // A decided game of the screen saver is followed by a new one.
    void RestartSaverGame();
    std::unique_ptr<QObject> saverFilter;
    // Keys typed on behind the one that opens the Enter Move dialog.
    std::unique_ptr<TTypedKeys> typedKeys;
    TCommandLine commandLine;
    std::unique_ptr<TRecentGamesMenu> recentGames;
    bool shownOnce = false;
    bool activatedOnce = false;
    bool saverMouseSeen = false;
    QPoint saverMousePos;
    // The menu and button settings as read, before the saver's full screen took them away.
    std::optional<std::pair<bool, int32_t>> saverKeptBars;
};

} // namespace velmor
