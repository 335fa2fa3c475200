// The program entry: the engine's tables and book, the application's title and message
// boxes, the main window, and the event loop.
#include "control/chessform.h"
#include "control/statedump.h"
#include "engine/interface.h"
#include "platform/messagebox.h"
#include "settings/widgets/qtmessagebox.h"
#include "uci/childprocess.h"

#include <QApplication>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Other programs' engines run in groups of their own; a signal that ends the window must
    // still end them.
    velmor::EndChildrenOnSignals();
    velmor::InitEngineTables();
    velmor::LoadOpeningBook();
    velmor::SetApplicationTitle("Velmor 32");
    QApplication::setApplicationName(QStringLiteral("Velmor 32"));
    velmor::QtMessageBoxes boxes;
    velmor::SetMessageBoxBackend(&boxes);

    velmor::TFormStart start;
    // --dump-state FILE is ours, for tests that drive the program from outside; the window
    // never sees it.
    std::string dumpFile;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--dump-state" && i + 1 < argc)
            dumpFile = argv[++i];
        else
            start.Arguments.push_back(argument);
    }
    int result = 0;
    {
        velmor::TChessForm form(start);
        if (!dumpFile.empty()) velmor::StartStateDump(form, dumpFile);
        form.show();
        result = QApplication::exec();
    }
    velmor::SetMessageBoxBackend(nullptr);
    return result;
}
