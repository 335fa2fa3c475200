// The program's piece pictures for a printed diagram: the piece sheets the board view uses
// (six frames from pawn to king, white over black, on pure blue), cut into single pieces.
#pragma once

#include <QImage>
#include <cstdint>

namespace velmor {

// The sheet "pieces<set>.bmp" found as the board view finds it; a null image when it is
// missing or too small to hold the frames.
QImage LoadPieceSheet(int pieceSet);

// One piece of the sheet with its background made transparent.
QImage PiecePicture(const QImage& sheet, uint8_t piece, uint8_t colour);

} // namespace velmor
