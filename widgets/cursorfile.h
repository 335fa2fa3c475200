// Mouse cursors kept as picture files: "cursor888.png" and the like, with their hot spots
// listed in "cursors.txt" in the same folder, one "name x y" line per picture.
#pragma once

#include <QCursor>
#include <QPoint>
#include <QString>
#include <optional>

namespace velmor {

// The hot spot listed for a picture in a cursors.txt text; (-1, -1), the centre, when the
// picture is not listed or its line does not read as two numbers.
QPoint HotSpotFromList(const QString& listText, const QString& pictureName);

// Loads a cursor picture and its hot spot (kept within the picture); nothing when the
// picture cannot be read.
std::optional<QCursor> LoadCursorFile(const QString& picturePath);

} // namespace velmor
