#pragma once
#include <cmath>

namespace rt {

struct Point {
    double x = 0, y = 0;
    static double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool contains(const Point& p) const { return contains(p.x, p.y); }
    bool intersects(const Rect& o) const {
        return !isEmpty() && !o.isEmpty() && o.x < right() && x < o.right() && o.y < bottom() && y < o.bottom();
    }
    Rect intersection(const Rect& o) const;
    // Union of two boxes; an empty box contributes nothing.
    Rect united(const Rect& o) const;
    Rect offset(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    bool operator==(const Rect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, clockwise with y pointing down.
    static Matrix rotation(double degrees);

    Point apply(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point applyVector(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    // this then other: result(p) = other(this(p)).
    Matrix then(const Matrix& o) const;
    double determinant() const { return a * d - b * c; }
    bool invertible() const;
    // Identity-free inverse; callers check invertible() first.
    Matrix inverted() const;
    // Box around the transformed corners of r.
    Rect transformRect(const Rect& r) const;
    bool operator==(const Matrix& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

inline bool finite(double v) {
    return std::isfinite(v);
}

}  // namespace rt
