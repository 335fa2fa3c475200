// The fonts a settings name stands for on this system: the family itself when it is
// installed, else an installed family of the same kind (sans serif, serif or fixed pitch),
// and the chess figure fonts, among them the fonts that carry the figures U+2654..U+265F.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace velmor {

// The installed family for a font name, as the font database spells it; for a name that is
// not installed, DejaVu or another common family of the name's kind (sans serif, serif or
// fixed pitch, by what the name looks like), so that the same stand-in serves everywhere.
QString InstalledFontFamily(const QString& name);
// The same for text that must be of fixed pitch.
QString InstalledFixedFamily(const QString& name);
// Whether two names are one family (compared without regard to case).
bool SameFamily(const QString& a, const QString& b);

// Whether a font carries all twelve chess figures.
bool CarriesChessFigures(const QString& family);
// The figure fonts to offer, sorted: the installed fonts named "Chess ..." and the fonts that
// carry the figures.
QStringList FigureFontFamilies();
// The installed figure font for a name: itself when it is installed, else a font that carries
// the figures (FreeSerif first, then DejaVu Sans), else the name as it is.
QString InstalledFigureFamily(const QString& name);
// The character map of a figure font: the one stored for it in the settings file, else its
// built-in one, which for a font that carries the figures is the figures themselves.
std::string FigureFontChars(const QString& family);

} // namespace velmor
