// The main-window fixture with what walking a game needs: a window started with arguments,
// moves entered in turn, a game dropped on the window as a file, and the pauses and started
// programs recorded instead of waited for or run.
#pragma once

#include "fixture.h"
#include "tests/platform/tempfolder.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <fstream>

namespace velmor {

class HistoryTest : public ControlTest {
protected:
    void OpenWith(std::vector<std::string> arguments) {
        TFormStart start;
        start.UseSettingsFile = false;
        start.RandomSeed = 7;
        start.Arguments = std::move(arguments);
        form.reset();
        form = std::make_unique<TChessForm>(start);
        form->ModalDialogRunner = [](QDialog&) { return QDialog::Rejected; };
        form->ReplayPause = [this] {
            ++pauses;
            if (onPause) onPause();
        };
        form->StartProgram = [this](const QString& program, const QStringList& arguments) {
            startedProgram = program;
            startedArguments = arguments;
            return true;
        };
    }

    void Play(std::initializer_list<const char*> moves) {
        for (const char* move : moves) ASSERT_TRUE(form->EnterMove(move)) << move;
    }

    // A game file in the test's folder.
    std::string WriteFile(const std::string& name, const std::string& text) {
        // Each test has a folder of its own: tests of one fixture run side by side and
        // often name their files alike.
        const std::string path = files.File(name);
        std::ofstream(path) << text;
        return path;
    }

    void Drop(const std::vector<std::string>& paths) {
        QList<QUrl> urls;
        for (const std::string& path : paths)
            urls << QUrl::fromLocalFile(QString::fromStdString(path));
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &drop);
    }

    int pauses = 0;
    std::function<void()> onPause;
    QString startedProgram;
    QStringList startedArguments;
    velmor::testing::TempFolder files;
};

// Eight plies with a comment before the first move and after White's second.
inline const char* const ShortGame = "[Event \"Short\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n\n"
                                     "{Before it all} 1. e4 e5 2. Nf3 {Develops} Nc6 3. Bb5 a6 "
                                     "4. Ba4 Nf6 *\n";

} // namespace velmor
