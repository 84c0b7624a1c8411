#pragma once
#include <optional>
#include <string>
#include <vector>

#include "rt/core/Geometry.h"

namespace vo {

// A line segment used by the back edges and the escalators. A segment whose
// ends lie less than 1 unit apart horizontally is vertical: k is NaN and b is
// the segment's x.
class LineVo {
public:
    LineVo() : LineVo(rt::Point{}, rt::Point{}) {}
    LineVo(const rt::Point& pt1, const rt::Point& pt2);

    bool isVertical() const;
    // k * x + b; NaN for a vertical segment.
    double getY(double x) const;
    // (y - b) / k; NaN for a vertical or a horizontal segment (no single x).
    double getX(double y) const;
    // minX <= x <= maxX, ends included.
    bool containX(double x) const;
    double getLength() const;
    // Radians, from pt1 to pt2 (getAngle2: the other way).
    double getAngle() const;
    double getAngle2() const;
    // Within the bounding box widened by 0.001; the line itself is not tested.
    bool isPtOnLine(const rt::Point& pt) const;
    rt::Rect getRectangle() const;
    LineVo clone() const { return LineVo(pt1, pt2); }
    std::string toString() const;
    // Collinear with the segment, within 0.001 on slope and intercept.
    bool isContainPt(const rt::Point& pt) const;
    // A push of length 10 away from the line, perpendicular to it, towards the
    // first point not on the line (the last point when all are). Zero when
    // there is no point or the chosen one lies on the line.
    rt::Point getPerpendicularPush(const std::vector<rt::Point>& points) const;

    // Where two segments cross, if they do within both.
    static std::optional<rt::Point> getCrossPoint(const LineVo& l1, const LineVo& l2);
    // p0-p1, p1-p2, ...; fewer than two points give none.
    static std::vector<LineVo> parseLines(const std::vector<rt::Point>& points);

    rt::Point pt1, pt2;
    double k = 0;
    double b = 0;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
};

}  // namespace vo
