// The program entry: the engine's tables and book, the application's title and message
// boxes, the main window, and the event loop.
#include "engine/interface.h"
#include "platform/childprocess.h"
#include "platform/messagebox.h"
#include "settings/widgets/qtmessagebox.h"
#include "window/chessform.h"
#include "window/statedump.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <cstdio>
#include <cstring>
#include <string>

#ifndef VELMOR_VERSION
#define VELMOR_VERSION "0"
#endif
#ifndef VELMOR_ICON_DIR
#define VELMOR_ICON_DIR "/usr/local/share/icons/hicolor"
#endif

namespace {

constexpr const char* Usage =
    "usage: velmor [FILE...] [SWITCH...]\n"
    "\n"
    "Opens the game files given (PGN, FEN, EPD, VMR and older formats) in the chess window.\n"
    "\n"
    "switches (written /X or -X, the value straight after the letter):\n"
    "  /Bn        squares of n pixels\n"
    "  /Tn        close the program after n minutes\n"
    "  /S         run full screen as a screen saver until a key or the mouse is used\n"
    "  /C         the screen saver's settings\n"
    "  --help     this text\n"
    "  --version  the program's version\n";

// The program's icon: the desktop's icon theme when it has ours, else the icon files of the
// installed tree beside the program, of the install prefix, or of the build tree.
QIcon ProgramIcon() {
    QIcon icon;
    const QString program = QCoreApplication::applicationDirPath();
    const QStringList folders = {program + QStringLiteral("/../share/icons/hicolor"),
                                 QStringLiteral(VELMOR_ICON_DIR),
                                 program + QStringLiteral("/../icons/hicolor")};
    for (const QString& folder : folders) {
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString file = QStringLiteral("%1/%2x%2/apps/velmor.png").arg(folder).arg(size);
            if (QFileInfo::exists(file)) icon.addFile(file, QSize(size, size));
        }
        if (!icon.isNull()) break;
    }
    return QIcon::fromTheme(QStringLiteral("velmor"), icon);
}

} // namespace

int main(int argc, char** argv) {
    // Asked from a terminal, these answer without opening a window (or needing a display).
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("velmor %s\n", VELMOR_VERSION);
            return 0;
        }
    }
    QApplication app(argc, argv);
    // The desktop matches the window to its entry (velmor.desktop) for the task bar's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("velmor"));
    QApplication::setWindowIcon(ProgramIcon());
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
