// The arrowhead polygon of a line.
#include "widgets/arrowhead.h"

#include <cmath>

namespace velmor {

std::optional<std::array<QPoint, 4>> ArrowHeadPoints(QPoint start, QPoint stop, int size) {
    double dx = stop.x() - start.x(), dy = stop.y() - start.y();
    double length = std::hypot(dx, dy);
    if (size <= 0 || length <= 0) return std::nullopt;
    // The unit step along the line, scaled to the head size.
    int ux = int(std::lround(size * dx / length));
    int uy = int(std::lround(size * dy / length));
    int x = stop.x(), y = stop.y();
    return std::array<QPoint, 4>{QPoint(x, y), QPoint(x - 4 * ux + uy, y - 4 * uy - ux),
                                 QPoint(x - 2 * ux, y - 2 * uy),
                                 QPoint(x - 4 * ux - uy, y - 4 * uy + ux)};
}

} // namespace velmor
