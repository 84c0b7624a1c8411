/*
 * Builds paths as a flat list of commands, from simple shapes or from SVG path data. Rounded
 * corners, ellipses and arcs are turned into cubic curves, so whoever reads a path meets only the
 * five command kinds. appendSvg() reads its tokens through SvgReader, tracks the current point
 * itself and hands arcs to arcTo(). It gathers the result in a path of its own and appends it at
 * the very end, which is what leaves the target unchanged on failure.
 */
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "rt/display/Graphics.h"

namespace rt {

Path& Path::moveTo(double x, double y) {
    cmds.push_back({PathCmd::Op::Move, {x, y}});
    return *this;
}
Path& Path::lineTo(double x, double y) {
    cmds.push_back({PathCmd::Op::Line, {x, y}});
    return *this;
}
Path& Path::quadTo(double cx, double cy, double x, double y) {
    cmds.push_back({PathCmd::Op::Quad, {cx, cy, x, y}});
    return *this;
}
Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    cmds.push_back({PathCmd::Op::Cubic, {c1x, c1y, c2x, c2y, x, y}});
    return *this;
}
Path& Path::close() {
    cmds.push_back({PathCmd::Op::Close, {}});
    return *this;
}

// With positive sizes this runs clockwise where y points down, as ellipse() does with positive
// radii, so overlapping shapes in one path add up under the winding rule instead of cutting holes.
Path& Path::rect(double x, double y, double w, double h) {
    return moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
}

// The radius is held to half the shorter side, so opposite corners can meet but not overlap: 100
// by 20 with a radius of 15 is drawn with 10. A radius of zero or less falls back to a plain
// rectangle of four lines.
Path& Path::roundRect(double x, double y, double w, double h, double r) {
    r = std::max(0.0, std::min(r, std::min(std::fabs(w), std::fabs(h)) / 2));
    if (r <= 0) return rect(x, y, w, h);
    // Handle length for a cubic that stands in for a quarter circle; it is 4/3 * tan(90 degrees /
    // 4), the same formula arcTo() uses for a general angle. A radius of 10 gives handles of about
    // 5.52.
    const double k = 0.5522847498 * r;
    moveTo(x + r, y);
    lineTo(x + w - r, y);
    cubicTo(x + w - r + k, y, x + w, y + r - k, x + w, y + r);
    lineTo(x + w, y + h - r);
    cubicTo(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h);
    lineTo(x + r, y + h);
    cubicTo(x + r - k, y + h, x, y + h - r + k, x, y + h - r);
    lineTo(x, y + r);
    cubicTo(x, y + r - k, x + r - k, y, x + r, y);
    return close();
}

// Four quarter curves starting at the rightmost point. Each radius scales its own handle length,
// so the circle approximation is simply stretched along the axes.
Path& Path::ellipse(double cx, double cy, double rx, double ry) {
    const double kx = 0.5522847498 * rx, ky = 0.5522847498 * ry;
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    return close();
}

// No points add nothing, not even a close that would act on an earlier subpath.
Path& Path::polygon(const std::vector<Point>& pts) {
    if (pts.empty()) return *this;
    moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].x, pts[i].y);
    return close();
}

namespace {

// A cursor over the path data. It keeps a reference, so the string must outlive it. A failed read
// leaves i at the token that did not fit, which is the offset the error message reports.
struct SvgReader {
    const std::string& s;
    size_t i = 0;

