// TSpriteBoardView: game control's calls passed to the board, and the board's requests
// passed to the main window.
#include "board/spriteboardview.h"

#include "board/delay.h"
#include "board/dragdrop.h"
#include "control/chessform.h"
#include "dialogs/boardsetdlg.h"
#include "dialogs/entermovedlg.h"
#include "dialogs/promotedlg.h"
#include "engine/interface.h"
#include "gamefiles/fen.h"
#include "settings/letters.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace velmor {

// The window's board area changed size: the squares follow it. In a window laid out around
// the board the smaller direction decides, so the board never asks for more than it has.
class TAreaWatcher : public QObject {
public:
    TAreaWatcher(TChessBoard& board, QWidget* area) : QObject(area), board(board) {
        area->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && board.isVisible())
            board.FormResize(static_cast<QWidget*>(watched)->size(), true);
        return false;
    }

private:
    TChessBoard& board;
};

// A character typed on the window in set-up that could begin a position opens the position
// dialog with it; outside set-up the window takes it as the start of a move.
class TSetupKeys : public QObject {
public:
    TSetupKeys(TSpriteBoardView& view, TChessForm& form) : QObject(&form), view(view), form(form) {}
    // Ahead of the window's own key handling, which would take the key as a move.
    void Install() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || form.GameMode() != gmSetup) return false;
        auto widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != &form || view.BusyCount() > 0) return false;
        // Text controls keep their keys.
        QWidget* focus = QApplication::focusWidget();
        if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) ||
            qobject_cast<QTextEdit*>(focus))
            return false;
        auto key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        QString text = key->text();
        if (text.size() != 1 || !StartsPosition(text[0])) return false;
        view.EnterPositionTyped(text);
        return true;
    }
    static bool StartsPosition(QChar key) {
        if (key.unicode() > 127) return false;
        char c = char(std::toupper(static_cast<unsigned char>(key.toLatin1())));
        return (c >= '1' && c <= '8') || (c >= 'A' && c <= 'H') || c == 'K' || c == 'O' ||
               (c != ' ' && PieceTypeOfLetter(c) != 0);
    }

private:
    TSpriteBoardView& view;
    TChessForm& form;
};

TSpriteBoardView::TSpriteBoardView(TChessForm& form, QWidget* parent) : form(form) {
    setupKeys = new TSetupKeys(*this, form);
    board = new TChessBoard(*this, parent);
    if (parent) watcher = new TAreaWatcher(*board, parent);
    board->PromotionDialog = [this] {
        TPromoteDlg dialog(&this->form);
        return TPromoteDlg::PieceOfResult(RunDialog(dialog));
    };
    board->BoardSettingsDialog = [this] {
        TBoardSetDlg dialog(*this, &this->form);
        dialog.LoadFromGame();
        if (RunDialog(dialog) != QDialog::Rejected) dialog.ApplyToGame();
    };
    board->PositionDialog = [this](std::string& text) {
        TEnterMoveDlg dialog(&this->form);
        dialog.SetPositionForm();
        dialog.SetTyped(QString::fromStdString(text));
        if (RunDialog(dialog) != QDialog::Accepted) return false;
        text = dialog.Text().toStdString();
        return true;
    };
}

TBoardViewFactory TSpriteBoardView::Factory() {
    return [](TChessForm& form, QWidget* parent) -> std::unique_ptr<TBoardView> {
        return std::make_unique<TSpriteBoardView>(form, parent);
    };
}

int TSpriteBoardView::RunDialog(QDialog& dialog) {
    return form.ModalDialogRunner ? form.ModalDialogRunner(dialog) : dialog.exec();
}

void TSpriteBoardView::Sync() {
    shownBoard = form.CurrentBoard();
    shownInfo = form.CurrentInfo();
}

void TSpriteBoardView::FirstLayout() {
    // The window is complete once game control first asks for the board.
    if (laidOut) return;
    laidOut = true;
    // The animation's pauses are measured against this machine once per run.
    EnsureDelayCalibrated();
    board->RedrawBackground();
    board->CaptionPlayerLabels();
    board->LayoutBoard();
    AddMissingCommands();
}

