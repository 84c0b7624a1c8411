/*
 * Stores a display object's transform, look, scroll window and mask, and derives matrices and
 * bounds from them. Setters that alter the picture share one order: drop an equal value, tell the
 * damage collector, then store. The collector measures the old box from the live object during
 * that call and the new box at its next take, so storing first would leave stale pixels behind.
 * Code and timeline write the same fields, with two flags deciding whether the timeline still may.
 * Coordinate queries build on matrix(), chained up the parents by concatenatedMatrix().
 */
#include "rt/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rt/core/Trace.h"
#include "rt/display/Container.h"
#include "rt/display/Damage.h"
#include "rt/display/Stage.h"

namespace rt {
namespace {
constexpr double kDeg = std::numbers::pi / 180.0;

// Folds any finite angle into (-180, 180]. fmod keeps the sign, leaving a value between -360 and
// 360, so one correction is enough: 270 becomes -90, and -540 becomes -180 and then 180.
double normaliseDegrees(double d) {
    d = std::fmod(d, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
}  // namespace

uint64_t DisplayObject::changeCount() {
    return damage::count();
}
namespace {
uint64_t structureChanges = 0;
}
uint64_t DisplayObject::structureCount() {
    return structureChanges;
}
void DisplayObject::structureChanged() {
    ++structureChanges;
}
namespace {
// Never destroyed: objects may go during static destruction.
std::vector<const DisplayObject*>& users() {
    static auto* list = new std::vector<const DisplayObject*>();
    return *list;
}
}  // namespace
const std::vector<const DisplayObject*>& DisplayObject::helperUsers() {
    return users();
}
// Adds or removes this object at most once, so repeated calls are harmless. The structure count
// moves even when membership stays the same, because one mask may have replaced another.
void DisplayObject::helpersChanged(bool holdsAny) {
    std::vector<const DisplayObject*>& list = users();
    auto it = std::find(list.begin(), list.end(), this);
    if (holdsAny && it == list.end()) list.push_back(this);
    if (!holdsAny && it != list.end()) list.erase(it);
    structureChanged();
}
void DisplayObject::markChanged() {
    damage::everything();
}
// Judges by the values before the write. Setters that can themselves make a hidden object show
// (alpha, visible, blend mode) must therefore call damage::willChange directly.
void DisplayObject::aboutToChange() const {
    // Nothing of a hidden object shows, whatever it changes.
    if (visible_ && (alpha_ > 0 || blendMode_ == BlendMode::Alpha)) damage::willChange(*this);
}

DisplayObject::DisplayObject() = default;
// Gives back the mask count taken in setMask and removes the raw pointer from the helper list,
// which would otherwise dangle.
DisplayObject::~DisplayObject() {
    if (mask_) damage::maskUsers(-1);
    helpersChanged(false);
}

bool DisplayObject::checkFinite(double v, const char* what) const {
    if (std::isfinite(v)) return true;
    trace("[" + className() + "] ignored non-finite " + what);
    return false;
}

void DisplayObject::setX(double v) {
    if (!checkFinite(v, "x")) return;
    // Set before the equality test: writing even the current value takes the transform away from
    // the timeline.
    codeTransform_ = true;
    if (x_ == v) return;
    aboutToChange();
    x_ = v;
}
void DisplayObject::setY(double v) {
    if (!checkFinite(v, "y")) return;
    codeTransform_ = true;
    if (y_ == v) return;
    aboutToChange();
    y_ = v;
}
void DisplayObject::setScaleX(double v) {
    if (!checkFinite(v, "scaleX")) return;
    codeTransform_ = true;
    if (scaleX_ == v) return;
    aboutToChange();
    scaleX_ = v;
}
void DisplayObject::setScaleY(double v) {
    if (!checkFinite(v, "scaleY")) return;
    codeTransform_ = true;
    if (scaleY_ == v) return;
    aboutToChange();
    scaleY_ = v;
}
// Reads the x axis angle only; a skewed y axis does not affect the result.
double DisplayObject::rotation() const {
    return normaliseDegrees(skewY_ / kDeg);
}
void DisplayObject::setRotation(double degrees) {
    if (!checkFinite(degrees, "rotation")) return;
    codeTransform_ = true;
    double r = normaliseDegrees(degrees) * kDeg;
    // Keep any skew between the axes while turning both.
    double skew = skewX_ - skewY_;
    // Example: with skewY_ 0.2 and skewX_ 0.5, turning to 90 degrees gives skewY_ pi/2 and skewX_
    // pi/2 + 0.3.
    if (skewY_ == r && skewX_ == r + skew) return;
    aboutToChange();
    skewY_ = r;
    skewX_ = r + skew;
}
void DisplayObject::setAlpha(double v) {
    if (!checkFinite(v, "alpha")) return;
    codeAlpha_ = true;
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (alpha_ == v) return;
    // Going from alpha 0 to 1, aboutToChange() would see a hidden object and report nothing, and
    // the object would not be drawn.
    damage::willChange(*this);
    alpha_ = v;
}
void DisplayObject::setCacheAsBitmap(bool on) {
    if (cacheAsBitmap_ == on) return;
    aboutToChange();
    cacheAsBitmap_ = on;
}
void DisplayObject::setVisible(bool v) {
    if (visible_ == v) return;
    damage::willChange(*this);
    visible_ = v;
}

Matrix DisplayObject::matrix() const {
    // The x axis (a, b) is turned by skewY_ and the y axis (c, d) by skewX_; with equal angles
    // this is plain scaling and rotation.
    return {scaleX_ * std::cos(skewY_),
            scaleX_ * std::sin(skewY_),
            -scaleY_ * std::sin(skewX_),
            scaleY_ * std::cos(skewX_),
            x_,
            y_};
}

// Splits the matrix into the stored angles and scales, so that matrix() rebuilds it up to
// rounding. Callers check that the entries are finite, and only setMatrix() claims the transform
// for code.
void DisplayObject::setMatrixRaw(const Matrix& m) {
    double skewY = std::atan2(m.b, m.a);
    double skewX = std::atan2(-m.c, m.d);
    double scaleX = std::hypot(m.a, m.b);
    double scaleY = std::hypot(m.c, m.d);
    // A mirror shows as a negative y scale with the x axis kept.
    if (m.determinant() < 0) {
        // Example: a = -1, d = 1 comes out as scaleX 1, scaleY -1 and both angles pi, which draws
        // the same as scaleX -1 but reads back differently.
        scaleY = -scaleY;
        skewX = std::atan2(m.c, -m.d);
    }
    // Plain mirrors read back as the same angle on both axes.
    if (std::fabs(std::remainder(skewX - skewY, 2 * std::numbers::pi)) < 1e-12) skewX = skewY;
    if (x_ == m.tx && y_ == m.ty && skewX_ == skewX && skewY_ == skewY && scaleX_ == scaleX && scaleY_ == scaleY)
        return;
    aboutToChange();
    x_ = m.tx;
    y_ = m.ty;
    skewX_ = skewX;
    skewY_ = skewY;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void DisplayObject::setMatrix(const Matrix& m) {
    // One sum tests all six entries: an infinity or NaN in any of them leaves the sum non-finite.
    if (!checkFinite(m.a + m.b + m.c + m.d + m.tx + m.ty, "matrix")) return;
    codeTransform_ = true;
    setMatrixRaw(m);
}

void DisplayObject::timelineSetMatrix(const Matrix& m) {
    if (codeTransform_ || !std::isfinite(m.a + m.b + m.c + m.d + m.tx + m.ty)) return;
    setMatrixRaw(m);
}

// Stores the scales as given instead of deriving them from a matrix, so a scaleX of -1 stays -1.
// Both axes get the same angle, which clears any skew.
void DisplayObject::timelineSetTransform(double x, double y, double scaleX, double scaleY, double rotation) {
    if (codeTransform_ || !std::isfinite(x + y + scaleX + scaleY + rotation)) return;
    double skew = normaliseDegrees(rotation) * kDeg;
    if (x_ == x && y_ == y && scaleX_ == scaleX && scaleY_ == scaleY && skewX_ == skew && skewY_ == skew) return;
    aboutToChange();
    x_ = x;
    y_ = y;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    skewX_ = skewY_ = skew;
}

void DisplayObject::timelineSetAlpha(double a) {
    if (codeAlpha_ || !std::isfinite(a)) return;
    a = a < 0 ? 0 : (a > 1 ? 1 : a);
    if (alpha_ == a) return;
    damage::willChange(*this);
    alpha_ = a;
}

double DisplayObject::width() const {
    // Without a parent there is no space to ask getBounds() for, so the object's own matrix is
    // applied to its local box directly.
    Rect r = parent_ ? getBounds(parent_) : matrix().transformRect(localBounds());
    return r.width;
}
double DisplayObject::height() const {
    Rect r = parent_ ? getBounds(parent_) : matrix().transformRect(localBounds());
    return r.height;
}

void DisplayObject::setWidth(double v) {
    if (!checkFinite(v, "width")) return;
    Rect b = localBounds();
    if (b.width <= 0) return;
    // Example: content 50 wide with scaleX_ -2, set to 200, gives scaleX -4. A scale of 0 counts
    // as positive, so a collapsed object can be widened again.
    setScaleX((scaleX_ < 0 ? -1 : 1) * v / b.width);
}
void DisplayObject::setHeight(double v) {
    if (!checkFinite(v, "height")) return;
    Rect b = localBounds();
    if (b.height <= 0) return;
    setScaleY((scaleY_ < 0 ? -1 : 1) * v / b.height);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = root();
    // The cast gives null when the top of the branch is not a stage, which is how a detached
    // object is recognised.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<DisplayObject*>(o);
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m;
    for (const DisplayObject* o = this; o; o = o->parent_) {
        // The scroll offset acts inside the object's own transform, so it comes first. With scroll
        // x 10 and the object at x 100, content at 15 lands at 105.
        if (o->scrollRect_) m = m.then(Matrix::translation(-o->scrollRect_->x, -o->scrollRect_->y));
        // The top object's own matrix is left out: global space is the space its content lives in.
        if (o->parent_) m = m.then(o->matrix());
    }
    return m;
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().apply(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
    Matrix m = concatenatedMatrix();
    if (!m.invertible()) {
        trace("[" + className() + "] globalToLocal through a non-invertible transform");
        return {0, 0};
    }
    return m.inverted().apply(p);
}

// Grows out by the box of this branch. frameToTarget already includes this object's matrix but not
// its scroll offset. Hidden children count too, as visibility is not tested here.
void DisplayObject::accumulateBounds(const Matrix& frameToTarget, Rect& out) const {
    if (auto fixed = boundsOverride()) {
        // A fixed box is given in the parent's space: undo our own transform.
        Matrix own = matrix();
        if (own.invertible()) out = out.united(own.inverted().then(frameToTarget).transformRect(*fixed));
        return;
    }
    if (scrollRect_) {
        // The window sits at the frame's origin whatever part of the content it shows, and nothing
        // outside it counts, so children are not visited.
        out = out.united(frameToTarget.transformRect({0, 0, scrollRect_->width, scrollRect_->height}));
        return;
    }
    Rect own = ownContentBounds();
    if (!own.isEmpty()) out = out.united(frameToTarget.transformRect(own));
    if (auto* c = dynamic_cast<const Container*>(this))
        for (auto& child : c->children()) child->accumulateBounds(child->matrix().then(frameToTarget), out);
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget;  // from this object's frame (pre-scroll) space
    if (!targetSpace) targetSpace = this;
    if (targetSpace == this) {
        // Moves the window back to content coordinates: a scroll rectangle of 10, 20, 100, 50
        // yields exactly that box.
        if (scrollRect_) toTarget = Matrix::translation(scrollRect_->x, scrollRect_->y);
    } else {
        // A parentless object uses the identity here to agree with concatenatedMatrix(), which
        // skips the top's matrix.
        Matrix frameToGlobal = parent_ ? matrix().then(parent_->concatenatedMatrix()) : Matrix();
        Matrix targetGlobal = targetSpace->concatenatedMatrix();
        if (!targetGlobal.invertible()) {
            trace("[" + className() + "] getBounds into a non-invertible space");
            return {};
        }
        toTarget = frameToGlobal.then(targetGlobal.inverted());
    }
    Rect out;
    accumulateBounds(toTarget, out);
    // With nothing to measure, the result is a zero-sized box at this object's origin in the
    // target space, so its position is still meaningful.
    if (out.isEmpty() && out.width == 0 && out.height == 0) {
        Point o = toTarget.apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return out;
}

void DisplayObject::setScrollRect(std::optional<Rect> r) {
    if (r && !std::isfinite(r->x + r->y + r->width + r->height)) {
        trace("[" + className() + "] ignored non-finite scrollRect");
        return;
    }
    if (scrollRect_ == r) return;
    aboutToChange();
    scrollRect_ = r;
}

void DisplayObject::setMask(DisplayObjectPtr mask) {
    if (mask_ == mask) return;
    aboutToChange();
    // Must run while mask_ still holds the old value: the change is 1 when a mask is gained, -1
    // when lost and 0 when swapped.
    damage::maskUsers((mask ? 1 : 0) - (mask_ ? 1 : 0));
    mask_ = std::move(mask);
    auto* c = dynamic_cast<const Container*>(this);
    // A container stays listed after losing its mask if it still has a hit area.
    helpersChanged(mask_ || (c && c->hitArea()));
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (blendMode_ == mode) return;
    // At alpha 0 only the Alpha mode counts as showing, so this write can reveal the object and
    // must be reported unconditionally.
    damage::willChange(*this);
    blendMode_ = mode;
}

}  // namespace rt
