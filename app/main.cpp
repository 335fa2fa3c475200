// The program entry: the engine's tables and book, the application's title and message
// boxes, the main window, and the event loop.
#include "control/chessform.h"
#include "engine/interface.h"
#include "platform/messagebox.h"
#include "settings/widgets/qtmessagebox.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velmor::InitEngineTables();
    velmor::LoadOpeningBook();
    velmor::SetApplicationTitle("Velmor 32");
    QApplication::setApplicationName(QStringLiteral("Velmor 32"));
    velmor::QtMessageBoxes boxes;
    velmor::SetMessageBoxBackend(&boxes);

    velmor::TFormStart start;
    for (int i = 1; i < argc; ++i) start.Arguments.emplace_back(argv[i]);
    int result = 0;
    {
        velmor::TChessForm form(start);
        form.show();
        result = QApplication::exec();
    }
    velmor::SetMessageBoxBackend(nullptr);
    return result;
}
