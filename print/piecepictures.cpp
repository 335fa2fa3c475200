// The program's piece pictures for a printed diagram.
#include "print/piecepictures.h"

#include "engine/types.h"
#include "platform/paths.h"
#include "widgets/spriteframes.h"
#include "widgets/tcolor.h"

#include <string>

namespace velmor {

namespace {

constexpr int SheetFrames = 6;
constexpr int SheetRows = 2;
constexpr TColor SheetBackground = RgbColor(0, 0, 255);

} // namespace

QImage LoadPieceSheet(int pieceSet) {
    const std::string path = FindProgramFile("pieces" + std::to_string(pieceSet) + ".bmp");
    QImage picture;
    if (!path.empty()) picture.load(QString::fromStdString(path));
    // A missing file or a failed load leaves a null picture of 0 x 0, so this one test catches
    // both, along with sheets too small to give each frame a pixel.
    if (picture.width() < SheetFrames || picture.height() < SheetRows) return {};
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage PiecePicture(const QImage& sheet, uint8_t piece, uint8_t colour) {
    // Pieces count from king 1 to pawn 6, the frames the other way from 0: a pawn gives 6 - 6 = 0,
    // a king 6 - 1 = 5.
    const QRect frame = FrameRect(sheet.size(), SheetFrames, SheetRows, SheetFrames - piece,
                                  colour == Black ? 1 : 0);
    const QImage picture = sheet.copy(frame);
    return BuildSprite(BuildCutOut(picture, SheetBackground), BuildMask(picture, SheetBackground));
}

} // namespace velmor
