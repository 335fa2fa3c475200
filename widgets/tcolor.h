// Colours as the settings and sprite sheets speak of them: 0x00BBGGRR integers, where negative
// values (and anything above 0x0FFFFFFF) stand for "none" or a system colour.
#pragma once

#include <QColor>
#include <cstdint>

namespace velmor {

using TColor = int32_t;

constexpr TColor clNone = -1;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clAqua = 0xFFFF00;

constexpr TColor RgbColor(int r, int g, int b) {
    return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// A real RGB colour, as opposed to "none" or a system colour.
constexpr bool IsRgbColor(TColor c) {
    return c >= 0 && c <= 0x0FFFFFFF;
}

inline QColor ToQColor(TColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

inline TColor FromQColor(const QColor& c) {
    return RgbColor(c.red(), c.green(), c.blue());
}

} // namespace velmor
