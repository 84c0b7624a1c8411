#include "rt/display/Damage.h"

#include <algorithm>
#include <cmath>

#include "rt/core/Object.h"
#include "rt/display/Container.h"
#include "rt/display/Scrolling.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"

namespace rt {

PixelRect PixelRect::united(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::meet(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelRect{} : r;
}

// Lets the collector mark objects it has seen since the last take.
struct DamageMark {
    static uint64_t& of(const DisplayObject& o) { return const_cast<DisplayObject&>(o).damageMark_; }
};

namespace damage {
namespace {

// Beyond this many changed objects between two drawings the whole screen is
// drawn anyway; the lists stop growing (nothing may ever take them).
constexpr size_t kMaxChanged = 4096;
// Pixels around a box: antialiasing, whole-pixel snapping and the quarter
// pixel grid of cached pictures reach this far beyond the exact box.
constexpr int kPad = 2;
// Rectangles drawn one by one at most; more are merged.
constexpr size_t kMaxRects = 6;
constexpr int kMaxDepth = 400;

// A branch whose changes are counted for a picture of it.
struct Watched {
    const DisplayObject* root = nullptr;
    Weak<DisplayObject> alive;
    Rect area;
    int users = 0;
    uint64_t count = 1;
    // Changed objects whose box did not meet the area before the change:
    // looked at again when the count is asked for.
    std::vector<Weak<DisplayObject>> pending;
};
constexpr size_t kMaxPending = 256;

struct State {
    std::vector<Watched> watched;
    uint64_t count = 1;
    uint64_t generation = 1;
    bool whole = true;  // the first drawing of a screen is whole
    const Stage* stage = nullptr;
    std::vector<PixelRect> boxes;
    std::vector<Weak<DisplayObject>> changed;
    int masks = 0;
};

State& state() {
    static State s;
    return s;
}

// Whether the object's own settings let anything of it show.
bool showsItself(const DisplayObject& o) {
    return o.visible() && (o.alpha() > 0 || o.blendMode() == BlendMode::Alpha);
}

// The stage under which o would show (its ancestors all shown), or null.
const Stage* shownStage(const DisplayObject& o) {
    const DisplayObject* top = &o;
    for (const DisplayObject* a = o.parent(); a; a = a->parent()) {
        if (!showsItself(*a)) return nullptr;
        top = a;
    }
    return dynamic_cast<const Stage*>(top);
}

void accumulate(const DisplayObject& o, const Matrix& frame, const Rect& screen, Rect& out, int depth) {
    if (depth > kMaxDepth) {
        out = screen;
        return;
    }
    if (const auto& sr = o.scrollRect()) {
        out = out.united(frame.transformRect({0, 0, sr->width, sr->height}));
        return;
    }
    Rect own = o.ownContentBounds();
    // Glyphs may reach past a text box: keep a line's height around it.
    if (auto* t = dynamic_cast<const TextField*>(&o))
        own = {own.x - t->size(), own.y - t->size(), own.width + 2 * t->size(), own.height + 2 * t->size()};
    if (!own.isEmpty()) out = out.united(frame.transformRect(own));
    auto* c = dynamic_cast<const Container*>(&o);
    if (!c) return;
    for (const auto& ch : c->children()) {
        if (!ch->visible()) continue;
        accumulate(*ch, ch->matrix().then(frame), screen, out, depth + 1);
        // Nothing to gain once the box holds the screen.
        if (out.x <= screen.x && out.y <= screen.y && out.right() >= screen.right() && out.bottom() >= screen.bottom())
            return;
    }
}

PixelRect toPixels(const Rect& r, const Stage& stage) {
    const PixelRect screen{0, 0, stage.stageWidth(), stage.stageHeight()};
    if (r.isEmpty() && !(r.width > 0 || r.height > 0)) return {};
    if (!std::isfinite(r.x + r.y + r.width + r.height)) return screen;
    constexpr double lim = double(1 << 24);
    auto clampInt = [&](double v) { return int(std::clamp(v, -lim, lim)); };
    PixelRect p{clampInt(std::floor(r.x)) - kPad, clampInt(std::floor(r.y)) - kPad,
                clampInt(std::ceil(r.right())) + kPad, clampInt(std::ceil(r.bottom())) + kPad};
    return p.meet(screen);
}

PixelRect boxOn(const DisplayObject& o, const Stage& stage) {
    Matrix frame = o.parent() ? o.matrix().then(o.parent()->concatenatedMatrix()) : Matrix();
    const Rect screen{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
    Rect out;
    accumulate(o, frame, screen, out, 0);
    return toPixels(out, stage);
}

void wholeScreen(State& s) {
    ++s.count;
    s.whole = true;
    s.boxes.clear();
    s.changed.clear();
}

void startAnew(State& s, const Stage* stage) {
    s.whole = false;
    s.stage = stage;
    s.boxes.clear();
    s.changed.clear();
    ++s.generation;
}

// The box of o in root's coordinates meets the area (o under root).
bool meetsArea(const DisplayObject& o, const DisplayObject& root, const Rect& area) {
    Matrix frame = o.matrix();
    int depth = 0;
    for (const DisplayObject* p = o.parent(); p && p != &root; p = p->parent()) {
        if (++depth > kMaxDepth) return true;
        frame = frame.then(p->matrix());
    }
    Rect out;
    accumulate(o, frame, area, out, 0);
    if (!std::isfinite(out.x + out.y + out.width + out.height)) return true;
    return !out.isEmpty() && out.intersects(area);
}

bool under(const DisplayObject& o, const DisplayObject& root) {
    int depth = 0;
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) {
        if (p == &root) return true;
        if (++depth > kMaxDepth) return false;
    }
    return false;
}

void noteWatched(State& s, const DisplayObject& o) {
    int depth = 0;
    for (const DisplayObject* p = o.parent(); p && ++depth <= kMaxDepth; p = p->parent())
        for (Watched& w : s.watched) {
            if (w.root != p || !w.alive.get()) continue;
            if (meetsArea(o, *p, w.area)) {
                ++w.count;
            } else if (!w.pending.empty() && w.pending.back().get() == &o) {
                // Already waiting to be looked at.
            } else if (w.pending.size() >= kMaxPending) {
                ++w.count;
                w.pending.clear();
            } else {
                w.pending.emplace_back(const_cast<DisplayObject*>(&o));
            }
        }
}

}  // namespace

void watch(const DisplayObject& root, const Rect& area) {
    State& s = state();
    std::erase_if(s.watched, [](const Watched& w) { return !w.alive.get(); });
    for (Watched& w : s.watched)
        if (w.root == &root) {
            ++w.users;
            w.area = w.area.united(area);
            return;
        }
    Watched w;
    w.root = &root;
    w.alive = const_cast<DisplayObject*>(&root);
    w.area = area;
    w.users = 1;
    s.watched.push_back(std::move(w));
}

void unwatch(const DisplayObject* root) {
    State& s = state();
    for (Watched& w : s.watched)
        if (w.root == root) --w.users;
    std::erase_if(s.watched, [](const Watched& w) { return w.users <= 0 || !w.alive.get(); });
}

void ownGraphicsWillChange(const DisplayObject& o) {
    for (Watched& w : state().watched)
        if (w.root == &o) ++w.count;
}

uint64_t changesUnder(const DisplayObject& root) {
    for (Watched& w : state().watched) {
        if (w.root != &root || !w.alive.get()) continue;
        for (const auto& weak : w.pending) {
            DisplayObject* o = weak.get();
            if (o && under(*o, root) && meetsArea(*o, root, w.area)) {
                ++w.count;
                break;
            }
        }
        w.pending.clear();
        return w.count;
    }
    return 0;
}

void willChange(const DisplayObject& o) {
    State& s = state();
    if (!s.watched.empty()) noteWatched(s, o);
    const Stage* stage = shownStage(o);
    if (!stage) {
        // What a mask draws shows through the masked object, wherever the mask is.
        if (s.masks > 0) everything();
        return;
    }
    scrolling::noteChange(o);
    ++s.count;
    if (s.whole) return;
    uint64_t& mark = DamageMark::of(o);
    if (mark == s.generation) return;
    mark = s.generation;
    if (stage != s.stage || s.changed.size() >= kMaxChanged) {
        wholeScreen(s);
        return;
    }
    if (showsItself(o)) {
        PixelRect box = boxOn(o, *stage);
        // Most of the screen (a scroll): it is drawn whole, so later changes
        // need no boxes.
        if (2 * box.area() > (long long)stage->stageWidth() * stage->stageHeight()) {
            wholeScreen(s);
            return;
        }
        s.boxes.push_back(box);
    }
    s.changed.emplace_back(const_cast<DisplayObject*>(&o));
}

void everything() {
    wholeScreen(state());
    scrolling::noteEverything();
}

uint64_t count() {
    return state().count;
}

void maskUsers(int delta) {
    state().masks += delta;
}

bool anyMaskUsers() {
    return state().masks > 0;
}

Region take(const Stage& stage) {
    State& s = state();
    Region r;
    if (s.whole || s.stage != &stage) {
        r.whole = true;
    } else {
        std::vector<PixelRect> boxes = std::move(s.boxes);
        for (const auto& w : s.changed) {
            DisplayObject* o = w.get();
            if (o && showsItself(*o) && shownStage(*o) == &stage) boxes.push_back(boxOn(*o, stage));
        }
        r.rects = mergeBoxes(std::move(boxes), kMaxRects);
        long long area = 0;
        for (const auto& b : r.rects) area += b.area();
        // Mostly the screen: one pass over it costs less than several pieces.
        if (2 * area > (long long)stage.stageWidth() * stage.stageHeight()) {
            r.whole = true;
            r.rects.clear();
        }
    }
    startAnew(s, &stage);
    return r;
}

std::vector<PixelRect> mergeBoxes(std::vector<PixelRect> in, size_t maxRects) {
    std::erase_if(in, [](const PixelRect& r) { return r.empty(); });
    if (in.size() > 64) {
        PixelRect all;
        for (const auto& r : in) all = all.united(r);
        return {all};
    }
    // Joining costs no more than a small strip of extra pixels: join.
    constexpr long long kSlack = 64 * 64;
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < in.size() && !joined; ++i)
            for (size_t j = i + 1; j < in.size() && !joined; ++j) {
                PixelRect u = in[i].united(in[j]);
                if (u.area() <= in[i].area() + in[j].area() + kSlack) {
                    in[i] = u;
                    in.erase(in.begin() + long(j));
                    joined = true;
                }
            }
    }
    while (in.size() > maxRects) {
        size_t bi = 0, bj = 1;
        long long best = -1;
        for (size_t i = 0; i < in.size(); ++i)
            for (size_t j = i + 1; j < in.size(); ++j) {
                long long growth = in[i].united(in[j]).area() - in[i].area() - in[j].area();
                if (best < 0 || growth < best) {
                    best = growth;
                    bi = i;
                    bj = j;
                }
            }
        in[bi] = in[bi].united(in[bj]);
        in.erase(in.begin() + long(bj));
    }
    return in;
}

Rect boxThrough(const DisplayObject& o, const Matrix& frame) {
    constexpr double lim = double(1 << 24);
    Rect out;
    accumulate(o, frame, {-lim, -lim, 2 * lim, 2 * lim}, out, 0);
    return out;
}

PixelRect drawnBox(const DisplayObject& o) {
    const Stage* stage = shownStage(o);
    if (!stage || !showsItself(o)) return {};
    return boxOn(o, *stage);
}

}  // namespace damage
}  // namespace rt
