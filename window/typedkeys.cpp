// Keys typed faster than the Enter Move dialog comes up.
#include "window/typedkeys.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <cstring>
#include <xcb/xcb.h>

namespace velmor {

namespace {

// A dialog opens once no key has come for this long, and at the latest this long after the
// first one, so that a burst of typing is taken in whole but a slow typist sees no delay.
constexpr int QuietMs = 30;
constexpr int LongestWaitMs = 200;

xcb_connection_t* XConnection() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace

TTypedKeys::TTypedKeys(QWidget* window) : window(window) {
    quiet.setSingleShot(true);
    connect(&quiet, &QTimer::timeout, this, &TTypedKeys::Open);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TTypedKeys::FocusChanged);
    qApp->installEventFilter(this);
    if (XConnection()) QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
}

TTypedKeys::~TTypedKeys() {
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->removeNativeEventFilter(this);
}

void TTypedKeys::Hold(const QKeyEvent& event) {
    keys.push_back(std::unique_ptr<QKeyEvent>(event.clone()));
    if (mode == TMode::Collecting)
        quiet.start(std::max(0, std::min<int>(QuietMs, LongestWaitMs - sinceFirst.elapsed())));
}

void TTypedKeys::Collect(const QString& first, std::function<bool(const QString&)> open) {
    mode = TMode::Collecting;
    firstText = first;
    opener = std::move(open);
    sinceFirst.start();
    quiet.start(QuietMs);
}

void TTypedKeys::Open() {
    // 1. From here the window is blocked: keys still at the X level wait for the dialog.
    if (mode != TMode::Collecting) return;
    mode = TMode::Dialog;
    holdingX = XConnection() != nullptr;
    replayed = false;
    focused = false;
    dialog = nullptr;
    if (!opener(firstText)) {
        holdingX = false;
        mode = TMode::Collecting;
        quiet.start(QuietMs);
        return;
    }
    opener = nullptr;
    // 2. The dialog has closed, perhaps on a Return that was held with more keys behind it:
    // those go to the window in the order they were typed.
    dialog = nullptr;
    ReleaseXKeys();
    mode = TMode::Draining;
    QTimer::singleShot(0, this, &TTypedKeys::Drain);
}

bool TTypedKeys::eventFilter(QObject* watched, QEvent* event) {
    if (mode == TMode::Dialog && !dialog && event->type() == QEvent::Show) {
        if (auto* shown = qobject_cast<QDialog*>(watched)) {
            dialog = shown;
            // Once the dialog's own loop runs, its edit box has the focus widget's place.
            QTimer::singleShot(0, shown, [this] { ReplayIntoDialog(); });
        }
    }
    // Keys that came in with the Return that closed the dialog are handed to it all the
    // same, since Qt chose their window when it read them: they are the window's, after the
    // dialog has gone.
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && event->spontaneous() && mode == TMode::Dialog && dialog && !dialog->isVisible()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == dialog) {
            keys.push_back(std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(event)->clone()));
            return true;
        }
    }
    return false;
}

void TTypedKeys::ReplayIntoDialog() {
    // Typed into the dialog as if it had been there at once; a Return or Esc among them
    // closes it, and the rest wait for the window.
    while (dialog && dialog->isVisible() && !keys.empty()) {
        std::unique_ptr<QKeyEvent> key = std::move(keys.front());
        keys.pop_front();
        QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog.data();
        QCoreApplication::sendEvent(target, key.get());
    }
    replayed = true;
    if (focused) ReleaseXKeys();
}

void TTypedKeys::FocusChanged(QWindow* focusWindow) {
    if (mode != TMode::Dialog || !dialog || !focusWindow || focusWindow != dialog->windowHandle())
        return;
    focused = true;
    if (replayed) ReleaseXKeys();
}

void TTypedKeys::ReleaseXKeys() {
    if (!holdingX) return;
    holdingX = false;
    if (inFlight == 0) SendXKeys();
}

void TTypedKeys::SendXKeys() {
    xcb_connection_t* connection = XConnection();
    if (!connection || xKeys.empty()) return;
    // Sent back through the server, so that Qt reads them again, now for the window that has
    // the focus, and turns them into characters with the keyboard state they were typed in.
    // They go by way of the main window: a key typed into a dialog names the dialog, which
    // may be gone by now, and a key sent to a window that is gone never comes back (and Qt
    // drops a key of a window it no longer has).
    const auto mainWindow = static_cast<xcb_window_t>(window->winId());
    for (TXKey& key : xKeys) {
        xcb_key_press_event_t event;
        std::memcpy(&event, key.data(), sizeof event);
        event.event = mainWindow;
        std::memcpy(key.data(), &event, sizeof event);
        const uint32_t mask = (event.response_type & 0x7f) == XCB_KEY_PRESS
                                  ? XCB_EVENT_MASK_KEY_PRESS
                                  : XCB_EVENT_MASK_KEY_RELEASE;
        xcb_send_event(connection, 0, mainWindow, mask, key.data());
        ++inFlight;
    }
    xKeys.clear();
    xcb_flush(connection);
}

bool TTypedKeys::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const uint8_t kind = event->response_type & 0x7f;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    // One of ours back from the server: it goes on unless a new dialog is coming up; the
    // keys that came in while it was on its way follow it.
    if ((event->response_type & 0x80) && inFlight > 0) {
        --inFlight;
        if (!holdingX) {
            if (inFlight == 0) SendXKeys();
            return false;
        }
    }
    if (!holdingX && inFlight == 0) return false;
    TXKey key;
    std::memcpy(key.data(), message, key.size());
    xKeys.push_back(key);
    return true;
}

void TTypedKeys::Drain() {
    if (mode != TMode::Draining) return;
    mode = TMode::Idle;
    // A key that starts another move sets collecting going again with the rest held.
    while (mode == TMode::Idle && !keys.empty()) {
        std::unique_ptr<QKeyEvent> key = std::move(keys.front());
        keys.pop_front();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QCoreApplication::sendEvent(target, key.get());
    }
}

} // namespace velmor
