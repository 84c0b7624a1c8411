/*
 * Computes points on an ellipse and tests whether a point lies within it.
 */
#include "vo/Eclipse.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vo {

// The squares are taken once; changing a later leaves getY on the old aa.
Eclipse::Eclipse(const rt::Point& c, double a_, double b_) : center(c), a(a_), b(b_), aa(a_ * a_), bb(b_ * b_) {}

std::pair<double, double> Eclipse::getY(double x) const {
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    if (!(aa > 0)) return {NaN, NaN};
    double dx = x - center.x;
    double t = 1 - dx * dx / aa;
    if (t < 0) return {NaN, NaN};
    // With a 5, b 10 and x 3 from the centre, t is 0.64 and h is 8.
    double h = b * std::sqrt(t);
    return {center.y - h, center.y + h};
}

bool Eclipse::contains(const rt::Point& pt) const {
    auto [upper, lower] = getY(pt.x);
    // NaN (beyond the x range) fails both comparisons; a negative b swaps them.
    return pt.y >= std::min(upper, lower) && pt.y <= std::max(upper, lower);
}

rt::Point Eclipse::getPoint(double angle) const {
    return {center.x + a * std::cos(angle), center.y + b * std::sin(angle)};
}

}  // namespace vo
