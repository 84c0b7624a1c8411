#pragma once
#include <utility>

#include "rt/core/Geometry.h"

namespace vo {

// An ellipse. Nothing in the game makes one.
class Eclipse {
public:
    Eclipse(const rt::Point& center, double a, double b);

    // The two y values at x, upper first; NaN outside the x range or for a
    // flat ellipse (a of 0).
    std::pair<double, double> getY(double x) const;
    bool contains(const rt::Point& pt) const;
    rt::Point getPoint(double angle) const;

    rt::Point center;
    double a = 0, b = 0;
    double aa = 0, bb = 0;
};

}  // namespace vo
