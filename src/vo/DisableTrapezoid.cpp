#include "vo/DisableTrapezoid.h"

namespace vo {

std::optional<rt::Point> DisableTrapezoid::handleView(const rt::Rect& r, double) const {
    const double footX = (r.left() + r.right()) / 2;
    if (!line.containX(footX)) return std::nullopt;
    // A vertical piece passes the foot point on to the next segment.
    if (line.isVertical()) return std::nullopt;
    const double lineY = line.getY(footX);
    // The line passes above the feet: the item stands in front of the wall.
    if (lineY < r.bottom()) return std::nullopt;
    return rt::Point{0, lineY - r.bottom()};
}

}  // namespace vo
