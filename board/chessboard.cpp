// TChessBoard: the controls of the board panel and how they are created.
#include "board/chessboard.h"

#include "board/boardaccess.h"
#include "board/dragdrop.h"
#include "board/tags.h"
#include "platform/paths.h"
#include "widgets/cursorfile.h"

#include <QMouseEvent>

namespace velmor {

namespace {

// The grid the controls are first laid out on; every layout moves them from the grid they
// stand on to the new one.
constexpr int DesignSquare = 40;
// The margins leave room for the labels made below. A rank label 14 pixels wide at x 1 ends at 15,
// short of the squares at 16. The upper file labels at y 17 end at 31, short of 32, and the player
// captions take the 14 pixels above them.
constexpr int DesignLeft = 16;
constexpr int DesignTop = 32;

// File 1 becomes 'A', so file 5 and rank 2 give SquareE2. Both numbers must lie in 1..8 for a real
// square name.
QString SquareControlName(int file, int rank) {
    return QStringLiteral("Square%1%2").arg(QChar('A' + file - 1)).arg(rank);
}

} // namespace

// A null sprite and one that never had the property both read as 0, the default cursor.
int PieceCursorCode(const QObject* sprite) {
    return sprite ? sprite->property("CursorCode").toInt() : 0;
}

// Both references are kept, so the host and the settings must outlive the board. Nothing is laid
// out here and no pieces are made; that waits for the first LayoutBoard.
TChessBoard::TChessBoard(TBoardHost& host, TSettingsRecord& settings, QWidget* parent)
    : QWidget(parent), host(host), settings(settings) {
    setObjectName("BoardPanel");
    SetTag(this, TagBoardPanel);
    setFocusPolicy(Qt::StrongFocus);
    InstallBoardAccessibility();
    setAccessibleName(tr("Chess board"));
    drag = new TDragDrop(this);
    // DragPiece is still null at this point. The handler reads the member when it is called, after
    // CreateControls has filled it.
    drag->IsIgnored = [this](const QWidget* w) { return w == DragPiece; };
    // The arrow lies over the squares and is no square itself, so its handlers get only the source
    // and the point and have to find the square from those.
    drag->OnDragOver = [this](QObject* target, QObject* source, int x, int y) {
        if (target == MarkerLine) return ShapeDragOver(source, x, y);
        return PieceDragOver(target, source, x, y);
    };
    drag->OnDragDrop = [this](QObject* target, QObject* source, int x, int y) {
        if (target == MarkerLine)
            ShapeDragDrop(source, x, y);
        else
            PieceDragDrop(target, source, x, y);
    };
    // Here the source comes first and the target second, the reverse of the two handlers above.
    // The target may be null.
    drag->OnEndDrag = [this](QObject* source, QObject* target, int x, int y) {
        PieceEndDrag(source, target, x, y);
    };
    FlashTimer.setInterval(320);
    connect(&FlashTimer, &QTimer::timeout, this, [this] { FlashTimerTimer(); });
    LoadCursors();
    CreateControls();
}

// The drag is ended in the destructor's body, while the members and child controls that the
// end-of-drag handler may use still exist.
TChessBoard::~TChessBoard() {
    if (drag->Dragging()) drag->CancelDrag();
}

void TChessBoard::LoadCursors() {
    auto load = [](const char* name, Qt::CursorShape fallback) {
        std::string path = FindProgramFile(name);
        // A file that is not found and one that cannot be read both end in the fallback shape, so
        // each cursor is usable without an error path.
        if (!path.empty())
            if (auto cursor = LoadCursorFile(QString::fromStdString(path))) return *cursor;
        return QCursor(fallback);
    };
    cursor888 = load("cursor888.png", Qt::OpenHandCursor);
    cursor889 = load("cursor889.png", Qt::OpenHandCursor);
    dragCursor = load("drag.png", Qt::ClosedHandCursor);
}

// Runs once, from the constructor. Qt stacks siblings in the order they are created, so the order
// of the steps decides what covers what, and the panel owns each control as its parent.
void TChessBoard::CreateControls() {
    // 1. The texture lies beneath everything.
    Background = new TTransparentImage(this);
    Background->setObjectName("Background");
    Background->Tag = TagBackground;
    Background->SetTile(true);
    Background->setAttribute(Qt::WA_TransparentForMouseEvents);
    Background->hide();

    BoardBevelInner = new TBoardBevel(this);
    BoardBevelInner->setObjectName("BoardBevelInner");
    SetTag(BoardBevelInner, TagBevel);
    BoardBevelOuter = new TBoardBevel(this);
    BoardBevelOuter->setObjectName("BoardBevelOuter");
    TakenBevel = new TBoardBevel(this);
    TakenBevel->setObjectName("TakenBevel");
    SetTag(TakenBevel, TagBevel);

    // 2. The squares: light ones white, dark ones dark red, pen width 3.
    for (int rank = 8; rank >= 1; --rank) {
        // With ranks falling and files rising, the square of a file and rank stands at index (8 -
        // rank) * 8 + file - 1 of the list; e2 is 6 * 8 + 4 = 52.
        for (int file = 1; file <= 8; ++file) {
            auto square = new TSquareShape(this);
            square->setObjectName(SquareControlName(file, rank));
            // a1 gives 1 + 1 = 2, even and so dark; h1 gives 9 and is light.
            bool dark = (file + rank) % 2 == 0;
            SetTag(square, dark ? TagDarkSquare : TagLightSquare);
            square->SetBrushColor(dark ? QColor(128, 0, 0) : Qt::white);
            // The pen takes the brush's colour, so a square shows no frame at first.
            square->SetPen(square->BrushColor(), 3);
            square->setGeometry(DesignLeft + (file - 1) * DesignSquare,
                                DesignTop + (8 - rank) * DesignSquare, DesignSquare, DesignSquare);
            square->OnMouseDown = [this](QObject* sender, Qt::MouseButton button,
                                         Qt::KeyboardModifiers, int x,
                                         int y) { SquareMouseDown(sender, button, x, y); };
            square->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                ShapeMouseUp();
            };
            squares.push_back(square);
        }
    }

