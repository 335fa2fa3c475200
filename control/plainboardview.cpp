// The text board.
#include "control/plainboardview.h"

#include "control/chessform.h"
#include "gamefiles/fen.h"
#include "platform/text.h"
#include "settings/letters.h"
#include "settings/messages.h"
#include "settings/settingsrecord.h"

#include <QFontDatabase>
#include <QVBoxLayout>

namespace velmor {

namespace {

// Files and ranks count from 1, so a square with a 0 in it is refused. The editing methods check
// here before they index the board.
bool Valid(SquarePair square) {
    return square.File >= 1 && square.File <= 8 && square.Rank >= 1 && square.Rank <= 8;
}

bool SameBoard(const TBoardArray& a, const TBoardArray& b) {
    for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank) {
            const TBoardCell& x = a.At(file, rank);
            const TBoardCell& y = b.At(file, rank);
            // The colour of an empty cell is ignored, since clearing or replacing a piece may
            // leave any value there.
            if (x.Piece != y.Piece || (x.Piece != Empty && x.Colour != y.Colour)) return false;
        }
    return true;
}

} // namespace

// Qt's parent chain owns the widgets: the labels belong to the panel, the panel to the given
// parent. The stretches above and below keep the diagram vertically centred.
TPlainBoardView::TPlainBoardView(TChessForm& form, QWidget* parent)
    : form(form), panel(new QWidget(parent)), label(new QLabel(panel)),
      fenLabel(new QLabel(panel)) {
    panel->setObjectName(QStringLiteral("BoardPanel"));
    label->setObjectName(QStringLiteral("BoardDiagram"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    // The diagram lines up by character count, so it needs a font of fixed width.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(14);
    label->setFont(font);
    fenLabel->setObjectName(QStringLiteral("BoardFEN"));
    fenLabel->setTextFormat(Qt::PlainText);
    fenLabel->setAlignment(Qt::AlignCenter);
    fenLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont small = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    small.setPointSize(9);
    fenLabel->setFont(small);
    auto* layout = new QVBoxLayout(panel);
    layout->addStretch(1);
    layout->addWidget(label);
    layout->addWidget(fenLabel);
    layout->addStretch(1);
}

void TPlainBoardView::LayoutBoard() {
    RedrawBoard();
}

TBoardViewFactory TPlainBoardView::Factory() {
    return [](TChessForm& form, QWidget* parent) -> std::unique_ptr<TBoardView> {
        return std::make_unique<TPlainBoardView>(form, parent);
    };
}

// Takes a fresh copy of the form's position, dropping any edits made to the shown board since the
// last one.
void TPlainBoardView::RedrawBoard() {
    shown = form.CurrentBoard();
    UpdatePieces();
}

void TPlainBoardView::RedrawTaken(bool) {}

void TPlainBoardView::UpdatePieces() {
    // White's side at the bottom unless the board is turned round.
    const bool rotated = SettingsRecord.BoardRotated;
    QString text;
    for (int row = 0; row < 8; ++row) {
        // Row 0 is the top line: rank 8 normally, rank 1 when rotated. Files are mirrored
        // likewise, so the first column is file 1 or file 8.
        const int rank = rotated ? row + 1 : 8 - row;
        text += QString::number(rank) + QLatin1Char(' ');
        for (int column = 0; column < 8; ++column) {
            const int file = rotated ? 8 - column : column + 1;
            const TBoardCell& cell = shown.At(file, rank);
            // An even sum is a dark square: a1 gives 1 + 1 = 2 and a colon, b1 gives 3 and a dot.
            QChar c = QLatin1Char(((file + rank) & 1) ? '.' : ':');
            if (cell.Piece != Empty) {
                const char letter = PieceLetter(cell.Piece);
                c = QLatin1Char(cell.Colour == White ? AsciiUpper(letter) : AsciiLower(letter));
            }
            text += QLatin1Char(' ') + QString(c);
        }
        text += QLatin1Char('\n');
    }
    // Two blanks stand in for the rank digit and the blank after it, so each file letter falls
    // under its own column.
    text += QStringLiteral("  ");
    for (int column = 0; column < 8; ++column)
        text += QStringLiteral(" ") + QLatin1Char(FileLetter(rotated ? 8 - column : column + 1));
    text += QLatin1Char('\n');
    // Both branches add two line breaks, so the text keeps its height and the centred board does
    // not jump when the move line comes or goes.
    if (Valid(markerFrom) && Valid(markerTo))
        text += QStringLiteral("\n%1-%2\n")
                    .arg(QString::fromStdString(SquareName(markerFrom)),
                         QString::fromStdString(SquareName(markerTo)));
    else
        text += QStringLiteral("\n\n");
    label->setText(text);
    // The placement on one line, the rest of the FEN under it.
    QString fen = QString::fromStdString(form.PositionFEN());
    // Only the first blank is replaced, as it ends the placement field. The FEN comes from the
    // form, not from the shown board, so it does not reflect edits made only here.
    const qsizetype blank = fen.indexOf(QLatin1Char(' '));
    if (blank > 0) fen[blank] = QLatin1Char('\n');
    fenLabel->setText(fen);
}

// Changes the shown copy only; the label follows at the next UpdatePieces. A piece on the target
// square is overwritten. When a square is invalid or the source is empty, the error is shown and
// DebugBoard brings the copy back to the form's position.
void TPlainBoardView::MovePieceAt(SquarePair from, SquarePair to) {
    if (!Valid(from) || !Valid(to) || shown.At(from.File, from.Rank).Piece == Empty) {
        ShowError(1012, Valid(from) ? SquareName(from) : std::string("?"));
        DebugBoard();
        return;
    }
    shown.At(to.File, to.Rank) = shown.At(from.File, from.Rank);
    shown.At(from.File, from.Rank) = TBoardCell{};
}

void TPlainBoardView::TakePieceAt(SquarePair square) {
    if (Valid(square)) shown.At(square.File, square.Rank) = TBoardCell{};
}

// The colour stays as it was, and an empty square is left empty.
void TPlainBoardView::ChangePieceAt(SquarePair square, uint8_t type) {
    if (Valid(square) && shown.At(square.File, square.Rank).Piece != Empty)
        shown.At(square.File, square.Rank).Piece = type;
}

// Unlike ChangePieceAt, this also fills an empty square, so the colour has to be given.
void TPlainBoardView::ReplacePieceAt(SquarePair square, uint8_t type, uint8_t colour) {
    if (!Valid(square)) return;
    TBoardCell& cell = shown.At(square.File, square.Rank);
    cell.Piece = type;
    cell.Colour = colour;
}

// The squares are only stored; UpdatePieces prints them, and only when both are valid.
void TPlainBoardView::UpdateMarkerLine(SquarePair from, SquarePair to) {
    markerFrom = from;
    markerTo = to;
}

void TPlainBoardView::HideMarkerLine() {
    markerFrom = markerTo = SquarePair{};
}

void TPlainBoardView::RotateBoard() {
    // The setting itself is flipped, not a copy held by the view. The shown board is indexed by
    // file and rank, so turning it needs only a new drawing.
    SettingsRecord.BoardRotated = !SettingsRecord.BoardRotated;
    UpdatePieces();
}

// Compares the copy, after its step-by-step edits, with the form's position and takes over the
// latter if they differ.
void TPlainBoardView::DebugBoard() {
    // Repaired silently; only the Debug setting reports a difference.
    if (SameBoard(shown, form.CurrentBoard())) return;
    if (SettingsRecord.Debug) ShowErrorText("The board shown did not match the game position.");
    shown = form.CurrentBoard();
    UpdatePieces();
}

void TPlainBoardView::SetBoardCursor(TBoardCursor cursor) {
    if (cursor == TBoardCursor::bcHourglass)
        label->setCursor(Qt::WaitCursor);
    else
        label->unsetCursor();
}

} // namespace velmor
