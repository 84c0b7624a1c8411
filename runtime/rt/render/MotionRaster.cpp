#include "rt/render/MotionRaster.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Scales along an axis served by rasters; beyond them the content is tiny or
// its raster too large to be worth keeping.
constexpr double kMinScale = 1.0 / 256, kMaxScale = 64;
// The rest may enlarge by this much at most (under a shear; rounding).
constexpr double kMaxEnlarge = 1.05;

// The step `above` steps over the smallest one at or above s.
double bucket(double s, int above) {
    // Rounding noise on an exact step stays on that step.
    const double step = std::ceil(std::log2(s) * kMotionStepsPerOctave - 1e-6) + above;
    return std::exp2(step / kMotionStepsPerOctave);
}

bool sameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

bool motionScale(const Matrix& m, MotionScale& out, int above) {
    const double nx = std::hypot(m.a, m.b), ny = std::hypot(m.c, m.d);
    if (!(nx >= kMinScale && nx <= kMaxScale && ny >= kMinScale && ny <= kMaxScale)) return false;
    out.sx = bucket(nx, above);
    out.sy = bucket(ny, above);
    out.rest = Matrix::scaling(1 / out.sx, 1 / out.sy).then(m);
    // The largest stretch of the rest (its larger singular value).
    const Matrix& r = out.rest;
    const double sum = r.a * r.a + r.b * r.b + r.c * r.c + r.d * r.d, det = r.determinant();
    const double largest = std::sqrt((sum + std::sqrt(std::max(0.0, sum * sum - 4 * det * det))) / 2);
    return largest <= kMaxEnlarge;
}

void MotionTable::nextFrame() {
    ++frame_;
    if (slots_.size() >= sweepAt_) sweep();
}

bool MotionTable::moving(const Graphics& g, const std::weak_ptr<void>& owner, const Matrix& m) {
    auto [it, inserted] = slots_.try_emplace(&g);
    Slot& s = it->second;
    if (inserted || s.owner.expired() || !sameOwner(s.owner, owner)) {
        s = Slot{owner, m.a, m.b, m.c, m.d, m.tx, m.ty, frame_, 0, 0, false, false, false};
        return false;
    }
    if (s.seen == frame_) return s.moving;
    const bool turned = s.a != m.a || s.b != m.b || s.c != m.c || s.d != m.d;
    if (turned) {
        s.grew = std::fabs(m.determinant()) > std::fabs(s.a * s.d - s.b * s.c);
        s.before = s.changed;
        s.changed = frame_;
    }
    s.moving = s.before > 0 && frame_ - s.before < kMotionFrames;
    s.shifted = !turned && (s.tx != m.tx || s.ty != m.ty);
    s.a = m.a, s.b = m.b, s.c = m.c, s.d = m.d, s.tx = m.tx, s.ty = m.ty;
    s.seen = frame_;
    return s.moving;
}

bool MotionTable::movingNow(const Graphics& g, const std::weak_ptr<void>& owner) const {
    auto it = slots_.find(&g);
    return it != slots_.end() && it->second.seen == frame_ && it->second.moving && sameOwner(it->second.owner, owner);
}

bool MotionTable::growing(const Graphics& g) const {
    auto it = slots_.find(&g);
    return it != slots_.end() && it->second.grew;
}

bool MotionTable::settling(const Graphics& g) const {
    auto it = slots_.find(&g);
    return it != slots_.end() && it->second.changed > 0 && frame_ - it->second.changed < kSettleFrames;
}

bool MotionTable::shifting(const Graphics& g) const {
    auto it = slots_.find(&g);
    return it != slots_.end() && it->second.seen == frame_ && it->second.shifted;
}

void MotionTable::sweep() {
    for (auto it = slots_.begin(); it != slots_.end();) it = it->second.owner.expired() ? slots_.erase(it) : ++it;
    sweepAt_ = std::max<size_t>(1024, slots_.size() * 2);
}

}  // namespace rt
