// The progress dialog of a long pass: the work runs on a thread of its own, the window's
// event loop runs meanwhile, and Cancel asks the work to stop at its next report.
#include "window/longworkdialog.h"

#include "settings/language.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace velmor {

namespace {

// A pass this short (or shorter than the wait for its dialog) runs as if it ran on the
// window's thread.
constexpr int ShortPassMs = 250;

} // namespace

bool TWindowLongWork::Run(const std::function<bool(const TProgress&)>& work) const {
    // 1. The work, on its own thread; it reports into these.
    std::atomic<uint64_t> done{0};
    std::atomic<uint64_t> total{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    bool result = false;
    std::thread worker([&] {
        result = work([&](uint64_t part, uint64_t whole) {
            done = part;
            total = whole;
            return !cancelled.load();
        });
        finished = true;
    });
    // 2. A short pass is waited for: the window goes on only for one that takes its time.
    for (int waited = 0; waited < std::min(ShortPassMs, ShowAfterMs) && !finished; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (finished) {
        worker.join();
        return result;
    }
    // 3. The window's events meanwhile; the dialog is made once the work has taken its time
    //    (a progress dialog shows itself by a timer of its own from the moment it exists).
    std::unique_ptr<QProgressDialog> dialog;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished) {
            loop.quit();
            return;
        }
        // Cancel, or the window closing meanwhile: the work is not wanted any more.
        if ((dialog && dialog->wasCanceled()) || (abandoned && abandoned())) cancelled = true;
        if (!dialog && !cancelled && clock.elapsed() >= ShowAfterMs) {
            dialog = std::make_unique<QProgressDialog>(QString::fromStdString(label),
                                                       QString::fromStdString(MessageText(1172)), 0,
                                                       1000, parent);
            dialog->setObjectName(QStringLiteral("ProgressDlg"));
            dialog->setWindowModality(Qt::WindowModal);
            dialog->setAutoClose(false);
            dialog->setAutoReset(false);
            dialog->setMinimumDuration(0);
            dialog->show();
        }
        const uint64_t whole = total;
        if (dialog && whole > 0) dialog->setValue(static_cast<int>(done * 1000 / whole));
    });
    poll.start(20);
    loop.exec();
    worker.join();
    return result;
}

} // namespace velmor