    // Commas count as blanks, so any run of both separates values.
    void skip() {
        while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) ++i;
    }
    // Looks at the first character only. That turns away words such as "inf" and "nan", which
    // strtod would otherwise accept.
    bool atNumber() {
        skip();
        if (i >= s.size()) return false;
        char c = s[i];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // strtod stops where the number ends, so values need no separator: "10-5" reads as 10 and -5,
    // and "1.5.5" as 1.5 and .5. A lone sign or dot consumes nothing and fails, as does a value
    // like 1e999 that overflows to infinity.
    bool number(double& out) {
        if (!atNumber()) return false;
        const char* begin = s.c_str() + i;
        char* end = nullptr;
        out = std::strtod(begin, &end);
        if (end == begin || !std::isfinite(out)) return false;
        i += static_cast<size_t>(end - begin);
        return true;
    }
    // Takes exactly one digit, since arc flags may be packed against what follows: in "A5 5 0 0110
    // 10" the flags are 0 and 1 and the end point is (10, 10). Reading them with number() would
    // swallow "0110" whole.
    bool flag(double& out) {
        skip();
        if (i < s.size() && (s[i] == '0' || s[i] == '1')) {
            out = s[i] == '1';
            ++i;
            return true;
        }
        return false;
    }
};

// Endpoint arc to cubic curves (SVG implementation notes, F.6). False when
// the numbers overflow (radii tiny next to the distance), before anything
// non-finite is drawn or counted.
bool arcTo(Path& p, double x0, double y0, double rx, double ry, double angleDeg, bool large, bool sweep, double x,
           double y) {
    // Also keeps zero radii away from the divisions below.
    if (rx == 0 || ry == 0 || (x0 == x && y0 == y)) {
        p.lineTo(x, y);
        return true;
    }
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    double phi = angleDeg * std::numbers::pi / 180, cs = std::cos(phi), sn = std::sin(phi);
    // Half the chord, turned into the ellipse's own axes: the start is then (x1, y1) and the end
    // (-x1, -y1), with the chord's middle as origin.
    double dx = (x0 - x) / 2, dy = (y0 - y) / 2;
    double x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
    // Above 1 the radii are too small to span the two points, and both grow by the same factor
    // until they just do. From (0, 0) to (10, 0) with radii 2, lambda is 25 / 4 = 6.25, the factor
    // 2.5 and the radii become 5: a half circle.
    double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After the radii were scaled up the quotient should be zero, but rounding can put it slightly
    // below, where the root would be NaN.
    double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
    // Two ellipses pass through both points, and the sign picks one. From (0, 0) to (10, 10) with
    // radii 10 and large false, coef is 1 with sweep, putting the centre at (0, 10), and -1
    // without, putting it at (10, 0).
    if (large == sweep) coef = -coef;
    double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
    double cx = cs * cxp - sn * cyp + (x0 + x) / 2, cy = sn * cxp + cs * cyp + (y0 + y) / 2;
    auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double t1 = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
    double dt = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
    // atan2 gives the shorter way round. A full turn is added or taken when that runs against
    // sweep: -90 degrees with sweep set becomes 270.
    if (!sweep && dt > 0) dt -= 2 * std::numbers::pi;
    if (sweep && dt < 0) dt += 2 * std::numbers::pi;
    // Must come before the cast below, because converting NaN or infinity to int is undefined.
    if (!std::isfinite(dt) || !std::isfinite(t1) || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) ||
        !std::isfinite(ry))
        return false;
    // At most a quarter turn per curve, where a cubic stays close to the arc: 270 degrees take
    // three.
    int segs = static_cast<int>(std::ceil(std::fabs(dt) / (std::numbers::pi / 2)));
    // A negative step makes k negative as well, so the handles point along the direction of travel
    // either way round.
    double step = dt / segs, k = 4.0 / 3.0 * std::tan(step / 4);
    for (int n = 0; n < segs; ++n) {
        double a1 = t1 + n * step, a2 = a1 + step;
        double e1x = std::cos(a1), e1y = std::sin(a1), e2x = std::cos(a2), e2y = std::sin(a2);
        // Takes a point of the unit circle to the ellipse: scaled by the radii, rotated by phi,
        // moved to the centre.
        auto map = [&](double ux, double uy, double& ox, double& oy) {
            ox = cx + rx * ux * cs - ry * uy * sn;
            oy = cy + rx * ux * sn + ry * uy * cs;
        };
        double c1x, c1y, c2x, c2y, ex, ey;
        map(e1x - k * e1y, e1y + k * e1x, c1x, c1y);
        map(e2x + k * e2y, e2y - k * e2x, c2x, c2y);
        map(e2x, e2y, ex, ey);
        // Earlier pieces may already be in p by now; the caller throws that path away when this
        // returns false.
        for (double v : {c1x, c1y, c2x, c2y, ex, ey})
            if (!std::isfinite(v)) return false;
        p.cubicTo(c1x, c1y, c2x, c2y, ex, ey);
    }
    return true;
}

}  // namespace

