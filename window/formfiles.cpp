// The file commands' window: the window's part of loading a game (its restart and redraw, the
// comment box, the replay's pauses, the clocks and the board's orientation) and the callbacks
// of the controller.
#include "window/formfiles.h"

#include "window/chessform.h"
#include "window/qtclipboard.h"

#include "settings/settingsrecord.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <algorithm>

namespace velmor {

// What loading a file needs of the window: the window's restart and redraw, the comment
// box, the replay's pauses (Stop cuts them short), the clocks and the board's orientation.
class TFormLoadHost : public TLoadHost {
public:
    explicit TFormLoadHost(TChessForm& owner) : form(owner) {}

    // Clocks and Rotated only store what the file gave; it is applied here, once the form's own
    // restart is done, so that nothing in the restart can overwrite it. The model argument goes
    // unused because the form restarts its own.
    void RestartGame(TGameModel& /*model*/, int firstPly) override {
        form.RestartGame(firstPly);
        form.boardView->CancelClickMove();
        // A native file's clocks and orientation are read before its game starts.
        if (clocksRead) {
            form.Clocks().WhiteClockFace->SetFullTime(whiteTime);
            form.Clocks().BlackClockFace->SetFullTime(blackTime);
        }
        // RotateBoard takes no target and turns the board from its present side, so it is called
        // only when the file's orientation differs from the setting.
        if (rotationRead && rotated != SettingsRecord.BoardRotated) form.RotateBoard();
    }
    // The board and the taken pieces are redrawn whether or not the position is playable; the
    // loader learns which from the result.
    bool InitGame(TGameModel& model, const TBoardArray* board, const TPositionInfo* info,
                  bool halfMovesAsGiven) override {
        const bool playable = model.InitGame(board, info, halfMovesAsGiven);
        form.boardView->RedrawBoard();
        form.boardView->RedrawTaken(true);
        return playable;
    }
    void ShowComment(const std::string& text) override {
        form.status->CommentMemo->setPlainText(QString::fromStdString(text));
    }
    // Waits in slices of at most 20 ms, so 50 ms becomes about 20, 20 and 10, and looks at the
    // mode and the closing flag between them. Outside a replay, or with ms at zero or below, it
    // returns at once.
    void Pause(int ms) override {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms && form.model.GameMode() == gmReplay && !form.closing)
            form.WaitAndRefresh(std::min<int>(20, ms - static_cast<int>(waited.elapsed())));
    }
    bool Closing() const override { return form.closing; }
    void StopEnabled(bool enabled) override { form.EnableStop(enabled); }
    // The flag tells a file that gave zero times from one that gave none, where the faces are left
    // alone.
    void Clocks(double white, double black) override {
        whiteTime = white;
        blackTime = black;
        clocksRead = true;
    }
    void Rotated(bool value) override {
        rotated = value;
        rotationRead = true;
    }
    void BeforeMessage() override { form.CatchUpLoad(); }

private:
    TChessForm& form;
    double whiteTime = 0;
    double blackTime = 0;
    // Neither this flag nor rotationRead is ever cleared, so a host serves one load; the LoadHost
    // callback makes a new one each time.
    bool clocksRead = false;
    bool rotated = false;
    bool rotationRead = false;
};

// The callbacks keep a plain pointer to the form, so the form must outlive the returned commands.
// They look up its parts only when called, but the model is bound right here.
std::unique_ptr<TFileCommands> CreateFormFileCommands(TChessForm& form) {
    TChessForm* f = &form;
    TFileWindow window;
    window.Parent = f;
    window.Guard = [f](const std::function<void()>& action) { f->Guarded(action); };
    window.RunDialog = [f](QDialog& dialog) { return f->ModalDialogRunner(dialog); };
    window.OkToClose = [f] { return f->OkToCloseForm(); };
    window.Clipboard = &SystemClipboard();
    window.NewGame = [f] {
        f->RestartGame(0);
        f->boardView->CancelClickMove();
        f->InitAndRedrawGame(nullptr, nullptr);
        f->UpdateTurnStatus();
    };
    window.GameNamed = [f](const std::string& name) {
        f->recentGames->Add(name);
        f->commandItems.FileReopen1->setEnabled(!name.empty());
    };
    window.RefreshCaption = [f] { f->SetFormCaption(); };
    window.TypedComment = [f] { return f->status->CommentMemo->toPlainText().toStdString(); };
    window.PlayersNamed = [f](const std::string& white, const std::string& black) {
        f->SetPlayerNames(white, black);
    };
    window.ClockTimes = [f] {
        return std::pair{f->Clocks().WhiteClockFace->FullTime(),
                         f->Clocks().BlackClockFace->FullTime()};
    };
    window.LoadHost = [f]() -> std::unique_ptr<TLoadHost> {
        return std::make_unique<TFormLoadHost>(*f);
    };
    // A load starts with a fresh record, so work put off by an earlier one cannot leak in. At the
    // end only the flag drops, and what was put off stays noted for CatchUpLoad.
    window.LoadReading = [f](bool reading) {
        if (reading) f->loadWork = TChessForm::TLoadWork{};
        f->loadWork.Reading = reading;
    };
    window.CatchUpLoad = [f] { f->CatchUpLoad(); };
    // FocusGrid comes last, when RecordChanged has given the moves list its rows: five plies after
    // the first give (5 + 3) / 2 = 4.
    window.ShowLoadedGame = [f] {
        f->boardView->UpdatePieces();
        f->boardView->RedrawTaken(true);
        f->RefreshEvalGraph();
        f->RecordChanged();
        f->UpdateTurnStatus();
        f->historyCommands->FocusGrid();
    };
    window.SettingsLoaded = [f](bool fromSettingsFile) {
        f->ResizeForm();
        if (fromSettingsFile)
            f->boardView->UpdatePieces();
        else
            f->ProcessMessages();
    };
    window.ProcessEvents = [f] { f->ProcessMessages(); };
    window.Closing = [f] { return f->closing; };
    return std::make_unique<TFileCommands>(f->model, SettingsRecord, std::move(window));
}

} // namespace velmor
