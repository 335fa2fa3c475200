// The mouse cursors of the board: 888 over a white piece that may be moved, 889 over a black
// one, and the drag cursor. Each is a 32 × 32 picture with its hot spot.
#pragma once

#include "board/piecedrawing.h"

#include <QImage>
#include <QPoint>
#include <vector>

namespace velmor {

struct CursorPicture {
    const char* FileName;
    QImage Picture;
    QPoint HotSpot;
};

std::vector<CursorPicture> DrawCursors(const PieceGlyphs& glyphs);

} // namespace velmor
