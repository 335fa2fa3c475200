// TChessBoard: the piece sheet, creating and finding sprites, moving them with the eased
// animation, and their cursors and hints.
#include "board/chessboard.h"

#include "board/delay.h"
#include "board/movelists.h"
#include "board/piecepictures.h"
#include "board/tags.h"
#include "platform/paths.h"
#include "settings/language.h"
#include "settings/messages.h"

namespace velmor {

namespace {

QImage LoadSheet(const std::string& name) {
    const std::string path = FindProgramFile(name);
    QImage picture;
    if (!path.empty()) picture.load(QString::fromStdString(path));
    if (picture.width() < 6 || picture.height() < 2) return {};
    return picture;
}

std::string SheetName(int pieceSet) {
    return "pieces" + std::to_string(pieceSet) + ".bmp";
}

} // namespace

bool TChessBoard::LoadPieceSheet() {
    TSettingsRecord& s = settings;
    QImage picture = LoadSheet(SheetName(s.PieceSet));
    // A missing set is told and the default set takes its place; only without that one the
    // board cannot be shown.
    if (picture.isNull()) {
        ShowError(1016, SheetName(s.PieceSet));
        if (s.PieceSet != 0) {
            s.PieceSet = 0;
            picture = LoadSheet(SheetName(0));
        }
    }
    if (picture.isNull()) {
        host.BoardSheetMissing();
        return false;
    }
    sheet = picture.convertToFormat(QImage::Format_RGB32);
    // 1. The sizes: scaled with ScalePieces, and also, whatever the setting says, when the
    //    set's pieces would not suit the squares (larger, or smaller than half of them).
    const QSize frame(sheet.width() / 6, sheet.height() / 2);
    piecesScaled = s.ScalePieces || PiecesMisfit(frame, s.SquareSize);
    StorePieceSizes(s, PieceSizesForSheet(sheet.size(), s.SquareSize, piecesScaled));
    // 2. Scaled pieces are drawn anew at their size and the screen's pixel density rather
    //    than stretched from the sheet's frames.
    spriteSheet = piecesScaled ? ScaledPieceSheet(sheet, s.PieceSet, {s.PieceWidth, s.PieceHeight},
                                                  devicePixelRatioF())
                               : sheet;
    return true;
}

void TChessBoard::ConfigurePieceSprite(TTransparentImage* sprite) {
    const TSettingsRecord& s = settings;
    if (spriteSheet.width() > 0) {
        sprite->SetAutoSize(true);
        sprite->setCursor(Qt::ArrowCursor);
        sprite->DragMode = TDragMode::dmManual;
        sprite->SetFrames(6);
        sprite->SetFilmstrips(2);
        sprite->SetShowFrame(6 - (sprite->Tag & 7));
        sprite->SetShowFilmstrip((sprite->Tag >> 3) & 1);
        sprite->SetTransparentColor(int32_t(RGBColor(0, 0, 255)));
        sprite->SetTransparent(true);
        sprite->SetBitmain(spriteSheet);
    }
    if (piecesScaled) {
        sprite->SetStretch(true);
        sprite->resize(s.PieceWidth, s.PieceHeight);
    } else {
        sprite->SetAutoSize(true);
    }
}

void TChessBoard::SetPieceHint(TTransparentImage* sprite, const std::string& suffix) {
    std::string name = ColouredPieceName(sprite->Tag & 15);
    sprite->setToolTip(settings.ShowCaptions ? QString::fromStdString(name + suffix) : QString());
    // A screen reader always hears the piece, whatever the captions say.
    sprite->setAccessibleDescription(QString::fromStdString(name + suffix));
    if (IsTakenPiece(sprite) || (sprite->Tag & TagTakenFlag)) {
        sprite->setAccessibleName(QString::fromStdString(name + suffix));
    } else {
        SquarePair square = SquareOfControl(sprite);
        std::string where = IsBoardSquare(square) ? " on " + SquareName(square) : "";
        sprite->setAccessibleName(QString::fromStdString(name + where));
    }
}

void TChessBoard::SetPieceCursor(TTransparentImage* sprite, int code) {
    sprite->setProperty("CursorCode", code);
    if (code == 888)
        sprite->setCursor(cursor888);
    else if (code == 889)
        sprite->setCursor(cursor889);
    else
        sprite->setCursor(Qt::ArrowCursor);
}

TTransparentImage* TChessBoard::CreatePiece(SquarePair square, int colour, int type) {
    const TSettingsRecord& s = settings;
    auto sprite = new TTransparentImage(nullptr);
    sprite->setAttribute(Qt::WA_AlwaysShowToolTips);
    sprite->Tag = PieceCode(colour, type);
    ConfigurePieceSprite(sprite);
    sprite->move(PieceLeft(s, square.File), PieceTop(s, square.Rank));
    sprite->OnMouseDown = [this](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers,
                                 int x, int y) { PieceMouseDown(sender, button, x, y); };
    sprite->OnMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        ShapeMouseUp();
    };
    sprite->OnDblClick = [](QObject*) {};
    SetPieceCursor(sprite, 0);
    return sprite;
}

