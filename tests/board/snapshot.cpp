// board_snapshot: draws the board after a few moves into PNG files, for looking at the
// texture, the tray, the frames and the arrow by eye. Usage: board_snapshot FOLDER
#include "board/dragdrop.h"
#include "board/spriteboardview.h"
#include "control/chessform.h"
#include "engine/interface.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "tests/board/testhost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

// The main window after a few moves dragged on its board and answered by the engine.
int WindowSnapshot(const QString& folder) {
    using namespace velmor;
    ResetSettings(SettingsRecord);
    SettingsRecord.SearchDepth = 2;
    SettingsRecord.UseOpeningLib = false;
    SettingsRecord.MoveSpeed = 1;
    SettingsRecord.SquareSize = 48;
    TFormStart start;
    start.UseSettingsFile = false;
    start.RandomSeed = 7;
    start.BoardFactory = TSpriteBoardView::Factory();
    TChessForm form(start);
    form.show();
    auto& view = dynamic_cast<TSpriteBoardView&>(form.BoardView());
    TChessBoard& board = view.Board();
    const TSettingsRecord& s = SettingsRecord;
    auto centre = [&](int file, int rank) {
        return QPoint(SquareLeft(s, file) + s.SquareSize / 2,
                      SquareTop(s, rank) + s.SquareSize / 2);
    };
    // The user's moves as drags; after each the engine replies in idle slices.
    const int moves[][4] = {{5, 2, 5, 4}, {7, 1, 6, 3}, {6, 1, 3, 4}, {4, 2, 4, 4}};
    for (const auto& m : moves) {
        TTransparentImage* sprite = board.PieceAt({uint8_t(m[0]), uint8_t(m[1])});
        if (!sprite || PieceCursorCode(sprite) < 888) break;
        board.Drag().BeginDrag(sprite, Qt::ClosedHandCursor);
        board.Drag().DropAt(centre(m[2], m[3]));
        int ply = form.Game().CurrentPly;
        for (int i = 0; i < 200000 && form.Game().CurrentPly == ply; ++i) {
            bool done = true;
            form.AppIdle(done);
        }
    }
    form.grab().save(folder + "/window.png");
    std::printf("%s\n", qPrintable(folder + "/window.png"));
    // The user makes the window larger: the squares follow and the window snaps to them.
    form.resize(form.size() + QSize(160, 120));
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    form.grab().save(folder + "/window_resized.png");
    std::printf("%s: squares of %d, main panel %d x %d\n",
                qPrintable(folder + "/window_resized.png"), s.SquareSize, form.MainPanel()->width(),
                form.MainPanel()->height());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace velmor;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(".");
    SetProgramFolderForTesting(std::string(VELMOR_BIN_DIR) + "/");
    InitEngineTables();
    ResetSettings(SettingsRecord);
    OpenLanguageFile();
    SettingsRecord.ShowPlayers = true;
    SettingsRecord.ScalePieces = true;
    SettingsRecord.SquareSize = 48;
    testing::TTestHost host;
    host.Names[White] = "Ann";
    TChessBoard board(host);
    host.View = &board;
    board.RedrawBackground();
    board.CaptionPlayerLabels();
    board.LayoutBoard();
    board.show();
    host.Mode = gmPlay;
    // A short opening with captures on both sides.
    const char* moves[] = {"e2e4", "d7d5", "e4d5", "g8f6", "f1b5", "c7c6", "d5c6", "b7c6", "b5c6"};
    for (const char* m : moves) {
        TMoveInfo pattern;
        pattern.FromFile = uint8_t(m[0] - 'a' + 1);
        pattern.FromRank = uint8_t(m[1] - '0');
        pattern.ToFile = uint8_t(m[2] - 'a' + 1);
        pattern.ToRank = uint8_t(m[3] - '0');
        if (PlayUserMove(pattern) != 0) {
            std::fprintf(stderr, "move %s refused\n", m);
            return 2;
        }
        host.AcceptLastMove();
    }
    board.grab().save(folder + "/board.png");
    board.RotateBoard();
    board.grab().save(folder + "/board_rotated.png");
    SettingsRecord.Texture = 0;
    board.RedrawBackground();
    board.RotateBoard();
    board.Clear1Click();
    board.grab().save(folder + "/board_setup.png");
    board.hide();
    return WindowSnapshot(folder);
}
