// TChessForm: the main window and the game controller. It owns the game record, the board
// view, the clocks, the moves list and the status panel, and runs the game: modes and turns,
// the engine's slices from the idle timer, judging and reporting the game state, the clocks
// and time controls, typed moves and the commands of the menus and tool buttons. Its methods
// are spread over files by concern: startup.cpp, menus.cpp, layout.cpp, gameflow.cpp,
// report.cpp, idle.cpp, clocks.cpp, commands.cpp, boardcommands.cpp, boardhost.cpp,
// entermove.cpp and status.cpp.
#pragma once

#include "board/boardhost.h"
#include "board/boardview.h"
#include "board/geometry.h"
#include "control/statuspanel.h"
#include "game/gamemodes.h"
#include "notation/gamerecord.h"
#include "notation/movelist.h"

#include <QDateTime>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QMenu;
class QToolBar;

namespace velmor {

enum TRunMode : uint8_t { rmNormal = 0, rmVariation = 1, rmScreenSaver = 2, rmSaverSetup = 3 };

// How a main window starts.
struct TFormStart {
    // The command-line arguments after the program name.
    std::vector<std::string> Arguments;
    // Off for tests: the live settings are used as they stand and nothing is saved.
    bool UseSettingsFile = true;
    // The engine's random seed; empty seeds it from the clock. A RandSeed in the settings
    // file replaces either.
    std::optional<int32_t> RandomSeed;
    // Off for tests: the animation's pause keeps its first guess instead of being measured.
    bool MeasureDelay = true;
};

// Recognises a command-line switch: the upper-case letter, or 0 for a file name. The
// argument is cut down to the switch's value.
char ParamSwitch(std::string& argument);

class TChessForm : public QMainWindow, public TBoardHost {
    Q_OBJECT

public:
    explicit TChessForm(TFormStart start = {});
    ~TChessForm() override;

    // --- State, read by the board view and the tests -----------------------------------
    uint8_t GameMode() const { return gameMode; }
    uint8_t Players() const { return players; }
    bool GameOver() const { return gameOver; }
    uint8_t ClockState() const { return clockState; }
    bool GameModified() const { return gameModified; }
    bool StartIsStandard() const { return startIsStandard; }
    bool Frozen() const;
    const GameRecord& Game() const { return game; }
    const TBoardArray& CurrentBoard() const { return currentBoard; }
    const TPositionInfo& CurrentInfo() const { return game.CurrentInfo; }
    const TMoveInfo* LegalMoves() const { return game.LegalMoves; }
    const TMoveInfo* OpponentMoves() const { return opponentMoves; }
    const std::string& StateMessage() const { return stateMessage; }
    const std::string& LastMoveLine() const { return lastMoveLine; }
    uint8_t Winner() const { return game.Winner; }
    uint8_t SideToMove() const { return game.SideToMove(); }
    uint8_t SideThatMoved() const { return game.SideThatMoved(); }
    bool ComputersTurn() const;
    // The position shown as FEN.
    std::string PositionFEN() const;

    TBoardView& BoardView() { return *boardView; }
    TStatusPanel& Status() { return *status; }
    TGameClocks& Clocks() { return status->Clocks; }
    TRunMode RunMode() const { return runMode; }
    // The busy counter of the command handlers, which the board's gestures respect too.
    int& BusyCount() { return busyCount; }
    const std::string& GameFileName() const { return gameFileName; }
    // The players' names of the game information ("White" and "Black"), empty when unknown.
    const std::string& PlayerName(uint8_t colour) const { return playerNames[colour & 1]; }
    void SetPlayerNames(const std::string& white, const std::string& black);
    // The seed the engine's random source was last given.
    int32_t RandomSeed() const { return randomSeed; }

    // Runs a modal dialog; tests put a scripted runner here.
    std::function<int(QDialog&)> ModalDialogRunner;

    // --- Game flow -----------------------------------------------------------------------
    void SetGameMode(uint8_t mode);
    void InitPlayer(int firstPly);
    bool InitGame(const TBoardArray* board, const TPositionInfo* info);
    void InitAndRedrawGame(const TBoardArray* board, const TPositionInfo* info);
    void RestartGame(int firstPly);
    void SetStrength();
    void ActivateGame();
    void StartupGame();
    void ReactivateGame();
    void SetGamePlay(uint8_t newPlayers);
    void StartNextMove();
    void StartComputerMove();
    void DoComputerMove();
    void AcceptLastMove();
    void BoardExecuteMove(TMoveInfo move);
    void BoardRetractMove(const TMoveInfo& move);
    void StopAnalyseMode();
    void RefreshBoardCache();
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
    void SetGameName(const std::string& name);

    // --- Layout --------------------------------------------------------------------------
    // The window's resize: the square size follows the room (with ScaleSquares), then
    // ResizeForm.
    void FormResize();
    // Lays out the board panel, the tool bar and the status column for the settings, and
    // fits a normal window to them.
    void ResizeForm();
    void ResetButtonBar();
    int ClocksTop() const;
    int ClocksHeight() const;
    void CaptionPlayerLabels();
    // The sizes the board geometry takes from the window: a tool button, the turn indicator.
    TFrameSizes FrameSizes() const;
    // The panel the board and the status column stand on (the client area less the tool
    // bar), and the board panel on it.
    QWidget* MainPanel() const { return centralWidget(); }
    QWidget* BoardPanel() const { return boardArea; }
    QLabel* FreezePanel() const { return freezePanel; }