void TSpriteBoardView::AddMissingCommands() {
    // The board's own commands, where the main window does not offer them yet.
    struct Command {
        const char* Menu;
        const char* Name;
        const char* Caption;
        const char* Shortcut;
        std::function<void()> Run;
    };
    const Command commands[] = {
        {"PlayMenu1", "BoardSetup1", "Board &Setup Mode", "",
         [this] { board->BoardSetup1Click(); }},
        {"PlayMenu1", "Clear1", "C&lear Board", "", [this] { board->Clear1Click(); }},
        {"PlayMenu1", "SetBoardState1", "Board S&ettings...", "",
         [this] { board->SetBoardState1Click(); }},
        {"PlayMenu1", "Rotate1", "&Rotate Board", "Alt+Q", [this] { board->RotateBoard(); }},
        {"MoveMenu1", "EnterPosition1", "Enter &Position...", "",
         [this] { board->EnterPosition1Click(); }},
    };
    for (const Command& c : commands) {
        if (form.Action(c.Name)) continue;
        auto menu = form.findChild<QMenu*>(c.Menu);
        if (!menu) continue;
        auto action = new QAction(QString::fromUtf8(c.Caption), &form);
        action->setObjectName(c.Name);
        if (*c.Shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(c.Shortcut)));
        QObject::connect(action, &QAction::triggered, board, c.Run);
        menu->addAction(action);
        form.addAction(action);
        if (QString(c.Name) == "Rotate1") {
            action->setCheckable(true);
            board->OnRotated = [action](bool rotated) { action->setChecked(rotated); };
        }
    }
}

void TSpriteBoardView::EnterPositionTyped(const QString& typed) {
    ++busy;
    std::string text = typed.toStdString();
    if (board->PositionDialog(text) && OkToCloseForm()) EnterFENPosition(text);
    --busy;
}

void TSpriteBoardView::RedrawBoard() {
    Sync();
    if (!laidOut) {
        FirstLayout();
        return;
    }
    board->RedrawBoard();
}

void TSpriteBoardView::RedrawTaken(bool rebuild) {
    Sync();
    board->RedrawTaken(rebuild);
}

void TSpriteBoardView::UpdatePieces() {
    Sync();
    board->UpdatePieces();
}

void TSpriteBoardView::MovePieceAt(SquarePair from, SquarePair to) {
    Sync();
    board->MovePieceAt(from, to);
}

void TSpriteBoardView::TakePieceAt(SquarePair square) {
    board->TakePieceAt(square);
}

void TSpriteBoardView::ChangePieceAt(SquarePair square, uint8_t type) {
    board->ChangePieceAt(square, type);
}

void TSpriteBoardView::ReplacePieceAt(SquarePair square, uint8_t type, uint8_t colour) {
    board->ReplacePieceAt(square, type, colour);
}

void TSpriteBoardView::UpdateMarkerLine(SquarePair from, SquarePair to) {
    board->UpdateMarkerLine(from, to);
}

void TSpriteBoardView::HideMarkerLine() {
    board->HideMarkerLine();
}

void TSpriteBoardView::HideDragSprite() {
    board->Drag().CancelDrag();
    board->DragPiece->hide();
}

void TSpriteBoardView::ResetSquares() {
    board->ResetSquares();
}

void TSpriteBoardView::CancelClickMove() {
    board->CancelClickMove();
}

void TSpriteBoardView::RotateBoard() {
    Sync();
    board->RotateBoard();
}

void TSpriteBoardView::DebugBoard() {
    Sync();
    board->DebugBoard();
}

void TSpriteBoardView::SetBoardCursor(TBoardCursor cursor) {
    if (cursor == TBoardCursor::bcHourglass)
        board->setCursor(Qt::WaitCursor);
    else
        board->unsetCursor();
}

bool TSpriteBoardView::MoveCursorVisible() const {
    return board->MoveCursorVisible();
}