    // 3. File labels below (set 1) and above (set 2), rank labels left (set 1) and right
    // (set 2).
    auto makeLabel = [this](const QString& name, const QString& text, int tag, QRect bounds) {
        // Every label made here, the player captions included, turns the board on a double click.
        auto label = new TBoardLabel(text, this);
        label->setObjectName(name);
        SetTag(label, tag);
        label->setGeometry(bounds);
        label->OnDblClick = [this](QObject*) { RotateBoard(); };
        return label;
    };
    for (int set = 1; set <= 2; ++set) {
        for (int file = 1; file <= 8; ++file) {
            // The lower set stands at 32 + 320 + 1 = 353 and the upper at 17. The offset of 13
            // centres a 14-pixel label on a 40-pixel square.
            int top = set == 1 ? DesignTop + 8 * DesignSquare + 1 : DesignTop - 15;
            fileLabels.push_back(
                makeLabel(QStringLiteral("Label%1%2").arg(QChar('A' + file - 1)).arg(set),
                          QString(QChar('A' + file - 1)), TagFileLabel,
                          QRect(DesignLeft + (file - 1) * DesignSquare + 13, top, 14, 14)));
        }
    }
    for (int set = 1; set <= 2; ++set) {
        for (int rank = 1; rank <= 8; ++rank) {
            int left = set == 1 ? 1 : DesignLeft + 8 * DesignSquare + 1;
            rankLabels.push_back(makeLabel(
                QStringLiteral("Label%1%2").arg(rank).arg(set), QString::number(rank), TagRankLabel,
                QRect(left, DesignTop + (8 - rank) * DesignSquare + 13, 14, 14)));
        }
    }
    // Both captions start empty and on the same bounds, eight squares wide; CaptionPlayerLabels
    // supplies the text.
    WhiteLabel = makeLabel("WhiteLabel", QString(), TagPlayerLabel, QRect(16, 0, 320, 14));
    BlackLabel = makeLabel("BlackLabel", QString(), TagPlayerLabel, QRect(16, 0, 320, 14));