bool Path::appendSvg(const std::string& data, std::string* error, double maxCoord) {
    Path out;
    SvgReader r{data};
    char cmd = 0;
    double cx = 0, cy = 0, sx = 0, sy = 0;  // current and subpath start
    double lcx = 0, lcy = 0;                // last control point
    char lastOp = 0;
    auto fail = [&](const char* why) {
        if (error) *error = std::string(why) + " at offset " + std::to_string(r.i);
        return false;
    };
    while (true) {
        r.skip();
        if (r.i >= data.size()) break;
        char c = data[r.i];
        // Without a new letter the previous command repeats with the next numbers: "L1 2 3 4"
        // draws two lines.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            cmd = c;
            ++r.i;
        } else if (!cmd) {
            return fail("path data must start with a command");
        }
        bool rel = std::islower(static_cast<unsigned char>(cmd));
        char op = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        // Relative commands add the current point, absolute ones zero, so the cases below need no
        // second form. The origin is taken once per command: all points of a relative curve count
        // from its start.
        double ox = rel ? cx : 0, oy = rel ? cy : 0;
        double v[7];
        auto read = [&](int n) {
            for (int k = 0; k < n; ++k)
                if (!r.number(v[k])) return false;
            return true;
        };
        // Absolute points, relative ones once added up, and radii.
        auto within = [&](std::initializer_list<double> values) {
            // Phrased as "not within" so that NaN fails too.
            for (double value : values)
                if (!(std::fabs(value) <= maxCoord)) return false;
            return true;
        };
        switch (op) {
            case 'Z':
                out.close();
                // Closing puts the current point back at the subpath's start: after "M10 10 h5 z",
                // "l1 1" goes to (11, 11).
                cx = sx;
                cy = sy;
                break;
            case 'M':
                if (!read(2)) return fail("bad moveto");
                if (!within({ox + v[0], oy + v[1]})) return fail("coordinate out of range");
                cx = sx = ox + v[0];
                cy = sy = oy + v[1];
                out.moveTo(cx, cy);
                // The case of the letter is kept, so the pairs after "m" stay relative.
                cmd = rel ? 'l' : 'L';  // further pairs are line-tos
                break;
            case 'L':
                if (!read(2)) return fail("bad lineto");
                if (!within({ox + v[0], oy + v[1]})) return fail("coordinate out of range");
                cx = ox + v[0];
                cy = oy + v[1];
                out.lineTo(cx, cy);
                break;
            case 'H':
                if (!read(1)) return fail("bad horizontal lineto");
                if (!within({ox + v[0]})) return fail("coordinate out of range");
                cx = ox + v[0];
                out.lineTo(cx, cy);
                break;
            case 'V':
                if (!read(1)) return fail("bad vertical lineto");
                if (!within({oy + v[0]})) return fail("coordinate out of range");
                cy = oy + v[0];
                out.lineTo(cx, cy);
                break;
            case 'C':
                if (!read(6)) return fail("bad curveto");
                if (!within({ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]}))
                    return fail("coordinate out of range");
                out.cubicTo(ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]);
                // The second handle is kept for a following S to mirror.
                lcx = ox + v[2];
                lcy = oy + v[3];
                cx = ox + v[4];
                cy = oy + v[5];
                break;
            case 'S': {
                if (!read(4)) return fail("bad smooth curveto");
                if (!within({ox + v[0], oy + v[1], ox + v[2], oy + v[3]})) return fail("coordinate out of range");
                double c1x = cx, c1y = cy;
                // The mirror applies only right after another cubic; otherwise lcx and lcy belong
                // to some other command, and the first handle sits on the current point. With the
                // point at 10 and the last handle at 8, the new one is at 12.
                if (lastOp == 'C' || lastOp == 'S') {
                    c1x = 2 * cx - lcx;
                    c1y = 2 * cy - lcy;
                }
                out.cubicTo(c1x, c1y, ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
                lcx = ox + v[0];
                lcy = oy + v[1];
                cx = ox + v[2];
                cy = oy + v[3];
                break;
            }
            case 'Q':
                if (!read(4)) return fail("bad quadratic curveto");
                if (!within({ox + v[0], oy + v[1], ox + v[2], oy + v[3]})) return fail("coordinate out of range");
                out.quadTo(ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
                lcx = ox + v[0];
                lcy = oy + v[1];
                cx = ox + v[2];
                cy = oy + v[3];
                break;
            case 'T': {
                if (!read(2)) return fail("bad smooth quadratic curveto");
                if (!within({ox + v[0], oy + v[1]})) return fail("coordinate out of range");
                double qx = cx, qy = cy;
                if (lastOp == 'Q' || lastOp == 'T') {
                    qx = 2 * cx - lcx;
                    qy = 2 * cy - lcy;
                }
                out.quadTo(qx, qy, ox + v[0], oy + v[1]);
                // Stores the mirrored point itself, not one read from the data, so a chain of T
                // commands mirrors each from the one before. With no quadratic before it, the
                // control point is the current point and the curve is straight.
                lcx = qx;
                lcy = qy;
                cx = ox + v[0];
                cy = oy + v[1];
                break;
            }
            case 'A': {
                if (!r.number(v[0]) || !r.number(v[1]) || !r.number(v[2]) || !r.flag(v[3]) || !r.flag(v[4]) ||
                    !r.number(v[5]) || !r.number(v[6]))
                    return fail("bad arc");
                // Only the end point is shifted for the relative form; radii and rotation are
                // plain sizes.
                double x = ox + v[5], y = oy + v[6];
                // Negative radii pass, as only their size is tested and arcTo() drops the sign.
                // The rotation is in degrees and has a limit apart from maxCoord.
                if (!within({v[0], v[1], x, y}) || !(std::fabs(v[2]) <= 36000)) return fail("arc out of range");
                if (!arcTo(out, cx, cy, v[0], v[1], v[2], v[3] != 0, v[4] != 0, x, y)) return fail("arc out of range");
                cx = x;
                cy = y;
                break;
            }
            default:
                return fail("unknown path command");
        }
        lastOp = op;
        // Z reads no numbers. If one followed, the repeat rule would run Z again without moving
        // the cursor, and the loop would not end.
        if (op == 'Z') {
            r.skip();
            if (r.i < data.size() && !std::isalpha(static_cast<unsigned char>(data[r.i])))
                return fail("numbers after closepath");
        }
    }
    cmds.insert(cmds.end(), out.cmds.begin(), out.cmds.end());
    return true;
}

}  // namespace rt