void TChessBoard::InsertPieceAt(SquarePair square, int type, int colour) {
    if (type == Empty) return;
    TTransparentImage* sprite = CreatePiece(square, colour, type);
    sprite->setParent(this);
    sprite->show();
    SetPieceHint(sprite, "");
}

std::vector<TTransparentImage*> TChessBoard::BoardPieces() const {
    std::vector<TTransparentImage*> found;
    for (QObject* child : children())
        if (IsBoardPiece(child)) found.push_back(static_cast<TTransparentImage*>(child));
    return found;
}

std::vector<TTransparentImage*> TChessBoard::TakenPieces() const {
    std::vector<TTransparentImage*> found;
    for (QObject* child : children())
        if (IsTakenPiece(child)) found.push_back(static_cast<TTransparentImage*>(child));
    return found;
}

int TChessBoard::LocatePieceAt(SquarePair square) const {
    int index = -1;
    const QObjectList& list = children();
    for (int i = 0; i < list.size(); ++i)
        if (IsBoardPiece(list[i]) && SquareOfControl(static_cast<QWidget*>(list[i])) == square)
            index = i;
    return index;
}

TTransparentImage* TChessBoard::PieceAt(SquarePair square) const {
    int index = LocatePieceAt(square);
    return index < 0 ? nullptr : static_cast<TTransparentImage*>(children()[index]);
}

void TChessBoard::ChangePieceAt(SquarePair square, uint8_t type) {
    if (TTransparentImage* sprite = PieceAt(square)) ChangePiece(sprite, type);
}

void TChessBoard::ChangePiece(TTransparentImage* sprite, int type) {
    if (!sprite) return;
    sprite->Tag = (sprite->Tag & ~7) | (type & 7);
    ConfigurePieceSprite(sprite);
    SetPieceHint(sprite, (sprite->Tag & TagTakenFlag) ? HintSuffix(2017) : "");
}

void TChessBoard::DiscardSprite(TTransparentImage* sprite) {
    // The sprite may be the sender of the event being handled: it leaves the board at once
    // and is destroyed once the event is over.
    if (sprite == clickedPiece) CancelClickMove();
    sprite->hide();
    sprite->setEnabled(false);
    sprite->Tag = -1;
    sprite->OnMouseDown = nullptr;
    sprite->OnMouseUp = nullptr;
    sprite->deleteLater();
}

void TChessBoard::DeletePieceAt(SquarePair square) {
    DeletePieceNo(LocatePieceAt(square));
}

void TChessBoard::DeletePieceNo(int index) {
    if (index < 0 || index >= children().size() || !IsBoardPiece(children()[index])) return;
    DiscardSprite(static_cast<TTransparentImage*>(children()[index]));
}

void TChessBoard::TakePieceAt(SquarePair square) {
    TakePieceNo(LocatePieceAt(square));
}