    // 4. The move cursor starts on e2 of the unrotated board.
    MoveCursor = new TSquareShape(this);
    MoveCursor->setObjectName("MoveCursor");
    SetTag(MoveCursor, TagFileLabel);
    MoveCursor->SetOutline(true);
    MoveCursor->SetPenMode(TPenMode::pmNotXor);
    MoveCursor->SetPen(Qt::black, 1);
    MoveCursor->setGeometry(DesignLeft + 4 * DesignSquare, DesignTop + 6 * DesignSquare,
                            DesignSquare, DesignSquare);
    // The cursor covers the square it stands on, so it hands clicks to the squares' own handler.
    // The sender is then the cursor, not one of the 64 squares.
    MoveCursor->OnMouseDown = [this](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers,
                                     int x, int y) { SquareMouseDown(sender, button, x, y); };
    MoveCursor->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        ShapeMouseUp();
    };
    MoveCursor->hide();

    // 5. The marker arrow over the squares; it passes clicks and drops on.
    MarkerLine = new TLine(this);
    MarkerLine->setObjectName("MarkerLine");
    MarkerLine->Tag = TagFileLabel;
    MarkerLine->OnMouseDown = [this](QObject* sender, Qt::MouseButton button,
                                     Qt::KeyboardModifiers shift, int x,
                                     int y) { ShapeMouseDown(sender, button, shift, x, y); };
    MarkerLine->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        ShapeMouseUp();
    };
    MarkerLine->hide();

    // 6. The sprite that follows the mouse.
    DragPiece = new TTransparentImage(this);
    DragPiece->setObjectName("DragPiece");
    DragPiece->Tag = TagDragFlag;
    // The sprite lies under the pointer during a drag; letting mouse events through leaves them to
    // the controls beneath.
    DragPiece->setAttribute(Qt::WA_TransparentForMouseEvents);
    DragPiece->hide();
}

// Gives -1 for an object that is no child of the panel. An index holds only until a child is
// added, deleted or raised, since raise() moves a widget to the end of the list. The cast only
// satisfies the list's element type.
int TChessBoard::IndexOf(const QObject* child) const {
    return int(children().indexOf(const_cast<QObject*>(child)));
}

// The sheet is loaded last in the condition, so it happens only when the pixel ratio really
// differs; if loading fails, the sprites are left as they are. The event goes on to QWidget in
// either case.
bool TChessBoard::event(QEvent* event) {
    // On a screen of another pixel density the scaled pieces are drawn again for it; their
    // size and place on the board stay.
    if (event->type() == QEvent::ScreenChangeInternal && laidOut && piecesScaled &&
        spriteSheet.devicePixelRatio() != devicePixelRatioF() && LoadPieceSheet()) {
        // The sprite that follows the mouse takes the new pictures with its next drag.
        for (QObject* child : children())
            if (IsAnyPiece(child)) ConfigurePieceSprite(static_cast<TTransparentImage*>(child));
    }
    return QWidget::event(event);
}

void TChessBoard::mousePressEvent(QMouseEvent* event) {
    // A second click on the board edge: only set-up accepts it, as a removal.
    if (event->button() != Qt::LeftButton || Frozen() || host.BoardBusy() || !clickedPiece ||
        !settings.TwoClickMove)
        return;
    // The panel is the drop target itself, so the point stays in panel coordinates.
    QPoint p = event->position().toPoint();
    PieceDropIfOk(this, clickedPiece, p.x(), p.y());
}

// Qt delivers the first click of the pair as an ordinary press, so a piece already picked has gone
// through mousePressEvent before the board turns.
void TChessBoard::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) RotateBoard();
}

} // namespace velmor
