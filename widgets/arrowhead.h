// The arrowhead at the stop end of a line: a notched head 4·size long and 2·size wide.
#pragma once

#include <QPoint>
#include <array>
#include <optional>

namespace velmor {

// Tip, one barb, notch, other barb; nothing when the size is not positive or the line has no
// length.
std::optional<std::array<QPoint, 4>> ArrowHeadPoints(QPoint start, QPoint stop, int size);

} // namespace velmor
