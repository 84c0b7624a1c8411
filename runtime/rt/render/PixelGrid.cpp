#include "rt/render/PixelGrid.h"

#include <cmath>

namespace rt {
namespace {

// Far below what shows over the widest bitmap (16384 pixels).
constexpr double kUnitTolerance = 1e-6;

// Round half up, the same way on both sides of zero, so a step of the floor
// moves every piece on it alike.
double roundToGrid(double v, int steps) {
    return std::floor(v * steps + 0.5) / steps;
}

}  // namespace

bool isPureTranslation(const Matrix& m) {
    return std::fabs(m.a - 1) <= kUnitTolerance && std::fabs(m.d - 1) <= kUnitTolerance &&
           std::fabs(m.b) <= kUnitTolerance && std::fabs(m.c) <= kUnitTolerance;
}

Matrix snapToWholePixels(const Matrix& m) {
    if (!isPureTranslation(m)) return m;
    return Matrix::translation(roundToGrid(m.tx, 1), roundToGrid(m.ty, 1));
}

GridPlacement placeOnGrid(const Matrix& m) {
    GridPlacement p;
    bool pure = isPureTranslation(m);
    p.steps = pure ? 1 : 2;
    p.matrix = pure ? Matrix{} : m;
    double x = roundToGrid(m.tx, p.steps), y = roundToGrid(m.ty, p.steps);
    p.ix = int(std::floor(x));
    p.iy = int(std::floor(y));
    p.qx = int(std::lround((x - p.ix) * p.steps));
    p.qy = int(std::lround((y - p.iy) * p.steps));
    p.matrix.tx = x;
    p.matrix.ty = y;
    return p;
}

}  // namespace rt
