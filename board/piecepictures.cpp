// Piece sheets drawn at run time for the size the pieces are shown at.
#include "board/piecepictures.h"

#include "board/piecedrawing.h"
#include "board/piecesets.h"
#include "widgets/spriteframes.h"

#include <QPainter>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace velmor {

namespace {

// The outlines of a font, read once per font file.
const PieceGlyphs* GlyphsOf(const char* fontFile) {
    static std::map<QString, std::optional<PieceGlyphs>> loaded;
    const QString file = QString::fromUtf8(fontFile);
    auto found = loaded.find(file);
    if (found == loaded.end()) {
        QString error;
        found = loaded.emplace(file, LoadPieceGlyphs(file, error)).first;
    }
    return found->second ? &*found->second : nullptr;
}

// One frame of the sheet: drawn from the set's glyphs, or cut from the loaded sheet and
// scaled by nearest pixels.
QImage Frame(const QImage& loaded, const PieceGlyphs* glyphs, const PieceSetInfo* set, int column,
             int colour, QSize pixels) {
    if (glyphs && set) {
        const int side = std::max(pixels.width(), pixels.height());
        // Large pieces have pixels enough for their edges with fewer samples, and the board
        // draws them anew on every size the user drags the window through.
        const int oversample = side >= 48 ? 2 : 4;
        QImage piece =
            DrawPiece(*glyphs, column, colour, side, set->Look, set->Palette, oversample);
        return piece.size() == pixels ? piece : piece.scaled(pixels, Qt::IgnoreAspectRatio);
    }
    return loaded.copy(FrameRect(loaded.size(), 6, 2, column, colour))
        .scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

bool PiecesMisfit(QSize frame, int squareSize) {
    return frame.width() > squareSize || frame.height() > squareSize ||
           2 * frame.width() < squareSize || 2 * frame.height() < squareSize;
}

QImage ScaledPieceSheet(const QImage& loaded, int pieceSet, QSize piece, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    const QSize pixels(int(std::lround(piece.width() * ratio)),
                       int(std::lround(piece.height() * ratio)));
    // Square sizes come from files and the command line: pieces beyond any screen's size
    // are left to stretch the loaded sheet rather than drawn into a picture of gigabytes.
    constexpr int LargestDrawn = 1024;
    if (pixels.width() <= 0 || pixels.height() <= 0 || pixels.width() > LargestDrawn ||
        pixels.height() > LargestDrawn || loaded.isNull())
        return loaded;
    const bool known = pieceSet >= 0 && pieceSet < int(PieceSets.size());
    const PieceSetInfo* set = known ? &PieceSets[size_t(pieceSet)] : nullptr;
    const PieceGlyphs* glyphs = set ? GlyphsOf(set->FontFile) : nullptr;
    // The last sheet drawn is kept: every layout asks again, mostly for the same size.
    static QImage last;
    static std::tuple<int, QSize, qreal> lastRequest;
    const std::tuple<int, QSize, qreal> request{pieceSet, piece, ratio};
    if (glyphs && !last.isNull() && lastRequest == request) return last;

    QImage sheet(6 * pixels.width(), 2 * pixels.height(), QImage::Format_RGB32);
    {
        QPainter painter(&sheet);
        for (int colour = 0; colour < 2; ++colour)
            for (int column = 0; column < 6; ++column)
                painter.drawImage(column * pixels.width(), colour * pixels.height(),
                                  Frame(loaded, glyphs, set, column, colour, pixels));
    }
    sheet.setDevicePixelRatio(ratio);
    if (glyphs) {
        last = sheet;
        lastRequest = request;
    }
    return sheet;
}

} // namespace velmor
