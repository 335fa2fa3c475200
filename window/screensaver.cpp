// The screen saver: the window takes the whole screen without menu or tool bar, the
// computer plays itself game after game, and the user's first key, button or real mouse
// move ends it. On Linux the same mode serves as a full-screen demonstration (/S).
#include "window/chessform.h"

#include "settings/settingsrecord.h"

#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>

namespace velmor {

namespace {

// Hands every event of the application to the saver before anything else sees it.
class TSaverFilter : public QObject {
public:
    explicit TSaverFilter(TChessForm& form) : form(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (form.AppMessageScreenSaver(event)) return true;
        return QObject::eventFilter(watched, event);
    }

private:
    TChessForm& form;
};

// A finished game stands on the board this long before the next one starts.
constexpr int SaverRestartMs = 1000;

} // namespace

void TChessForm::InstallSaverFilter() {
    saverFilter = std::make_unique<TSaverFilter>(*this);
    qApp->installEventFilter(saverFilter.get());
}

bool TChessForm::AppMessageScreenSaver(QEvent* event) {
    if (closing) return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: close(); return true;
    case QEvent::MouseMove: {
        // The first move only tells where the pointer rests; a move away from there ends it.
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        if (!saverMouseSeen) {
            saverMouseSeen = true;
            saverMousePos = at;
            return false;
        }
        if (at == saverMousePos) return false;
        close();
        return true;
    }
    default: return false;
    }
}

void TChessForm::SetFormBorder() {
    if (runMode == rmScreenSaver) {
        // The whole screen for the board: no menu, no buttons, no border.
        if (!saverKeptBars) saverKeptBars = {SettingsRecord.MainMenu, SettingsRecord.ShowButtons};
        SettingsRecord.MainMenu = false;
        SettingsRecord.ShowButtons = 0;
        for (QMenu* menu : topMenus) menu->menuAction()->setVisible(false);
        buttonPanel->setVisible(false);
        if (!isFullScreen()) setWindowState(windowState() | Qt::WindowFullScreen);
        return;
    }
    // A window whose squares follow it can be sized; otherwise the main panel keeps the
    // board's size and the window with it.
    if (isMaximized() || isFullScreen() || SettingsRecord.ScaleSquares) return;
    if (QLayout* frame = layout()) setFixedSize(frame->totalMinimumSize());
}

void TChessForm::RestartSaverGame() {
    QTimer::singleShot(SaverRestartMs, this, [this] {
        if (closing) return;
        RestartGame(0);
        InitAndRedrawGame(nullptr, nullptr);
        AutoPlay1Click();
    });
}

} // namespace velmor
