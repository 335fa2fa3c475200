// Drawing piece pictures from the chess symbols of a font: one piece, or a whole sheet of
// 6 frames (pawn, knight, bishop, rook, queen, king) by 2 rows (white over black) on pure
// blue. Every pixel is either wholly piece or pure blue, so a colour-key mask is clean.
#pragma once

#include "board/piecesets.h"

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <array>
#include <optional>

namespace velmor {

// The outlines of the twelve chess symbols of one font, by frame column (0 pawn .. 5 king).
struct PieceGlyphs {
    std::array<QPainterPath, 6> White;
    std::array<QPainterPath, 6> Black;
};

// Reads the chess symbols from a font file; an error text when the file is missing or lacks
// one of them.
std::optional<PieceGlyphs> LoadPieceGlyphs(const QString& fontFile, QString& error);

// One piece of frame column 0..5 and colour 0 (white) or 1 (black), size × size pixels,
// drawn at oversample times the size and reduced (fewer samples draw large pieces faster).
QImage DrawPiece(const PieceGlyphs& glyphs, int column, int colour, int size, PieceLook look,
                 int palette, int oversample = 4);

// The whole sheet of a set.
QImage DrawPieceSheet(const PieceGlyphs& glyphs, const PieceSetInfo& set);

} // namespace velmor
