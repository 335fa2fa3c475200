// The board diagram of a score sheet.
#include "print/diagram.h"

#include "print/piecepictures.h"
#include "print/printfonts.h"
#include "print/scoresheet.h"
#include "settings/settingsrecord.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace velmor {

namespace {

// Dark squares of a picture diagram: light enough for the black pieces to stand out.
const QColor DarkSquare(176, 176, 176);

// Files and ranks count from 1, so a1 gives 1 + 1 = 2, an even sum and a dark square, while h1
// gives 8 + 1 = 9 and is light.
bool IsDarkSquare(int file, int rank) {
    return (file + rank) % 2 == 0;
}

// The frame: a two-pixel pen, no fill, four pixels more than the eight squares.
QRect DrawFrame(QPainter& painter, int x, int y, int square) {
    // The squares begin at x + 2 and y, so the frame stands two pixels outside them on every side.
    // With squares of 50 pixels it is 404 wide, 400 for the board and 2 + 2 around it.
    const QRect frame(x, y - 2, 8 * square + 4, 8 * square + 4);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    return frame;
}

QRect FigureDiagram(TScoreSheet& sheet, const TBoardArray& board, const TSettingsRecord& settings) {
    QPainter& painter = sheet.Painter();
    const TFigureFont figures =
        FitFigureFont(settings, *painter.device(), sheet.Layout().ColumnWidth);
    painter.setFont(figures.Font);
    const int w = figures.SquareSize;
    // The font of that exact name sits two pixels lower in its frame.
    const int nudge = settings.FigureFont == "Chess" ? 2 : 0;
    sheet.MakeRoom(9 * w);
    sheet.AdvanceY(w / 2);
    const int x = sheet.Layout().ColumnLeft(sheet.Column());
    const QRect frame = DrawFrame(painter, x, sheet.Y(), w);
    sheet.AdvanceY(nudge);
    // The chess fonts give every figure and square one width, and a rank is one line of text.
    // Fonts that carry the figures among other characters do not, and their ranks are set
    // square by square, each character centred in its square.
    const QFontMetrics metrics = painter.fontMetrics();
    bool evenWidths = true;
    for (int position = 1; position <= 14; ++position)
        evenWidths =
            evenWidths && metrics.horizontalAdvance(FontMapChar(settings.FontChars, position)) == w;
    for (int rank = 8; rank >= 1; --rank) {
        const QString text = DiagramRankText(board, rank, settings.FontChars);
        const int baseline = sheet.Y() + metrics.ascent();
        if (evenWidths) {
            painter.drawText(x + 2, baseline, text);
        } else {
            for (int file = 0; file < text.size(); ++file) {
                const QString square(text[file]);
                const int left = x + 2 + file * w + (w - metrics.horizontalAdvance(square)) / 2;
                painter.drawText(left, baseline, square);
            }
        }
        sheet.AdvanceY(w);
    }
    sheet.AdvanceY(w / 2 - nudge);
    return frame;
}

QRect PictureDiagram(TScoreSheet& sheet, const TBoardArray& board,
                     const TSettingsRecord& settings) {
    QPainter& painter = sheet.Painter();
    const int w = FitPictureSquare(settings, *painter.device(), sheet.Layout().ColumnWidth);
    const QImage pieces = DiagramPieceSheet(settings);
    // The same order and the same nine squares of height as in FigureDiagram, so the text after
    // the diagram continues at the same distance with either kind.
    sheet.MakeRoom(9 * w);
    sheet.AdvanceY(w / 2);
    const int x = sheet.Layout().ColumnLeft(sheet.Column());
    const QRect frame = DrawFrame(painter, x, sheet.Y(), w);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int rank = 8; rank >= 1; --rank) {
        for (int file = 1; file <= 8; ++file) {
            const QRect square(x + 2 + (file - 1) * w, sheet.Y(), w, w);
            if (IsDarkSquare(file, rank)) painter.fillRect(square, DarkSquare);
            const TBoardCell& cell = board.At(file, rank);
            // A cell outside King to Pawn counts as empty. Without a piece sheet the frame and the
            // dark squares are still drawn.
            if (cell.Piece >= King && cell.Piece <= Pawn && !pieces.isNull())
                painter.drawImage(square, PiecePicture(pieces, cell.Piece, cell.Colour));
        }
        sheet.AdvanceY(w);
    }
    sheet.AdvanceY(w / 2);
    return frame;
}

} // namespace

QString DiagramRankText(const TBoardArray& board, int rank, const std::string& map) {
    QString text;
    for (int file = 1; file <= 8; ++file) {
        const TBoardCell& cell = board.At(file, rank);
        const bool dark = IsDarkSquare(file, rank);
        if (cell.Piece < King || cell.Piece > Pawn) {
            text += FontMapChar(map, dark ? 14 : 13);
        } else {
            // Black pieces lie six places after White's in the map, so a black pawn, piece 6, is
            // taken from position 12.
            const QChar figure = FontMapChar(map, (cell.Colour == Black ? 6 : 0) + cell.Piece);
            // The letter's case chooses the background in the figure font. Both branches set it,
            // so the case used in the map itself does not matter.
            text += dark ? figure.toUpper() : figure.toLower();
        }
    }
    return text;
}

TDiagramKind AvailableDiagram(const TSettingsRecord& settings) {
    // The order is a preference: piece pictures are looked for only when the figure font is
    // missing.
    if (FontFamilyInstalled(settings.FigureFont)) return TDiagramKind::Figures;
    return DiagramPieceSheet(settings).isNull() ? TDiagramKind::None : TDiagramKind::Pictures;
}

QImage DiagramPieceSheet(const TSettingsRecord& settings) {
    QImage sheet = LoadPieceSheet(settings.PieceSet);
    // Set 0 is the fallback, so it is not loaded a second time when it was the set asked for.
    return sheet.isNull() && settings.PieceSet != 0 ? LoadPieceSheet(0) : sheet;
}

QRect PrintDiagram(TScoreSheet& sheet, const TBoardArray& board, const TSettingsRecord& settings,
                   TDiagramKind kind) {
    QRect frame;
    if (kind == TDiagramKind::Figures) frame = FigureDiagram(sheet, board, settings);
    if (kind == TDiagramKind::Pictures) frame = PictureDiagram(sheet, board, settings);
    // FigureDiagram leaves the figure font on the painter. Without this the moves after the
    // diagram would be measured and drawn in chess figures.
    sheet.SetFontMode(pfMoves);
    return frame;
}

} // namespace velmor
