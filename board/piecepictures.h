// The pieces as the board shows them: when a set's pictures have to be scaled (ScalePieces,
// or a set that does not suit the square size), they are drawn anew at the size shown and
// at the screen's pixel density by the same code that draws the sheets at build time.
#pragma once

#include <QImage>
#include <QSize>

namespace velmor {

// Whether pieces of a frame size would not suit squares of a size: larger than the square,
// or smaller than half of it.
bool PiecesMisfit(QSize frame, int squareSize);

// A sheet of 6 × 2 frames in the layout of the loaded one, each frame piece.width() ×
// piece.height() pixels at the device pixel ratio (which the image carries). Set 0..11 is
// drawn from its font; another set, or one whose font cannot be read, has the loaded sheet's
// frames scaled pixel by pixel, so that the transparent blue stays unmixed. Sizes beyond
// any screen's get the loaded sheet back.
QImage ScaledPieceSheet(const QImage& loaded, int pieceSet, QSize piece, qreal devicePixelRatio);

} // namespace velmor