void TSpriteBoardView::StepMoveCursor(int fileStep, int rankStep) {
    // Steps on the board as the user sees it.
    bool rotated = SettingsRecord.BoardRotated;
    board->MoveCursorStep(rotated ? -fileStep : fileStep, rotated ? rankStep : -rankStep);
}

void TSpriteBoardView::MoveCursorPress() {
    Sync();
    board->SpaceBarPressed();
}

void TSpriteBoardView::BoardSetupMode(bool clear) {
    Sync();
    board->BoardSetupMode(clear);
}

bool TSpriteBoardView::SetupBoard() {
    return board->SetupBoard();
}

const TMoveInfo* TSpriteBoardView::LegalMoves() const {
    return form.LegalMoves();
}

const TMoveInfo* TSpriteBoardView::OpponentMoves() const {
    return form.OpponentMoves();
}

void TSpriteBoardView::RefreshBoardCache() {
    form.RefreshBoardCache();
    Sync();
}

int TSpriteBoardView::GameMode() const {
    return form.GameMode();
}

void TSpriteBoardView::SetGameMode(int mode) {
    form.SetGameMode(uint8_t(mode));
    if (mode == gmSetup) setupKeys->Install();
}

bool TSpriteBoardView::GameOver() const {
    return form.GameOver();
}

bool TSpriteBoardView::IsComputersTurn() const {
    return form.ComputersTurn();
}

bool TSpriteBoardView::IsFrozen() const {
    return form.Frozen();
}

int TSpriteBoardView::SideToMove() const {
    return form.SideToMove();
}

int TSpriteBoardView::FirstPly() const {
    return form.Game().FirstPly;
}

void TSpriteBoardView::SetFirstPly(int ply) {
    // A new first ply is a new game from the position shown.
    TBoardArray keepBoard = shownBoard;
    TPositionInfo keepInfo = shownInfo;
    uint8_t mode = form.GameMode();
    form.RestartGame(ply);
    if (mode == gmSetup) form.SetGameMode(gmSetup);
    shownBoard = keepBoard;
    shownInfo = keepInfo;
}

int TSpriteBoardView::CurrentPly() const {
    return form.Game().CurrentPly;
}

void TSpriteBoardView::StartupGame() {
    form.StartupGame();
}

void TSpriteBoardView::AcceptLastMove() {
    form.AcceptLastMove();
}

bool TSpriteBoardView::InitGame(const TBoardArray& position, const TPositionInfo& info) {
    TBoardArray b = position;
    TPositionInfo i = info;
    bool ok = form.InitGame(&b, &i);
    Sync();
    // A refused board stays as set up, so the user can mend it.
    if (!ok) shownBoard = b;
    return ok;
}

void TSpriteBoardView::RestartGame(int firstPly) {
    TBoardArray keepBoard = shownBoard;
    TPositionInfo keepInfo = shownInfo;
    form.RestartGame(firstPly);
    shownBoard = keepBoard;
    shownInfo = keepInfo;
}

bool TSpriteBoardView::OkToCloseForm() {
    return true;
}

void TSpriteBoardView::SetGameName(const std::string&) {}

void TSpriteBoardView::UpdateTurnStatus() {
    if (laidOut) form.UpdateTurnStatus();
}

void TSpriteBoardView::ReportGameState() {
    form.ReportGameState(3);
}

void TSpriteBoardView::SetGameOver(bool) {}

void TSpriteBoardView::DoAutoFreeze() {
    form.DoAutoFreeze();
}

void TSpriteBoardView::UndoAutoFreeze() {
    form.UndoAutoFreeze();
}

void TSpriteBoardView::EnterFENPosition(const std::string& text) {
    PositionText position = StandardPosition();
    if (!text.empty()) FENBoard(text, position);
    form.RestartGame(position.FirstPly);
    form.InitAndRedrawGame(&position.Board, &position.Info);
    form.UpdateTurnStatus();
}

std::string TSpriteBoardView::PlayerName(int) const {
    return {};
}

void TSpriteBoardView::CloseProgram() {
    form.close();
}

} // namespace velmor
