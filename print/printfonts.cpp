// The fonts of a score sheet.
#include "print/printfonts.h"

#include "settings/settingsrecord.h"
#include "settings/widgets/installedfonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace velmor {

namespace {

int PointSize(int32_t size) {
    // Qt takes only point sizes above zero, so a zero or negative setting becomes 1.
    return std::max(1, int(size));
}

// Counts the size down from its start while it is above 10 points and the diagram (eight
// squares and the four pixels of its frame) would not be narrower than the column.
int FittedSize(int startSize, int columnWidth, const std::function<int(int)>& squareOfSize) {
    // With a column of 960 pixels, a square of 130 gives 8 * 130 + 4 = 1044 and the size goes
    // down, while one of 119 gives 956 and the loop stops. A start of 10 points or less is
    // returned unmeasured, and at 10 the diagram may still be wider than the column.
    int size = startSize;
    while (size > 10 && 8 * squareOfSize(size) + 4 >= columnWidth) --size;
    return size;
}

} // namespace

QFont PrintTextFont(const TSettingsRecord& settings, bool fixedPitch) {
    // A font the system lacks prints in an installed one of its kind.
    QFont font(InstalledFontFamily(QString::fromStdString(settings.PrintFont)));
    font.setPointSize(PointSize(settings.PrintSize));
    font.setBold(settings.PrintBold);
    font.setItalic(settings.PrintItalic);
    if (fixedPitch) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
        if (!QFontInfo(font).fixedPitch())
            font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    }
    return font;
}

bool FontFamilyInstalled(const std::string& family) {
    const QString name = QString::fromStdString(family);
    // An unset name counts as not installed, which sends AvailableDiagram on to the piece
    // pictures.
    if (name.isEmpty()) return false;
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.begin(), families.end(), [&](const QString& installed) {
        return installed.compare(name, Qt::CaseInsensitive) == 0;
    });
}

QChar FontMapChar(const std::string& map, int position) {
    const QString chars = QString::fromStdString(map);
    // Positions below 1 give a blank too, so a short or empty map leaves gaps in the diagram and
    // does not read outside the string.
    return position >= 1 && position <= chars.size() ? chars[position - 1] : QChar(' ');
}

TFigureFont FitFigureFont(const TSettingsRecord& settings, const QPaintDevice& device,
                          int columnWidth) {
    QFont font(QString::fromStdString(settings.FigureFont));
    const QString eighth(FontMapChar(settings.FontChars, 8));
    // Works on the font outside it, changing its point size on every call, and measures with the
    // printer's metrics, since widths on the screen would not match the column.
    auto square = [&](int size) {
        font.setPointSize(size);
        return QFontMetrics(font, &device).horizontalAdvance(eighth);
    };
    const int size = FittedSize(2 * PointSize(settings.PrintSize), columnWidth, square);
    return {font, square(size)};
}

int FitPictureSquare(const TSettingsRecord& settings, const QPaintDevice& device, int columnWidth) {
    // There are 72 points to the inch, and adding 36 rounds to the nearest pixel: 10 points at 100
    // dpi give 1036 / 72 = 14, where plain division would give 13.
    auto square = [&](int size) { return (size * device.logicalDpiY() + 36) / 72; };
    return square(FittedSize(2 * PointSize(settings.PrintSize), columnWidth, square));
}

} // namespace velmor
