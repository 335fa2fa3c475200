// velmor-windowbench [--seconds N] [--idle-seconds M] [--think-ahead] [--grab FILE.png]
// velmor-windowbench --load FILE [--settings FILE.ini] [--game K]
//
// Opens the main window (offscreen unless a platform is chosen), lets the engine play itself
// for N seconds and measures how long the event loop stood still between two turns of a
// 5 ms timer; then lets the engine open a game as White and measures the processor time the
// program uses per second while it waits for the user's reply. With --grab the window is saved as a
// picture after the auto play. With --load the window only opens the game file, as the Open
// command does, and tells how long that took, from the command to the window showing it;
// --settings reads the settings the window runs with from an INI file first. With --game the
// file is a library: game K is picked in the select dialog with "Keep library in memory"
// ticked, then opened once more from the library kept, and both times are told.
#include "dialogs/selectdlg.h"
#include "engine/interface.h"
#include "platform/messagebox.h"
#include "platform/paths.h"
#include "settings/settingsrecord.h"
#include "window/chessform.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int seconds = 20;
    int idleSeconds = 5;
    bool thinkAhead = false;
    std::string grab;
    std::string load;
    std::string settings;
    int game = 0;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--seconds") && hasValue)
            seconds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--idle-seconds") && hasValue)
            idleSeconds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--think-ahead"))
            thinkAhead = true;
        else if (!std::strcmp(argv[i], "--grab") && hasValue)
            grab = argv[++i];
        else if (!std::strcmp(argv[i], "--load") && hasValue)
            load = argv[++i];
        else if (!std::strcmp(argv[i], "--settings") && hasValue)
            settings = argv[++i];
        else if (!std::strcmp(argv[i], "--game") && hasValue)
            game = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr,
                         "usage: %s [--seconds N] [--idle-seconds M] [--think-ahead] "
                         "[--grab FILE.png] | --load FILE [--settings FILE.ini] [--game K]\n",
                         argv[0]);
            return 2;
        }
    }

    QApplication app(argc, argv);
    velmor::InitEngineTables();
    velmor::LoadOpeningBook();
    velmor::SetApplicationTitle("Velmor 32");
    velmor::TFormStart start;
    start.UseSettingsFile = false;
    start.ReadOnlySettingsFile = settings;
    start.Settings = [&](velmor::TSettingsRecord& record) {
        if (settings.empty()) velmor::ResetSettings(record);
        record.AllowThinkAhead = thinkAhead;
        // No tip of the day holds up the window's first activation.
        record.ShowTips = false;
    };
    velmor::TChessForm form(start);
    form.show();

    if (!load.empty()) {
        // Every box the load might raise is answered at once.
        velmor::ScriptedMessageBoxes boxes;
        velmor::ScopedMessageBoxBackend scripted(boxes);
        // The select dialog picks the game and keeps the library.
        form.ModalDialogRunner = [game](QDialog& dialog) {
            auto* select = dynamic_cast<velmor::TSelectDlg*>(&dialog);
            if (select == nullptr) return static_cast<int>(QDialog::Rejected);
            select->Select(game - 1);
            select->KeepBox->setChecked(true);
            return static_cast<int>(QDialog::Accepted);
        };
        RunFor(200);
        QElapsedTimer loading;
        loading.start();
        form.FileCommands().LoadGame(load);
        QCoreApplication::processEvents();
        qint64 ms = loading.elapsed();
        if (game > 0) {
            std::printf("first open ms %lld\n", static_cast<long long>(ms));
            form.FileCommands().New();
            loading.restart();
            form.FileCommands().LoadGame(load);
            QCoreApplication::processEvents();
            ms = loading.elapsed();
        }
        std::printf("load plies %d shown %d boxes %zu ms %lld\n",
                    form.Model().Record().EndPly - form.Model().Record().FirstPly,
                    form.Model().Record().CurrentPly + 1, boxes.Shown.size(),
                    static_cast<long long>(ms));
        return 0;
    }

    // 1. Auto play, restarted whenever a game ends, with a 5 ms timer watching the loop.
    std::vector<double> stalls;
    int plies = 0;
    int games = 0;
    QElapsedTimer watch;
    watch.start();
    qint64 last = watch.nsecsElapsed();
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = watch.nsecsElapsed();
        stalls.push_back(static_cast<double>(now - last) / 1e6);
        last = now;
        if (form.Model().GameOver()) {
            plies += form.Model().Record().EndPly;
            ++games;
            form.FileCommands().New();
            form.AutoPlay1Click();
        }
    });
    form.AutoPlay1Click();
    last = watch.nsecsElapsed();
    probe.start();
    RunFor(seconds * 1000);
    probe.stop();
    plies += form.Model().Record().EndPly;
    if (!grab.empty()) form.grab().save(QString::fromStdString(grab));

    // 2. The engine plays White's first move, then the user is to move: what the waiting
    //    costs (with --think-ahead the engine thinks on the user's time).
    form.Stop1Click();
    form.FileCommands().New();
    form.PlayBlack1Click();
    for (int i = 0; i < 200 && (form.Model().ComputersTurn() || form.Model().Record().EndPly == 0);
         ++i)
        RunFor(50);
    RunFor(500);
    const double cpuBefore = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    RunFor(idleSeconds * 1000);
    const double cpuPercent = (CpuSeconds() - cpuBefore) / (wall.elapsed() / 1000.0) * 100.0;

    std::sort(stalls.begin(), stalls.end());
    const double worst = stalls.empty() ? 0 : stalls.back();
    const double p99 = stalls.empty() ? 0 : stalls[stalls.size() * 99 / 100];
    std::printf("autoplay %d s games finished %d plies %d samples %zu\n", seconds, games, plies,
                stalls.size());
    std::printf("stall max %.1f ms p99 %.1f ms idle-cpu %.2f %%\n", worst, p99, cpuPercent);
    return 0;
}