    // --- Judging and reporting -----------------------------------------------------------
    void ReportGameState(int level);
    void RefreshGameState();
    void UpdateGameOver();
    void FilterGameState(uint8_t& state) const;
    GameStateAndMate CurrentGameState() const;
    bool ComputerRefusesDraw() const;
    int Material(uint8_t colour) const;

    // --- The idle handler ----------------------------------------------------------------
    // One idle slice; done tells whether the program may wait for the next event.
    void AppIdle(bool& done);
    // Milliseconds until the idle timer fires again (0 while the engine works).
    int IdleInterval() const;

    // --- Freezing ------------------------------------------------------------------------
    void SetFreeze();
    void ResetFreeze();
    void DoAutoFreeze();
    void UndoAutoFreeze();

    // --- Clocks and time controls ----------------------------------------------------------
    void SetActiveTimer();
    void StartActiveTimer();
    void StopActiveTimer();
    void ClockChange();
    void ClockClick();
    int TurnTimeRemaining() const;
    bool TimeExpired() const;
    uint8_t PlayedLeastTime() const;
    int ThinkingBudget() const;
    void RedrawClocks();
    void SetFinishTime(int minutes);
    void FinishTimerTimer();

    // --- Typed moves ---------------------------------------------------------------------
    bool EnterMove(const std::string& text);
    void StartupAndEnterMove(const std::string& text);
    // A character typed on the window; true when it was taken.
    bool FormKeyPress(QChar key);

    // --- Status --------------------------------------------------------------------------
    void UpdateTurnStatus();
    void UpdateModeStatus();
    void UpdateTimeStatus();
    void SetFormCaption();
    QString BuildCaption() const;
    void UpdateTurnMenus();
    void UpdateModeMenus();

    // --- Commands ------------------------------------------------------------------------
    void New1Click();
    void Exit1Click();
    void AutoPlay1Click();
    void PlayWhite1Click();
    void PlayBlack1Click();
    void TwoPlayer1Click();
    void Analyse1Click();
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

    // The menu items and tool buttons, by their component names.
    QAction* Action(const char* name) const;

    // --- What the board asks of the window (boardhost.cpp) -------------------------------
    TBoardArray& BoardPosition() override;
    const TPositionInfo& BoardPositionInfo() const override;
    const TMoveInfo* BoardLegalMoves() const override;
    const TMoveInfo* BoardOpponentMoves() const override;
    void RefreshBoardPosition() override;
    int BoardGameMode() const override;
    int BoardSideToMove() const override;
    bool BoardGameOver() const override;
    bool BoardComputersTurn() const override;
    bool BoardFrozen() const override;
    bool BoardBusy() const override;
    bool BoardMovePlayed() const override;
    bool BoardMoveLegal(const TMoveInfo& move) override;
    void BoardStartMove() override;
    bool BoardPlayMove(const TMoveInfo& move) override;
    void BoardAcceptMove() override;
    bool BoardEnterSetup() override;
    bool BoardSetupPosition() override;
    void BoardUpdateTurnStatus() override;
    std::string BoardPlayerName(int colour) const override;
    void BoardRotated() override;
    void BoardPlaceSound() override;
    int BoardRunDialog(QDialog& dialog) override;
    void BoardSheetMissing() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Startup and shutdown.
    void FormCreate(const TFormStart& start);
    void FormDestroy();
    void ReadParamSwitches(const std::vector<std::string>& arguments);
    void CreateMenus();
    void CreateLayout();
    void ConnectEvents();
    QAction* AddCommand(QMenu* menu, const char* name, const char* caption, const char* shortcut,
                        void (TChessForm::*handler)(), const char* buttonName = nullptr,
                        const char* hint = nullptr);

    // A command handler's guard: nothing while another command runs.
    void Guarded(const std::function<void()>& action);
    void ProcessMessages();
    void ScheduleIdle();
    void ShowEnterMoveDialog(const QString& typed);
    void ShowEnterPositionDialog(const QString& typed);
    void SetFormBorder();
    void InstallHooks();
    void RemoveHooks();
    void EnableStop(bool enabled);
    TClockFace* ActiveClock() const { return status->Clocks.ActiveClock(); }
    void StoreCommentMemo();
    void FocusGrid();

    // The game.
    GameRecord game;
    TBoardArray currentBoard{};
    TMoveInfo opponentMoves[MaxLegalMoves + 1]{};
    TBoardArray standardBoard{};
    TPositionInfo standardInfo{};
    uint8_t gameMode = gmStopped;
    uint8_t players = plNone;
    bool gameOver = false;
    uint8_t clockState = csMoved;
    int busyCount = 0;
    bool startIsStandard = true;
    bool gameModified = false;
    qint64 lastReportTime = 0;
    uint8_t lastState = 0;
    uint8_t lastSide = White;
    std::string lastMoveLine;
    std::string stateMessage;
    bool autoFrozen = false;
    bool frozen = false;
    TRunMode runMode = rmNormal;
    std::string gameFileName;
    bool useSettingsFile = true;
    bool closing = false;
    std::string playerNames[2];
    int32_t randomSeed = 0;
    // The window's resize event is detached while the window lays itself out.
    bool resizeAttached = false;

    // The window.
    std::unique_ptr<TBoardView> boardView;
    TStatusPanel* status = nullptr;
    QWidget* boardArea = nullptr;
    QLabel* freezePanel = nullptr;
    QToolBar* buttonPanel = nullptr;
    std::vector<QMenu*> topMenus;
    QTimer idleTimer;
    QTimer finishTimer;
    QDateTime finishTime;
    bool finishWarned = false;
    bool inIdle = false;
    bool idleBusy = false;
};

} // namespace velmor
