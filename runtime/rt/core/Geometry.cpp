/*
 * Implements the box and affine-matrix arithmetic that the header only declares.
 */
#include "rt/core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace rt {

Rect Rect::intersection(const Rect& o) const {
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Boxes that merely share an edge count as not overlapping and give the zero box.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
}

Rect Rect::united(const Rect& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

Matrix Matrix::rotation(double degrees) {
    double r = degrees * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

// Since this acts first, its translation also goes through o's linear part. scaling(2,
// 2).then(translation(3, 0)) takes x = 1 to 5; the opposite order gives 8.
Matrix Matrix::then(const Matrix& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
            c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

bool Matrix::invertible() const {
    double det = determinant();
    // Very small scales are refused as well: a uniform scale of 1e-7 has a determinant of about
    // 1e-14.
    return std::isfinite(det) && std::fabs(det) > 1e-12;
}

Matrix Matrix::inverted() const {
    double det = determinant();
    Matrix m{d / det, -b / det, -c / det, a / det, 0, 0};
    // Uses the linear part inverted just above, so that has to be set first. For scale 2 and tx 6,
    // m.a is 0.5 and m.tx is -3.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

Rect Matrix::transformRect(const Rect& r) const {
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace rt
