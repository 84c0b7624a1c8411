/*
 * Works out how far a dropped item must move to leave a blocked area, by adding up the pushes of
 * the area's rules, and tests whether an item lies in it.
 */
#include "vo/DisableArea.h"

namespace vo {

// Rules should enter here: a direct push to adjustMethods would work in adjust but leave the sign
// read by contains unchanged.
void DisableArea::addAdjustPolicy(const AdjustMethod& method) {
    double sign = method.offset > 0 ? 1 : (method.offset < 0 ? -1 : 0);
    if (method.direction == AdjustMethod::X) {
        checkPolicy_.x = sign;
    } else if (method.direction == AdjustMethod::Y) {
        checkPolicy_.y = sign;
    }
    adjustMethods.push_back(method);
}

std::optional<rt::Point> DisableArea::adjust(const rt::Rect& r) const {
    // An empty or inverted area blocks nothing; without this an inverted one
    // would push items that merely straddle it.
    if (rect.isEmpty()) return std::nullopt;
    const double left = rect.left(), right = rect.right(), top = rect.top(), bottom = rect.bottom();
    const double cx = (r.left() + r.right()) / 2;
    const bool footInside = top < r.bottom() && r.bottom() < bottom;
    double dx = 0, dy = 0;
    // Every rule sees r as passed in, not as moved by an earlier rule.
    for (const auto& m : adjustMethods) {
        if (!footInside) break;
        if (m.direction == AdjustMethod::X) {
            if (m.offset > 0 && left < r.left() && r.left() < right) {
                // Puts the left edge offset beyond the right side: with right 200, r.left() 180
                // and offset 5, dx is 25 and the edge lands at 205.
                dx += m.offset + (right - r.left());
            } else if (m.offset < 0 && r.right() > left && r.left() < right) {
                dx += m.offset + (left - r.right());
            }
        } else if (m.direction == AdjustMethod::Y && left < cx && cx < right) {
            if (m.offset > 0) {
                dy += m.offset + (bottom - r.bottom());
            } else if (m.offset < 0) {
                dy += m.offset + (top - r.bottom());
            }
        }
    }
    // Pushes that cancel out count as none.
    if (dx == 0 && dy == 0) return std::nullopt;
    return rt::Point{dx, dy};
}

bool DisableArea::contains(const rt::Rect& r) const {
    if (checkPolicy_.x > 0 && rect.left() <= r.left() && r.left() <= rect.right()) return true;
    const double cx = (r.left() + r.right()) / 2;
    // Unlike in adjust, a foot line exactly on the top edge counts.
    return rect.top() <= r.bottom() && r.bottom() < rect.bottom() && rect.left() <= cx && cx <= rect.right();
}

}  // namespace vo
