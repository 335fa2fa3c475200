// Installed fonts standing in for the names in the settings.
#include "settings/widgets/installedfonts.h"

#include "settings/fontchars.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <algorithm>
#include <array>

namespace velmor {

namespace {

enum class TFontKind : uint8_t { Sans, Serif, Fixed };

// The families that stand in for each kind, the first installed one chosen.
constexpr std::array<const char*, 4> SansFamilies = {"DejaVu Sans", "Liberation Sans", "FreeSans",
                                                     "Noto Sans"};
constexpr std::array<const char*, 4> SerifFamilies = {"DejaVu Serif", "Liberation Serif",
                                                      "FreeSerif", "Noto Serif"};
constexpr std::array<const char*, 4> FixedFamilies = {"DejaVu Sans Mono", "Liberation Mono",
                                                      "FreeMono", "Noto Mono"};
// Fonts the settings of other systems name, by their kind; other names go by their words.
constexpr std::array<const char*, 8> FixedNames = {"Courier New",    "Courier",  "Consolas",
                                                   "Lucida Console", "Fixedsys", "Terminal",
                                                   "Monaco",         "Menlo"};
constexpr std::array<const char*, 10> SerifNames = {
    "Times New Roman", "Times",   "Georgia",    "Garamond",           "Book Antiqua",
    "Palatino",        "Cambria", "Constantia", "Century Schoolbook", "Bookman Old Style"};

bool Named(const QString& name, const auto& names) {
    return std::any_of(names.begin(), names.end(), [&](const char* known) {
        return name.startsWith(QLatin1String(known), Qt::CaseInsensitive);
    });
}

TFontKind KindOfName(const QString& name) {
    if (Named(name, FixedNames) || name.contains(QLatin1String("Mono"), Qt::CaseInsensitive))
        return TFontKind::Fixed;
    const bool serifWord = name.contains(QLatin1String("Serif"), Qt::CaseInsensitive) &&
                           !name.contains(QLatin1String("Sans"), Qt::CaseInsensitive);
    if (Named(name, SerifNames) || serifWord || name.contains(QLatin1String("Roman")))
        return TFontKind::Serif;
    return TFontKind::Sans;
}

// The family of that name as the font database spells it (with its foundry where two
// foundries make it); empty when none is installed.
QString InstalledSpelling(const QString& name) {
    if (name.isEmpty()) return {};
    const QStringList families = QFontDatabase::families();
    const auto found = std::find_if(families.begin(), families.end(), [&](const QString& family) {
        return SameFamily(family, name) ||
               family.startsWith(name + QLatin1String(" ["), Qt::CaseInsensitive);
    });
    return found == families.end() ? QString() : *found;
}

QString StandIn(TFontKind kind) {
    const auto pick = [](const auto& families) {
        for (const char* family : families)
            if (QString installed = InstalledSpelling(QLatin1String(family)); !installed.isEmpty())
                return installed;
        return QString();
    };
    QString family = kind == TFontKind::Fixed   ? pick(FixedFamilies)
                     : kind == TFontKind::Serif ? pick(SerifFamilies)
                                                : pick(SansFamilies);
    if (family.isEmpty())
        family = QFontDatabase::systemFont(kind == TFontKind::Fixed ? QFontDatabase::FixedFont
                                                                    : QFontDatabase::GeneralFont)
                     .family();
    return family;
}

// The figures, white king to pawn and black king to pawn, an empty light square (a blank)
// and an empty dark one (a middle dot); the frame characters are not used with them.
constexpr const char* FigureMap = "\u2654\u2655\u2656\u2657\u2658\u2659"
                                  "\u265A\u265B\u265C\u265D\u265E\u265F \u00B7        ";

} // namespace

bool SameFamily(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString InstalledFontFamily(const QString& name) {
    const QString installed = InstalledSpelling(name);
    return installed.isEmpty() ? StandIn(KindOfName(name)) : installed;
}

QString InstalledFixedFamily(const QString& name) {
    const QString family = InstalledFontFamily(name);
    return QFontDatabase::isFixedPitch(family) ? family : StandIn(TFontKind::Fixed);
}

bool CarriesChessFigures(const QString& family) {
    // The font's own glyphs: font metrics would count those of the fonts that fill in for it,
    // and a generic name ("Serif") is another font's.
    const QRawFont font = QRawFont::fromFont(QFont(family));
    if (!font.isValid() || !SameFamily(font.familyName(), family)) return false;
    for (char32_t figure = 0x2654; figure <= 0x265F; ++figure)
        if (!font.supportsCharacter(figure)) return false;
    return true;
}

QStringList FigureFontFamilies() {
    // Looking into every font takes a while, and the fonts do not change during a run.
    static const QStringList families = [] {
        QStringList found;
        for (const QString& family : QFontDatabase::families())
            if (family.startsWith(QLatin1String("Chess"), Qt::CaseInsensitive) ||
                CarriesChessFigures(family))
                found.append(family);
        found.sort(Qt::CaseInsensitive);
        found.removeDuplicates();
        return found;
    }();
    return families;
}

QString InstalledFigureFamily(const QString& name) {
    const QString installed = InstalledSpelling(name);
    if (!installed.isEmpty()) return installed;
    const QStringList offered = FigureFontFamilies();
    for (const char* preferred : {"FreeSerif", "DejaVu Sans"})
        for (const QString& family : offered)
            if (SameFamily(family, QLatin1String(preferred)) && CarriesChessFigures(family))
                return family;
    for (const QString& family : offered)
        if (CarriesChessFigures(family)) return family;
    return offered.isEmpty() ? name : offered.front();
}

std::string FigureFontChars(const QString& family) {
    const std::string name = family.toStdString();
    const bool chessFont = family.startsWith(QLatin1String("Chess"), Qt::CaseInsensitive);
    return ReadFontChars(name, chessFont || !CarriesChessFigures(family) ? DefaultFontChars(name)
                                                                         : FitFontChars(FigureMap));
}

} // namespace velmor
