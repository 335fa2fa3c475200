// TTypedKeys: keys typed faster than the Enter Move dialog comes up. The first character of a
// move does not open the dialog at once: the keys already on their way still reach the
// window, which holds them, and the dialog opens once they stop coming. While the dialog is
// coming up the window is blocked, and Qt drops every key sent to a blocked window before
// any filter of the application sees it; those are held at the X level and sent again once
// the dialog has the focus.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <deque>
#include <functional>
#include <memory>

class QDialog;
class QKeyEvent;
class QWidget;
class QWindow;

namespace velmor {

class TTypedKeys : public QObject, public QAbstractNativeEventFilter {
public:
    // window: the main window, to which the keys left over after a dialog go back.
    explicit TTypedKeys(QWidget* window);
    ~TTypedKeys() override;

    // True while the window's keys are to be held rather than handled.
    bool Holding() const { return mode != TMode::Idle; }
    // A key of the window while Holding().
    void Hold(const QKeyEvent& event);
    // The first character of a typed text: open(text) runs once the keys have stopped coming,
    // and shows its dialog modally; the held keys go to that dialog. It answers false when the
    // dialog cannot open yet, and is asked again a little later.
    void Collect(const QString& first, std::function<bool(const QString&)> open);

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TMode { Idle, Collecting, Dialog, Draining };
    using TXKey = std::array<char, 32>;

    void Open();
    void ReplayIntoDialog();
    void FocusChanged(QWindow* window);
    void ReleaseXKeys();
    void SendXKeys();
    void Drain();

    QWidget* window;
    TMode mode = TMode::Idle;
    QString firstText;
    std::function<bool(const QString&)> opener;
    QTimer quiet;
    QElapsedTimer sinceFirst;
    std::deque<std::unique_ptr<QKeyEvent>> keys;
    // The dialog that opened, as a widget: it is still asked for its window while it is
    // being destroyed.
    QPointer<QWidget> dialog;
    bool replayed = false;
    bool focused = false;
    // X key events held while the window is blocked, and those sent again but not yet back.
    bool holdingX = false;
    std::deque<TXKey> xKeys;
    int inFlight = 0;
};

} // namespace velmor
