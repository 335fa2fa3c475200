// TChessBoard: laying out the board panel, rotation, the texture and the square drawing.
#include "board/chessboard.h"

#include "board/tags.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "settings/messages.h"

#include <QFont>

namespace velmor {

void TChessBoard::LayoutBoard() {
    TSettingsRecord& s = settings;
    // The texture is chosen before the first layout, which needs to know whether it shows.
    if (!laidOut) RedrawBackground();
    laidOut = true;
    // 1. No square smaller than 20 pixels.
    if (s.SquareSize < 20) s.SquareSize = 20;
    const int S = s.SquareSize;
    // 2. The grid the controls stand on now.
    TSquareShape* a1 = squares[7 * 8 + 0];
    TSquareShape* a8 = squares[0];
    int oldSize = std::max(a1->width(), 1), oldLeft = a1->x(), oldTop = a8->y();
    // 4. The shapes move to the same cells of the new grid.
    LayoutShapes(oldSize, oldLeft, oldTop);
    // 5. Labels.
    LayoutLabels(oldSize, oldLeft, oldTop);
    // 6. The pieces' picture and sizes.
    if (!LoadPieceSheet()) return;
    // 7. The texture under the squares.
    Background->setGeometry(BackgroundRect(s));
    // 8. All sprites anew.
    RedrawBoard();
    RedrawTaken(true);
    // 9. Player names at the bottom and the top.
    PlacePlayerLabels();
    // 10. Pens of the cursor and the arrow; the arrow is drawn on the new grid.
    MoveCursor->SetPen(Qt::black, S / 16 + 1);
    PlaceMarkerLine();
    // 11. The freeze panel over the squares belongs to the window, which places it.
    // 12. Bevels.
    BoardBevelInner->setGeometry(BoardBevelInnerRect(s));
    BoardBevelOuter->setGeometry(BoardBevelOuterRect(s));
    TakenBevel->setGeometry(TakenBevelRect(s));
    TakenBevel->setVisible(s.ShowTaken);
    // The panel measures the board area and the tray beneath it.
    laidOutSize = QSize(BoardAreaWidth(s), BoardAreaHeight(s) + TakenTrayHeight(s));
    resize(laidOutSize);
    updateGeometry();
}

QSize TChessBoard::sizeHint() const {
    return laidOutSize.isValid() ? laidOutSize : QWidget::sizeHint();
}

void TChessBoard::LayoutShapes(int oldSize, int oldLeft, int oldTop) {
    const TSettingsRecord& s = settings;
    auto place = [&](TSquareShape* shape) {
        int c = (shape->x() - oldLeft) / oldSize, r = (shape->y() - oldTop) / oldSize;
        shape->setGeometry(s.EdgeSize + c * s.SquareSize, BoardTop(s) + r * s.SquareSize,
                           s.SquareSize, s.SquareSize);
    };
    for (TSquareShape* square : squares) place(square);
    place(MoveCursor);
}

void TChessBoard::LayoutLabels(int oldSize, int oldLeft, int oldTop) {
    const TSettingsRecord& s = settings;
    WhiteLabel->setVisible(s.ShowPlayers);
    BlackLabel->setVisible(s.ShowPlayers);
    TLabelStyle style = LabelStyle(s);
    QFont font = this->font();
    if (!style.PanelFont) {
        font = QFont("Arial");
        font.setPointSize(std::max(style.PointSize, 1));
    }
    int width = std::max(style.Height, 8);
    for (TBoardLabel* label : fileLabels) {
        int c = (label->x() - oldLeft) / oldSize;
        bool below = oldTop < label->y();
        label->setFont(font);
        label->resize(width, style.Height);
        label->move(FileLabelPosition(s, c, below, label->size()));
        label->setVisible(style.Visible);
    }
    for (TBoardLabel* label : rankLabels) {
        int r = (label->y() - oldTop) / oldSize;
        bool right = oldLeft < label->x();
        label->setFont(font);
        label->resize(width, style.Height);
        label->move(RankLabelPosition(s, r, right, label->size()));
        label->setVisible(style.Visible);
    }
}

void TChessBoard::PlacePlayerLabels() {
    const TSettingsRecord& s = settings;
    int height = WhiteLabel->sizeHint().height();
    for (int colour : {White, Black}) {
        TBoardLabel* label = colour == White ? WhiteLabel : BlackLabel;
        label->setGeometry(s.EdgeSize, PlayerLabelTop(s, colour, height), 8 * s.SquareSize, height);
    }
}

void TChessBoard::CaptionPlayerLabels() {
    for (int colour : {White, Black}) {
        std::string text = ColourName(colour);
        std::string name = host.BoardPlayerName(colour);
        if (!name.empty()) text += ": " + name;
        (colour == White ? WhiteLabel : BlackLabel)->setText(QString::fromStdString(text));
    }
}

void TChessBoard::RotateBoard() {
    TSettingsRecord& s = settings;
    s.BoardRotated = !s.BoardRotated;
    // The shapes stay: a half turn maps light squares onto light ones, so each simply stands
    // for another square. Labels and the cursor are mirrored within the board area.
    RedrawBoard();
    auto mirror = [&](QWidget* w) { w->setGeometry(MirroredRect(s, w->geometry())); };
    for (TBoardLabel* label : fileLabels) mirror(label);
    for (TBoardLabel* label : rankLabels) mirror(label);
    mirror(MoveCursor);
    PlacePlayerLabels();
    PlaceMarkerLine();
    host.BoardRotated();
}

namespace {

QImage LoadTexture(int number) {
    const std::string path = FindProgramFile("texture" + std::to_string(number) + ".bmp");
    QImage texture;
    if (!path.empty()) texture.load(QString::fromStdString(path));
    return texture;
}

} // namespace

void TChessBoard::RedrawBackground() {
    TSettingsRecord& s = settings;
    std::string name = "texture" + std::to_string(s.Texture) + ".bmp";
    QImage texture = s.Texture > 0 ? LoadTexture(s.Texture) : QImage();
    // A missing texture is told and the default one takes its place.
    if (texture.isNull() && s.Texture > 0) {
        ShowError(1016, name);
        TSettingsRecord defaults;
        DefaultBoard(defaults);
        if (s.Texture != defaults.Texture) {
            s.Texture = defaults.Texture;
            texture = LoadTexture(s.Texture);
        }
    }
    if (!texture.isNull()) {
        Background->SetBitmain(texture);
        Background->SetTile(true);
        Background->show();
    } else {
        Background->SetBitmain(QImage());
        Background->hide();
    }
    ResetSquares();
}

void TChessBoard::ResetSquares() {
    for (TSquareShape* square : squares) ResetSquare(square);
}

void TChessBoard::ResetSquare(TSquareShape* square) {
    if (!square) return;
    // Over a texture the square colour tints what lies beneath.
    square->SetPenMode(Background->isVisibleTo(this) ? TPenMode::pmMask : TPenMode::pmCopy);
    square->SetOpaque(settings.ReduceFlicker);
}

SquarePair TChessBoard::SquareOfControl(const QWidget* control) const {
    return SquareOfRect(settings, control->geometry());
}

SquarePair TChessBoard::SquareAtControlPoint(const QWidget* control, int x, int y) const {
    QPoint p = control == this ? QPoint(x, y) : QPoint(x, y) + control->pos();
    return SquareAtPoint(settings, p.x(), p.y());
}

TSquareShape* TChessBoard::SquareShapeAt(SquarePair square) const {
    TSquareShape* found = nullptr;
    for (TSquareShape* shape : squares)
        if (SquareOfControl(shape) == square) found = shape;
    return IsBoardSquare(square) ? found : nullptr;
}

int TChessBoard::LocateSquareAt(SquarePair square) const {
    TSquareShape* shape = SquareShapeAt(square);
    return shape ? IndexOf(shape) : -1;
}

bool TChessBoard::MoveCursorVisible() const {
    return MoveCursor->isVisibleTo(this);
}

SquarePair TChessBoard::MoveCursorSquare() const {
    return SquareOfControl(MoveCursor);
}

void TChessBoard::StepMoveCursor(int dx, int dy) {
    if (!MoveCursorVisible()) return;
    const TSettingsRecord& s = settings;
    int S = s.SquareSize;
    QPoint offset = MoveCursor->pos() - QPoint(BoardLeft(s), BoardTop(s));
    if (dx) offset.setX(WrappedCursorOffset(offset.x(), dx, S));
    if (dy) offset.setY(WrappedCursorOffset(offset.y(), dy, S));
    MoveCursor->move(offset + QPoint(BoardLeft(s), BoardTop(s)));
    ShowMoveCursor();
}

} // namespace velmor
