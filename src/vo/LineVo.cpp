/*
 * Fits a segment to y = k * x + b once, in the constructor, and answers geometric questions from
 * the stored slope, intercept and bounds. Changing pt1 or pt2 later leaves those values stale, so
 * build a new segment instead. A NaN slope marks a vertical segment, whose b then holds an x, so
 * code that uses b must know which kind it has.
 */
#include "vo/LineVo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace vo {

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::string num(double v) {
    if (std::isnan(v)) return "NaN";
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string pointText(const rt::Point& p) {
    return "(x=" + num(p.x) + ", y=" + num(p.y) + ")";
}
}  // namespace

LineVo::LineVo(const rt::Point& a, const rt::Point& c) : pt1(a), pt2(c) {
    double dx = pt2.x - pt1.x;
    // Dividing by a tiny dx would give a huge or infinite slope. Ends (5, 0) and (5.5, 100)
    // therefore count as vertical with b = 5, and so do two equal points.
    if (std::abs(dx) < 1) {
        k = NaN;
        b = pt1.x;
    } else {
        k = (pt2.y - pt1.y) / dx;
        b = pt1.y - k * pt1.x;
    }
    minX = std::min(pt1.x, pt2.x);
    maxX = std::max(pt1.x, pt2.x);
    minY = std::min(pt1.y, pt2.y);
    maxY = std::max(pt1.y, pt2.y);
}

bool LineVo::isVertical() const {
    return std::isnan(k);
}

double LineVo::getY(double x) const {
    return isVertical() ? NaN : k * x + b;
}

double LineVo::getX(double y) const {
    // A horizontal line has no single x for its y.
    if (isVertical() || k == 0) return NaN;
    return (y - b) / k;
}

bool LineVo::containX(double x) const {
    return minX <= x && x <= maxX;
}

double LineVo::getLength() const {
    return rt::Point::distance(pt1, pt2);
}

double LineVo::getAngle() const {
    return std::atan2(pt2.y - pt1.y, pt2.x - pt1.x);
}

double LineVo::getAngle2() const {
    return std::atan2(pt1.y - pt2.y, pt1.x - pt2.x);
}

bool LineVo::isPtOnLine(const rt::Point& pt) const {
    // The slack matters for horizontal and vertical segments, whose box has no thickness: a
    // computed crossing could miss it by rounding.
    constexpr double e = 0.001;
    return pt.x >= minX - e && pt.x <= maxX + e && pt.y >= minY - e && pt.y <= maxY + e;
}

rt::Rect LineVo::getRectangle() const {
    return {minX, minY, maxX - minX, maxY - minY};
}

std::string LineVo::toString() const {
    return "line pt1 " + pointText(pt1) + ",pt2 " + pointText(pt2) + ",k=" + num(k) + ",b=" + num(b);
}

bool LineVo::isContainPt(const rt::Point& pt) const {
    // Measures against pt2 when pt is almost on pt1, since a probe that short gives no dependable
    // slope.
    const rt::Point& other = rt::Point::distance(pt, pt1) < 1 ? pt2 : pt1;
    LineVo probe(pt, other);
    if (std::abs(probe.b - b) >= 0.001) return false;
    if (probe.isVertical() && isVertical()) return true;
    // One vertical and one not: the difference is NaN and fails.
    return std::abs(probe.k - k) < 0.001;
}

rt::Point LineVo::getPerpendicularPush(const std::vector<rt::Point>& points) const {
    if (points.empty()) return {};
    rt::Point pt = points.back();
    for (const auto& p : points) {
        if (!isContainPt(p)) {
            pt = p;
            break;
        }
    }
    rt::Point foot;
    if (isVertical()) {
        foot = {b, pt.y};
    } else if (std::abs(k) < 0.0001) {
        foot = {pt.x, b};
    } else {
        // The perpendicular through pt: y = -x / k + b2.
        double b2 = pt.y + pt.x / k;
        // Where both lines meet, k * x + b = -x / k + b2. With k = 1, b = 0 and pt (0, 10), b2 is
        // 10 and the foot is (5, 5), so the push is about (-7.07, 7.07).
        double fx = (b2 - b) / (k + 1 / k);
        foot = {fx, k * fx + b};
    }
    double dx = pt.x - foot.x, dy = pt.y - foot.y;
    double len = std::hypot(dx, dy);
    // Written as a negation so that a NaN length also ends here, before the division.
    if (!(len > 0)) return {};
    return {dx * 10 / len, dy * 10 / len};
}

std::optional<rt::Point> LineVo::getCrossPoint(const LineVo& l1, const LineVo& l2) {
    bool v1 = l1.isVertical(), v2 = l2.isVertical();
    if (v1 && v2) return std::nullopt;
    // Near-equal slopes would divide by almost zero below; overlapping segments also report no
    // crossing.
    if (!v1 && !v2 && std::abs(l1.k - l2.k) < 0.001) return std::nullopt;
    rt::Point p;
    if (v1) {
        p = {l1.b, l2.getY(l1.b)};
    } else if (v2) {
        p = {l2.b, l1.getY(l2.b)};
    } else {
        // From k1 * x + b1 = k2 * x + b2: y = x and y = -x + 10 meet at x = 10 / 2 = 5.
        p.x = (l2.b - l1.b) / (l1.k - l2.k);
        p.y = l1.k * p.x + l1.b;
    }
    // p solves the endless lines; the two box tests limit it to the segments.
    if (l1.isPtOnLine(p) && l2.isPtOnLine(p)) return p;
    return std::nullopt;
}

std::vector<LineVo> LineVo::parseLines(const std::vector<rt::Point>& points) {
    std::vector<LineVo> lines;
    for (size_t i = 1; i < points.size(); ++i) lines.emplace_back(points[i - 1], points[i]);
    return lines;
}

}  // namespace vo
