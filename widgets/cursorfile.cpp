// Cursor pictures with hot spots from a text list.
#include "widgets/cursorfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QStringList>

namespace velmor {

// Builds a cursor from a picture file and a text list beside it. LoadCursorFile reads the list and
// has this function search it by file name; (-1, -1) stands for no usable spot throughout, and
// QCursor then centres the hot spot.
QPoint HotSpotFromList(const QString& listText, const QString& pictureName) {
    const QStringList lines = listText.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // simplified() also strips a trailing carriage return. A name containing spaces gives more
        // than three words and so cannot match.
        if (words.size() != 3 || words[0].compare(pictureName, Qt::CaseInsensitive) != 0) continue;
        bool xOk = false, yOk = false;
        int x = words[1].toInt(&xOk), y = words[2].toInt(&yOk);
        if (xOk && yOk) return {x, y};
    }
    return {-1, -1};
}

std::optional<QCursor> LoadCursorFile(const QString& picturePath) {
    QPixmap picture;
    if (!picture.load(picturePath) || picture.isNull()) return std::nullopt;
    QFileInfo info(picturePath);
    QFile list(info.dir().filePath(QStringLiteral("cursors.txt")));
    QPoint hot(-1, -1);
    // The list is small; anything longer is not ours and is not read.
    if (list.open(QIODevice::ReadOnly) && list.size() < 65536)
        hot = HotSpotFromList(QString::fromUtf8(list.readAll()), info.fileName());
    // One bad coordinate discards both; a 32 by 32 picture accepts 0 to 31.
    if (hot.x() >= picture.width() || hot.y() >= picture.height() || hot.x() < 0 || hot.y() < 0)
        hot = QPoint(-1, -1);
    return QCursor(picture, hot.x(), hot.y());
}

} // namespace velmor
