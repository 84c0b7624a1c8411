/*
 * Draws a frame by way of a kept bitmap holding everything painted up to the last marked object,
 * so that a pure slide costs one pixel move and a few rectangles. collect gathers changed boxes in
 * pending_; draw has findLayer list the marked objects with their device transforms, compares them
 * with placed_ from the last drawing, and either slides the bitmap or repaints it whole. stale_
 * ties the two together: while it is set no boxes are gathered, because the next drawing covers
 * the whole layer. Each update's changes must be collected before draw, or the moved pixels would
 * keep old content.
 */
#include "rt/render/ScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"

namespace rt {
namespace {

// Bounds the walks through the tree: marked content deeper than this counts as not shown, and a
// deeper branch as not plain.
constexpr int kMaxDepth = 400;
// Changes kept between two drawings through the layer at most; beyond, the
// layer is drawn whole.
constexpr size_t kMaxPending = 8192;
// Pixels around a changed box: antialiasing and the grid of cached pictures.
constexpr int kPad = 2;
constexpr size_t kMaxRects = 8;

// Zero alpha is not enough under BlendMode::Alpha: such an object still counts as one that affects
// the picture.
bool drawsNothing(const DisplayObject& o) {
    return !o.visible() || (o.alpha() <= 0 && o.blendMode() != BlendMode::Alpha);
}

// Draws nothing of its own and passes its children through as they are.
bool plain(const DisplayObject& o) {
    return o.alpha() == 1 && o.blendMode() == BlendMode::Normal && !o.mask() && !o.scrollRect() &&
           !o.cacheAsBitmap() && o.ownContentBounds().isEmpty();
}

// Marked content shown on the stage: its ancestors and itself let it show.
bool shownOn(const DisplayObject& o, const Stage& stage) {
    const DisplayObject* top = &o;
    int depth = 0;
    // One hidden ancestor is enough to fail. A detached object, or a chain cut off by the depth
    // limit, ends at a top other than the stage and fails in the last comparison.
    for (const DisplayObject* p = &o; p && ++depth <= kMaxDepth; p = p->parent()) {
        if (drawsNothing(*p)) return false;
        top = p;
    }
    return top == &stage;
}

// Child indices from the stage down to o (o shown on the stage).
std::vector<int> paintPath(const DisplayObject& o) {
    // Compared as vectors, these paths sort in paint order: {0, 2} comes before {1}, and a parent
    // {1} before its child {1, 0}.
    std::vector<int> path;
    for (const DisplayObject* p = &o; p->parent(); p = p->parent())
        path.insert(path.begin(), p->parent()->getChildIndex(const_cast<DisplayObject*>(p)));
    return path;
}

PixelRect toPixels(const Rect& r, int w, int h) {
    if (r.isEmpty()) return {};
    if (!std::isfinite(r.x + r.y + r.width + r.height)) return {0, 0, w, h};
    // The clamp keeps the conversion to int defined for huge boxes. For x from 10.4 to 15.6 the
    // result spans 8 to 18: floor 10 less the pad, ceiling 16 plus the pad.
    constexpr double lim = double(1 << 24);
    auto clampInt = [&](double v) { return int(std::clamp(v, -lim, lim)); };
    PixelRect p{clampInt(std::floor(r.x)) - kPad, clampInt(std::floor(r.y)) - kPad,
                clampInt(std::ceil(r.right())) + kPad, clampInt(std::ceil(r.bottom())) + kPad};
    return p.meet({0, 0, w, h});
}

// Few rectangles holding every one given: those that overlap or lie close
// join, then the pair that grows least while there are too many.
std::vector<PixelRect> merged(std::vector<PixelRect> in) {
    std::erase_if(in, [](const PixelRect& r) { return r.empty(); });
    // The pairwise search below grows quickly with the count, so a long list becomes one bounding
    // box.
    if (in.size() > 64) {
        PixelRect all;
        for (const auto& r : in) all = all.united(r);
        return {all};
    }
    constexpr long long kSlack = 64 * 64;
    // Starts over after each join, since the grown rectangle may now reach others. Two 100x100
    // boxes side by side with a gap of 20 join (22000 <= 20000 + 4096); with a gap of 50 they stay
    // apart (25000 > 24096).
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < in.size() && !joined; ++i)
            for (size_t j = i + 1; j < in.size() && !joined; ++j)
                if (in[i].united(in[j]).area() <= in[i].area() + in[j].area() + kSlack) {
                    in[i] = in[i].united(in[j]);
                    in.erase(in.begin() + long(j));
                    joined = true;
                }
    }
    // Each round replaces two rectangles by their union, so coverage is never lost and the loop
    // ends at kMaxRects.
    while (in.size() > kMaxRects) {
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

// Walks a branch painted before the marked content: true when it shows
// nothing but marked content (noted in placed, in paint order).
template <class F>
bool onlyMarked(const DisplayObject& o, int depth, const F& place) {
    // A hidden branch passes whatever it holds. A marked object is placed as a unit and its
    // children are not visited. On false, some objects may already have been placed, so the caller
    // must discard the list.
    if (drawsNothing(o)) return true;
    if (depth > kMaxDepth) return false;
    if (scrolling::isMarked(o)) {
        place(o);
        return true;
    }
    if (!plain(o)) return false;
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (const auto& ch : c->children())
            if (!onlyMarked(*ch, depth + 1, place)) return false;
    return true;
}

}  // namespace

void slidePixels(BitmapData& data, int dx, int dy) {
    const int w = data.width(), h = data.height();
    // A slide of the bitmap's full size leaves no pixel to keep; returning here also keeps n from
    // wrapping below zero.
    if (std::abs(dx) >= w || std::abs(dy) >= h || (dx == 0 && dy == 0)) return;
    uint32_t* px = data.pixels();
    const size_t n = size_t(w - std::abs(dx));
    // With w = 10 and dx = 3, columns 0 to 6 land on 3 to 9; with dx = -3, columns 3 to 9 land on
    // 0 to 6.
    const int from = std::max(0, -dx), to = std::max(0, dx);
    auto moveRow = [&](int src, int dst) {
        // For dy == 0 source and target share a row and overlap, which memmove allows and memcpy
        // does not.
        std::memmove(px + size_t(dst) * w + to, px + size_t(src) * w + from, n * sizeof(uint32_t));
    };
    // Moving down starts at the bottom row, moving up at the top, so that each row is read before
    // it is overwritten.
    if (dy > 0)
        for (int y = h - 1; y >= dy; --y) moveRow(y - dy, y);
    else
        for (int y = 0; y < h + dy; ++y) moveRow(y - dy, y);
}

ScrollLayer::ScrollLayer(Renderer& renderer) : renderer_(renderer) {}
ScrollLayer::~ScrollLayer() = default;

void ScrollLayer::collect() {
    scrolling::Changes c = scrolling::take();
    // Past the limit the boxes are dropped and stale_ stands in for them: a whole repaint covers
    // whatever they named.
    if (c.everything || pending_.size() + c.boxes.size() > kMaxPending) {
        stale_ = true;
        pending_.clear();
        return;
    }
    if (stale_) return;
    pending_.insert(pending_.end(), c.boxes.begin(), c.boxes.end());
}

void ScrollLayer::idle() {
    // Counts only while a layer is held, and a successful draw sets the count back to 0, so the
    // pixels go on the 73rd such update in a row.
    if (layer_ && ++idle_ > kIdleUpdates) {
        layer_.reset();
        placed_.clear();
        pending_.clear();
        stale_ = true;
    }
}

bool ScrollLayer::findLayer(const Stage& stage, const DisplayObject*& last, std::vector<Placed>& placed) const {
    if (damage::anyMaskUsers()) return false;
    // The marked content painted last, and everything painted before it.
    last = nullptr;
    std::vector<int> lastPath;
    for (const DisplayObject* o : scrolling::marked()) {
        if (!shownOn(*o, stage)) continue;
        std::vector<int> path = paintPath(*o);
        // If the shorter path is a prefix of the other, one object contains the other, as {0, 1}
        // contains {0, 1, 3}.
        const size_t common = std::min(path.size(), lastPath.size());
        // One inside the other: the picture would hold the outer one's slide.
        if (last && std::equal(path.begin(), path.begin() + long(common), lastPath.begin())) return false;
        if (!last || path > lastPath) {
            last = o;
            lastPath = std::move(path);
        }
    }
    if (!last) return false;
    std::vector<const DisplayObject*> way;
    for (const DisplayObject* p = last; p; p = p->parent()) way.insert(way.begin(), p);
    placed.clear();
    // Gathers the transforms from level 1 down; the stage's own matrix is left out.
    Matrix frame;
    auto place = [&](const DisplayObject& o, const Matrix& parent) {
        Placed p;
        p.object = &o;
        p.device = o.matrix().then(parent);
        // Halves round up on both sides of zero (10.5 to 11, -0.5 to 0), so objects that move
        // together by whole pixels keep equal shifts, and draw can compare them exactly.
        p.device.tx = std::floor(p.device.tx + 0.5);
        p.device.ty = std::floor(p.device.ty + 0.5);
        p.alpha = o.alpha();
        p.blend = int(o.blendMode());
        p.mask = o.mask().get();
        p.cached = o.cacheAsBitmap();
        p.clipped = bool(o.scrollRect());
        if (p.clipped) p.clip = *o.scrollRect();
        placed.push_back(p);
    };
    // Checks each container on the way to last, and the siblings painted before the next step.
    // Later siblings are painted over the content and so do not belong to the layer.
    for (size_t level = 0; level + 1 < way.size(); ++level) {
        const DisplayObject& at = *way[level];
        if (level > 0) frame = at.matrix().then(frame);
        if (!plain(at)) return false;
        auto* c = dynamic_cast<const Container*>(&at);
        if (!c) return false;
        for (const auto& ch : c->children()) {
            if (ch.get() == way[level + 1]) break;
            if (!onlyMarked(*ch, int(level) + 1, [&](const DisplayObject& o) {
                    // Below a plain branch: its own transform chain.
                    Matrix m = frame;
                    // Parents are collected from the nearest outwards, then applied in reverse so
                    // that the outermost comes first. For a direct child of at the list is empty
                    // and m stays frame.
                    std::vector<const DisplayObject*> up;
                    for (const DisplayObject* p = o.parent(); p && p != &at; p = p->parent()) up.push_back(p);
                    for (auto it = up.rbegin(); it != up.rend(); ++it) m = (*it)->matrix().then(m);
                    place(o, m);
                }))
                return false;
        }
    }
    place(*last, frame);
    return true;
}

std::vector<PixelRect> ScrollLayer::changedRects(const std::vector<Placed>& placed, int w, int h) const {
    std::vector<PixelRect> out;
    // Boxes are in the scroller's own coordinates and go through its new transform, because the
    // kept pixels are already moved when these rectangles are drawn.
    for (const auto& box : pending_)
        for (const auto& p : placed)
            if (p.object == box.scroller) out.push_back(toPixels(p.device.transformRect(box.local), w, h));
    return out;
}

bool ScrollLayer::draw(const Stage& stage, BitmapData& screen) {
    const DisplayObject* last = nullptr;
    std::vector<Placed> placed;
    if (!findLayer(stage, last, placed)) {
        layer_.reset();
        placed_.clear();
        pending_.clear();
        stale_ = true;
        return false;
    }
    const int w = screen.width(), h = screen.height();
    if (!layer_ || layer_->width() != w || layer_->height() != h) {
        layer_ = std::make_unique<BitmapData>(w, h);
        stale_ = true;
    }
    // Slid alike, with nothing else about them changed.
    bool slides = !stale_ && placed.size() == placed_.size();
    int dx = 0, dy = 0;
    for (size_t i = 0; slides && i < placed.size(); ++i) {
        const Placed &now = placed[i], &was = placed_[i];
        const Matrix &a = now.device, &b = was.device;
        slides = now.object == was.object && a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d &&
                 now.alpha == was.alpha && now.blend == was.blend && now.mask == was.mask &&
                 now.cached == was.cached && now.clipped == was.clipped &&
                 (!now.clipped || (now.clip.x == was.clip.x && now.clip.y == was.clip.y &&
                                   now.clip.width == was.clip.width && now.clip.height == was.clip.height));
        const double mx = a.tx - b.tx, my = a.ty - b.ty;
        // The first object sets the shift and the rest must match it exactly. The range test
        // precedes the conversion to int; a shift as large as the screen would leave nothing to
        // reuse.
        if (i == 0) {
            slides = slides && std::fabs(mx) < w && std::fabs(my) < h;
            if (slides) {
                dx = int(mx);
                dy = int(my);
            }
        } else {
            slides = slides && mx == dx && my == dy;
        }
    }
    std::vector<PixelRect> rects;
    if (slides) {
        rects = changedRects(placed, w, h);
        // The band uncovered lies on the side the content moved away from: with w = 800 and dx =
        // -4 it is columns 796 to 799. A diagonal move adds two bands.
        if (dx > 0) rects.push_back({0, 0, dx, h});
        if (dx < 0) rects.push_back({w + dx, 0, w, h});
        if (dy > 0) rects.push_back({0, 0, w, dy});
        if (dy < 0) rects.push_back({0, h + dy, w, h});
        rects = merged(std::move(rects));
        // At 800x600 the limit is 240000 pixels; overlapping rectangles are counted twice.
        long long area = 0;
        for (const auto& r : rects) area += r.area();
        // Mostly new pixels: one pass over the whole layer costs less.
        if (2 * area > (long long)w * h) slides = false;
    }
    // The move comes before the painting, since the rectangles name pixels at their new places.
    // Content that stood still also takes this branch, perhaps with no rectangles, and is not
    // counted as slid.
    if (slides) {
        slidePixels(*layer_, dx, dy);
        if (dx || dy) ++counts_.slid;
    } else {
        rects = {{0, 0, w, h}};
    }
    for (const auto& r : rects) counts_.drawnPixels += uint64_t(r.area());
    ++counts_.frames;
    const BitmapData& layer = *layer_;
    // The copy is passed as a callback so that it can run after the layer is painted and before
    // the rest of the stage goes over the screen.
    renderer_.renderScreenThrough(stage, *last, *layer_, rects, [&] {
        std::memcpy(screen.pixels(), layer.pixels(), size_t(w) * h * sizeof(uint32_t));
    }, screen);
    // From here placed_ describes the layer's pixels again, so the boxes they now include can go.
    placed_ = std::move(placed);
    pending_.clear();
    stale_ = false;
    idle_ = 0;
    return true;
}

}  // namespace rt
