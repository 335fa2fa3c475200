// velmor-pictures: writes the piece sheets, board textures and cursors into a folder.
//   velmor-pictures OUTPUT_FOLDER
#include "board/piecedrawing.h"
#include "board/piecesets.h"
#include "tools/pictures/cursorpictures.h"
#include "tools/pictures/textures.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

using namespace velmor;

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "velmor-pictures: %s\n", qPrintable(message));
    return 1;
}

// Writes through a temporary file so that a failed run never leaves half a picture.
bool SaveImage(const QImage& image, const QString& path, const char* format) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, format) && file.commit();
}

} // namespace

int main(int argc, char** argv) {
    // The pictures need fonts and a painter, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) return Fail(QStringLiteral("usage: velmor-pictures OUTPUT_FOLDER"));
    QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        return Fail(QStringLiteral("cannot create %1").arg(out.path()));

    // 1. The twelve piece sheets.
    std::optional<PieceGlyphs> cursorGlyphs;
    for (size_t number = 0; number < PieceSets.size(); ++number) {
        const PieceSetInfo& set = PieceSets[number];
        QString error;
        std::optional<PieceGlyphs> glyphs = LoadPieceGlyphs(QString::fromUtf8(set.FontFile), error);
        if (!glyphs) return Fail(error);
        if (!cursorGlyphs) cursorGlyphs = glyphs;
        QString name = QStringLiteral("pieces%1.bmp").arg(number);
        if (!SaveImage(DrawPieceSheet(*glyphs, set), out.filePath(name), "BMP"))
            return Fail(QStringLiteral("cannot write %1").arg(name));
    }

    // 2. The five textures.
    for (int number = 1; number <= 5; ++number) {
        QString name = QStringLiteral("texture%1.bmp").arg(number);
        if (!SaveImage(DrawTexture(number), out.filePath(name), "BMP"))
            return Fail(QStringLiteral("cannot write %1").arg(name));
    }

    // 3. The cursors and the list of their hot spots.
    QString list;
    for (const CursorPicture& cursor : DrawCursors(*cursorGlyphs)) {
        QString name = QString::fromUtf8(cursor.FileName);
        if (!SaveImage(cursor.Picture, out.filePath(name), "PNG"))
            return Fail(QStringLiteral("cannot write %1").arg(name));
        list +=
            QStringLiteral("%1 %2 %3\n").arg(name).arg(cursor.HotSpot.x()).arg(cursor.HotSpot.y());
    }
    QSaveFile listFile(out.filePath(QStringLiteral("cursors.txt")));
    if (!listFile.open(QIODevice::WriteOnly) || listFile.write(list.toUtf8()) < 0 ||
        !listFile.commit())
        return Fail(QStringLiteral("cannot write cursors.txt"));
    return 0;
}
