// The main window on its screen: squares small enough for the window to fit the screen's
// free area, a window brought onto the screen when it would lie off it, and a second look
// once the window manager has framed the window, whose frame the first layout could not know.
#include "window/chessform.h"

#include "board/geometry.h"
#include "settings/settingsrecord.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace velmor {

namespace {

// Watches the window until the window manager has framed it, then lays it out once more, now
// with its frame.
class TFrameWatch : public QObject {
public:
    explicit TFrameWatch(TChessForm& form) : QObject(&form), form(form) {
        form.installEventFilter(this);
        if (Framed()) LayOutAgain();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (watched == &form && (type == QEvent::Move || type == QEvent::Resize) && Framed())
            LayOutAgain();
        return QObject::eventFilter(watched, event);
    }

private:
    bool Framed() const { return form.frameGeometry().size() != form.size(); }

    void LayOutAgain() {
        form.removeEventFilter(this);
        // After the event: the window is in the middle of being moved or sized.
        TChessForm* window = &form;
        QTimer::singleShot(0, window, [window] { window->ResizeForm(); });
        deleteLater();
    }

    TChessForm& form;
};

} // namespace

QRect TChessForm::ScreenArea() const {
    // The screen the window stands on, or the one it was last on when it stands on none.
    const QScreen* onScreen = QGuiApplication::screenAt(frameGeometry().center());
    if (!onScreen) onScreen = screen();
    if (!onScreen) onScreen = QGuiApplication::primaryScreen();
    return onScreen ? onScreen->availableGeometry() : QRect();
}

bool TChessForm::PlacedByScreen() const {
    // The offscreen platform has no screen anyone looks at: its screen's size is a stand-in,
    // and a window drawn there (for pictures and tests) keeps the size its settings give.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
    // Maximised, full-screen and minimised windows are the window manager's to place.
    return !(isMaximized() || isFullScreen() || isMinimized()) && runMode != rmScreenSaver &&
           !ScreenArea().isEmpty();
}

int TChessForm::SquareSizeToFitScreen() const {
    const int size = SettingsRecord.SquareSize;
    if (!PlacedByScreen()) return size;
    const QRect area = ScreenArea();
    const QRect frame = frameGeometry();
    // A window the user sizes keeps its corner where it is, so it has the room from there;
    // otherwise it may be moved and has the whole area.
    QRect room = area;
    if (fitFromCorner && area.contains(frame.topLeft())) room.setTopLeft(frame.topLeft());
    return SquareSizeWithin(size, frame.size() - room.size());
}

void TChessForm::KeepOnScreen() {
    if (!PlacedByScreen()) return;
    const QRect frame = frameGeometry();
    const QPoint place = PlaceInside(frame, ScreenArea());
    if (place != frame.topLeft()) move(place);
}

void TChessForm::WatchForFrame() {
    // Only where the window has a screen to fit: a layout again for nothing would rebuild the
    // board under whatever the window is doing meanwhile.
    if (PlacedByScreen()) new TFrameWatch(*this);
}

} // namespace velmor
