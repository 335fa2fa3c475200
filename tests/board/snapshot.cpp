// board_snapshot: pictures of the main window for looking at the pieces, the texture, the
// tray, the frames and the arrow by eye. Usage: board_snapshot FOLDER
//   window_S.png       a few moves dragged on squares of S pixels (the set drawn as the
//                      settings say), and window_S_scaled.png the same with ScalePieces
//   window_setup.png   the board cleared for set-up at the default size
//   window_resized.png the default window made larger by the user
// and prints how long drawing the pieces anew takes for a few sizes.
#include "board/chessboard.h"
#include "board/dragdrop.h"
#include "board/piecepictures.h"
#include "engine/interface.h"
#include "platform/paths.h"
#include "settings/settingsrecord.h"
#include "window/chessform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>

namespace {

using namespace velmor;

std::unique_ptr<TChessForm> OpenWindow() {
    TFormStart start;
    start.UseSettingsFile = false;
    start.RandomSeed = 7;
    auto form = std::make_unique<TChessForm>(start);
    form->show();
    QCoreApplication::processEvents();
    return form;
}

void Save(QWidget& widget, const QString& path) {
    widget.grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// The user's moves as drags; after each the engine replies in idle slices.
void PlayOpening(TChessForm& form) {
    auto& board = dynamic_cast<TChessBoard&>(form.BoardView());
    const TSettingsRecord& s = SettingsRecord;
    auto centre = [&](int file, int rank) {
        return QPoint(SquareLeft(s, file) + s.SquareSize / 2,
                      SquareTop(s, rank) + s.SquareSize / 2);
    };
    const int moves[][4] = {{5, 2, 5, 4}, {7, 1, 6, 3}, {6, 1, 3, 4}, {4, 2, 4, 4}};
    for (const auto& m : moves) {
        TTransparentImage* sprite = board.PieceAt({uint8_t(m[0]), uint8_t(m[1])});
        if (!sprite || PieceCursorCode(sprite) < 888) break;
        board.Drag().BeginDrag(sprite, Qt::ClosedHandCursor);
        board.Drag().DropAt(centre(m[2], m[3]));
        int ply = form.Model().Record().CurrentPly;
        for (int i = 0; i < 200000 && form.Model().Record().CurrentPly == ply; ++i) {
            bool done = true;
            form.AppIdle(done);
        }
    }
}

void Reset() {
    ResetSettings(SettingsRecord);
    SettingsRecord.SearchDepth = 2;
    SettingsRecord.UseOpeningLib = false;
    SettingsRecord.MoveSpeed = 1;
    SettingsRecord.ShowPlayers = true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    SetProgramFolderForTesting(std::string(VELMOR_BIN_DIR) + "/");
    InitEngineTables();

    for (int size : {20, 36, 84}) {
        for (bool scaled : {false, true}) {
            Reset();
            SettingsRecord.SquareSize = size;
            SettingsRecord.ScalePieces = scaled;
            auto form = OpenWindow();
            PlayOpening(*form);
            Save(*form, QStringLiteral("%1/window_%2%3.png")
                            .arg(folder)
                            .arg(size)
                            .arg(scaled ? "_scaled" : ""));
        }
    }

    // What drawing the pieces anew costs a layout, for a few sizes and densities.
    {
        Reset();
        auto form = OpenWindow();
        const QImage& loaded = dynamic_cast<TChessBoard&>(form->BoardView()).PieceSheet();
        for (qreal ratio : {1.0, 2.0})
            for (int size : {16, 32, 67, 80}) {
                QElapsedTimer timer;
                timer.start();
                ScaledPieceSheet(loaded, int(size % 12), {size, size}, ratio);
                std::printf("pieces of %d at ratio %.0f drawn in %lld ms\n", size, ratio,
                            static_cast<long long>(timer.elapsed()));
            }
    }

    Reset();
    SettingsRecord.Texture = 2;
    auto form = OpenWindow();
    form->Clear1Click();
    Save(*form, folder + "/window_setup.png");
    form->BoardSetup1Click();
    // The user makes the window larger: the squares follow and the window snaps to them.
    form->resize(form->size() + QSize(160, 120));
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Save(*form, folder + "/window_resized.png");
    std::printf("squares of %d, main panel %d x %d\n", SettingsRecord.SquareSize,
                form->MainPanel()->width(), form->MainPanel()->height());
    return 0;
}