void TChessBoard::TakePieceNo(int index) {
    if (index < 0 || index >= children().size() || !IsBoardPiece(children()[index])) return;
    auto sprite = static_cast<TTransparentImage*>(children()[index]);
    int type = PieceType(sprite->Tag);
    if (type < King || type > Pawn) return;
    taken.AddTaken(PieceColour(sprite->Tag), type);
    TakePiece(sprite);
}

void TChessBoard::ClearBoard() {
    for (TTransparentImage* sprite : BoardPieces()) DiscardSprite(sprite);
}

void TChessBoard::ClearTakenPanel() {
    for (TTransparentImage* sprite : TakenPieces()) DiscardSprite(sprite);
}

void TChessBoard::RedrawBoard() {
    if (!laidOut) return;
    ClearBoard();
    const TBoardArray& board = host.BoardPosition();
    for (int rank = 8; rank >= 1; --rank)
        for (int file = 8; file >= 1; --file) {
            const TBoardCell& cell = board.At(file, rank);
            if (cell.Piece >= King && cell.Piece <= Pawn)
                InsertPieceAt({uint8_t(file), uint8_t(rank)}, cell.Piece, cell.Colour & 1);
        }
    UpdatePieces();
    host.BoardUpdateTurnStatus();
}

void TChessBoard::MovePieceAt(SquarePair from, SquarePair to) {
    const TSettingsRecord& s = settings;
    // 1. The piece to move; without one the board is out of step.
    TTransparentImage* sprite = PieceAt(from);
    if (!sprite) {
        ShowError(1012, SquareName(from));
        DebugBoard();
        return;
    }
    // 2. To the front; the piece on the target is noted before anything moves.
    sprite->raise();
    int capturedIndex = LocatePieceAt(to);
    TTransparentImage* captured =
        capturedIndex >= 0 ? static_cast<TTransparentImage*>(children()[capturedIndex]) : nullptr;
    // 3. How many steps: one unless the mode shows moves and the piece can be seen.
    int steps = AnimationSteps(s.MoveSpeed, host.BoardGameMode(), sprite->isVisible());
    QPoint start(PieceLeft(s, from.File), PieceTop(s, from.Rank));
    QPoint end(PieceLeft(s, to.File), PieceTop(s, to.Rank));
    // 4. The eased steps: the pauses are longest at both ends.
    for (int f = 1; f < steps; ++f) {
        QRect old = sprite->geometry();
        QPoint p = AnimationPoint(start, end, f, steps);
        sprite->SpriteMove(p.x(), p.y());
        repaint(old | sprite->geometry());
        BusyDelay(AnimationPause(f, steps));
    }
    // 5. The captured piece goes to the tray as the mover arrives.
    if (captured && captured != sprite) TakePieceNo(IndexOf(captured));
    // 6. Exactly on the target.
    QRect old = sprite->geometry();
    sprite->SpriteMove(end.x(), end.y());
    sprite->show();
    repaint(old | sprite->geometry());
    SetPieceHint(sprite, "");
    // 7. The place sound.
    if (s.AudioType > 0 && host.BoardGameMode() > gmQuiet) host.BoardPlaceSound();
}

void TChessBoard::UpdatePieces() {
    RedrawSquares();
    int mode = host.BoardGameMode();
    int side = host.BoardSideToMove();
    for (QObject* child : children()) {
        if (!IsAnyPiece(child)) continue;
        auto sprite = static_cast<TTransparentImage*>(child);
        int colour = PieceColour(sprite->Tag);
        if (mode == gmSetup) {
            SetPieceCursor(sprite, colour == Black ? 889 : 888);
        } else if (host.BoardComputersTurn() || host.BoardGameOver() || mode == gmReplay ||
                   IsTakenPiece(sprite) || colour != side ||
                   !HasMoveFrom(host.BoardLegalMoves(), host.BoardOpponentMoves(),
                                SquareOfControl(sprite))) {
            SetPieceCursor(sprite, 0);
        } else {
            SetPieceCursor(sprite, 888 + side);
        }
    }
}

} // namespace velmor
