// TChessForm: the main window, hosting the game model (game/gamemodel.h). It owns the model,
// the board view, the clock faces, the moves list and the status panel; it turns menus, keys,
// clicks and the idle timer into calls on the model, and the model's reports into what the
// user sees and hears: the board, the status, message boxes. Its methods are spread over
// files by concern: startup.cpp, menus.cpp, layout.cpp, gameflow.cpp (the model's events),
// report.cpp, idle.cpp, clocks.cpp, commands.cpp, boardcommands.cpp, boardhost.cpp,
// entermove.cpp and status.cpp.
#pragma once

#include "board/boardhost.h"
#include "board/boardview.h"
#include "board/geometry.h"
#include "control/statuspanel.h"
#include "game/gamemodel.h"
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
};

// Recognises a command-line switch: the upper-case letter, or 0 for a file name. The
// argument is cut down to the switch's value.
char ParamSwitch(std::string& argument);

class TChessForm : public QMainWindow, public TBoardHost, private TGameListener {
    Q_OBJECT

public:
    explicit TChessForm(TFormStart start = {});
    ~TChessForm() override;

    // --- State, read by the board view and the tests: the model's ------------------------
    TGameModel& Model() { return model; }
    const TGameModel& Model() const { return model; }
    uint8_t GameMode() const { return model.GameMode(); }
    uint8_t Players() const { return model.Players(); }
    bool GameOver() const { return model.GameOver(); }
    uint8_t ClockState() const { return model.ClockState(); }
    bool GameModified() const { return model.GameModified(); }
    bool StartIsStandard() const { return model.StartIsStandard(); }
    bool Frozen() const { return model.Frozen(); }
    const GameRecord& Game() const { return model.Record(); }
    TBoardArray& CurrentBoard() { return model.CurrentBoard(); }
    const TBoardArray& CurrentBoard() const { return model.CurrentBoard(); }
    TPositionInfo& CurrentInfo() { return model.CurrentInfo(); }
    const TPositionInfo& CurrentInfo() const { return model.CurrentInfo(); }
    const TMoveInfo* LegalMoves() const { return model.LegalMoves(); }
    const TMoveInfo* OpponentMoves() const { return model.OpponentMoves(); }
    const std::string& StateMessage() const { return model.StateMessage(); }
    const std::string& LastMoveLine() const { return model.LastMoveLine(); }
    uint8_t Winner() const { return model.Winner(); }
    uint8_t SideToMove() const { return model.SideToMove(); }
    uint8_t SideThatMoved() const { return model.SideThatMoved(); }
    bool ComputersTurn() const { return model.ComputersTurn(); }
    int FirstPly() const { return model.Record().FirstPly; }
    int CurrentPly() const { return model.Record().CurrentPly; }
    // The position shown as FEN.
    std::string PositionFEN() const { return model.PositionFEN(); }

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

    // --- Game flow: the model's, with the window's part around it -------------------------
    void SetGameMode(uint8_t mode) { model.SetGameMode(static_cast<TGameMode>(mode)); }
    bool InitGame(const TBoardArray* board, const TPositionInfo* info) {
        return model.InitGame(board, info);
    }
    void InitAndRedrawGame(const TBoardArray* board, const TPositionInfo* info);
    void RestartGame(int firstPly);
    void StartupGame() { model.StartupGame(); }
    void SetGamePlay(TPlayers newPlayers);
    void AcceptLastMove() { model.AcceptLastMove(); }
    void RefreshBoardCache() { model.RefreshBoardCache(); }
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
    void ReportGameState(int level) { model.ReportGameState(static_cast<TReportLevel>(level)); }
    void UpdateGameOver();

    // --- The idle handler ----------------------------------------------------------------
    // One idle slice; done tells whether the program may wait for the next event.
    void AppIdle(bool& done);
    // Milliseconds until the idle timer fires again (0 while the engine works).
    int IdleInterval() const;

    // --- Freezing ------------------------------------------------------------------------
    void DoAutoFreeze() { model.DoAutoFreeze(); }
    void UndoAutoFreeze() { model.UndoAutoFreeze(); }

    // --- Clocks and time controls ----------------------------------------------------------
    void ClockClick();
    void RedrawClocks();
    void SetFinishTime(int minutes);
    void FinishTimerTimer();

    // --- Typed moves ---------------------------------------------------------------------
    // A move word entered into the game; a word that cannot be read or played shows its
    // error. In set-up the piece just moves.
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

    // --- Engines (engines.cpp) -------------------------------------------------------------
    // The opponent chosen in the settings file plays the computer's side: another program's
    // engine, or the built-in one.
    void ApplyOpponent();
    void Engines1Click();
    // The working display of another program's search; false (nothing shown) when the
    // built-in engine works or nothing searches.
    bool ShowPlayerWorking();

    // The menu items and tool buttons, by their component names (for tests and the language
    // file's captions); the window itself keeps them as members.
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
    void FocusGrid();

    // What the model tells the window (gameflow.cpp and report.cpp).
    void ModeChanged() override;
    void PositionReset() override;
    void RecordChanged() override;
    void CurrentPlyChanged() override;
    void ShowMove(const TMoveInfo& move) override;
    void ShowRetraction(const TMoveInfo& move, uint8_t moverColour) override;
    void RefreshPieces() override;
    bool TakeEditedComment(std::string& text) override;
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

    // The game, and its record under the name the window's files use.
    TGameModel model;
    GameRecord& game = model.Record();
    int busyCount = 0;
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
    // The commands whose state follows the game.
    struct TCommandActions {
        QAction* AutoPlay1 = nullptr;
        QAction* PlayWhite1 = nullptr;
        QAction* PlayBlack1 = nullptr;
        QAction* TwoPlayer1 = nullptr;
        QAction* Analyse1 = nullptr;
        QAction* BoardSetup1 = nullptr;
        QAction* SetBoardState1 = nullptr;
        QAction* Rotate1 = nullptr;
        QAction* Freeze1 = nullptr;
        QAction* Hint1 = nullptr;
        QAction* EnterMove1 = nullptr;
        QAction* ComputerMove1 = nullptr;
        QAction* Stop1 = nullptr;
        QAction* Resign1 = nullptr;
        QAction* OfferDraw1 = nullptr;
    } actions;
    QTimer idleTimer;
    QTimer finishTimer;
    QDateTime finishTime;
    bool finishWarned = false;
    bool inIdle = false;
    bool idleBusy = false;
};

} // namespace velmor
