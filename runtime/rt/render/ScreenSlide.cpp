#include "rt/render/ScreenSlide.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"
#include "rt/video/StageVideo.h"

namespace rt {
namespace {

constexpr int kMaxDepth = 400;
// Changes between two drawings beyond which the screen is drawn whole.
constexpr size_t kMaxChanges = 4096;
// Pixels around a box: antialiasing and the grid of cached pictures.
constexpr int kPad = 2;
constexpr size_t kMaxRects = 8;

bool drawsNothing(const DisplayObject& o) {
    return !o.visible() || (o.alpha() <= 0 && o.blendMode() != BlendMode::Alpha);
}

// Draws nothing of its own and passes its children through as they are.
bool plain(const DisplayObject& o) {
    return o.alpha() == 1 && o.blendMode() == BlendMode::Normal && !o.mask() && !o.scrollRect() &&
           !o.cacheAsBitmap() && o.ownContentBounds().isEmpty();
}

// Shown on the stage: its ancestors and itself let it show.
bool shownOn(const DisplayObject& o, const Stage& stage) {
    const DisplayObject* top = &o;
    int depth = 0;
    for (const DisplayObject* p = &o; p && ++depth <= kMaxDepth; p = p->parent()) {
        if (drawsNothing(*p)) return false;
        top = p;
    }
    return top == &stage;
}

PixelRect toPixels(const Rect& r, int w, int h) {
    if (r.isEmpty()) return {};
    if (!std::isfinite(r.x + r.y + r.width + r.height)) return {0, 0, w, h};
    constexpr double lim = double(1 << 24);
    auto clampInt = [&](double v) { return int(std::clamp(v, -lim, lim)); };
    PixelRect p{clampInt(std::floor(r.x)) - kPad, clampInt(std::floor(r.y)) - kPad,
                clampInt(std::ceil(r.right())) + kPad, clampInt(std::ceil(r.bottom())) + kPad};
    return p.meet({0, 0, w, h});
}

PixelRect moved(const PixelRect& r, int dx, int dy) {
    return {r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy};
}

}  // namespace

void slidePixels(BitmapData& data, int dx, int dy) {
    const int w = data.width(), h = data.height();
    if (std::abs(dx) >= w || std::abs(dy) >= h || (dx == 0 && dy == 0)) return;
    uint32_t* px = data.pixels();
    const size_t n = size_t(w - std::abs(dx));
    const int from = std::max(0, -dx), to = std::max(0, dx);
    auto moveRow = [&](int src, int dst) {
        std::memmove(px + size_t(dst) * w + to, px + size_t(src) * w + from, n * sizeof(uint32_t));
    };
    if (dy > 0)
        for (int y = h - 1; y >= dy; --y) moveRow(y - dy, y);
    else
        for (int y = 0; y < h + dy; ++y) moveRow(y - dy, y);
}

ScreenSlide::ScreenSlide(Renderer& renderer) : renderer_(renderer) {}
ScreenSlide::~ScreenSlide() {
    scrolling::collectStill(false);
}

void ScreenSlide::collect() {
    scrolling::Changes c = scrolling::take();
    everything_ = everything_ || c.everything || c.boxes.size() + c.still.size() > kMaxChanges;
    changes_ = std::move(c.boxes);
    stillChanges_ = std::move(c.still);
    covers_ = std::move(c.covers);
}

ScreenSlide::Layout ScreenSlide::layout(const Stage& stage, bool withStill) const {
    Layout out;
    if (damage::anyMaskUsers()) return out;
    const int w = stage.stageWidth(), h = stage.stageHeight();
    // The containers on the way to marked content.
    std::vector<const DisplayObject*> way;
    for (const DisplayObject* o : scrolling::marked()) {
        if (!shownOn(*o, stage)) continue;
        for (const DisplayObject* p = o->parent(); p; p = p->parent()) {
            // One marked inside another: the inner one's slide is the outer's.
            if (scrolling::isMarked(*p)) return out;
            way.push_back(p);
        }
    }
    if (way.empty()) return out;
    std::sort(way.begin(), way.end());
    way.erase(std::unique(way.begin(), way.end()), way.end());
    const auto onWay = [&](const DisplayObject* o) { return std::binary_search(way.begin(), way.end(), o); };
    bool ok = plain(stage);
    auto visit = [&](auto& self, const DisplayObject& o, const Matrix& parent, int depth) -> void {
        if (!ok || drawsNothing(o)) return;
        if (depth > kMaxDepth) {
            ok = false;
            return;
        }
        if (scrolling::isMarked(o)) {
            Placed p;
            p.object = &o;
            p.device = o.matrix().then(parent);
            p.device.tx = std::floor(p.device.tx + 0.5);
            p.device.ty = std::floor(p.device.ty + 0.5);
            p.alpha = o.alpha();
            p.blend = int(o.blendMode());
            p.mask = o.mask().get();
            p.cached = o.cacheAsBitmap();
            p.clipped = bool(o.scrollRect());
            if (p.clipped) p.clip = *o.scrollRect();
            out.sliding.push_back(p);
            return;
        }
        if (!onWay(&o)) {
            if (withStill) {
                const PixelRect box = damage::drawnBox(o);
                if (!box.empty()) out.still.push_back(box);
            }
            return;
        }
        if (!plain(o)) {
            ok = false;
            return;
        }
        const Matrix m = o.matrix().then(parent);
        for (const auto& ch : static_cast<const Container&>(o).children()) self(self, *ch, m, depth + 1);
    };
    // The stage is drawn through no matrix of its own.
    for (const auto& ch : stage.children()) visit(visit, *ch, Matrix(), 1);
    // The video plane lies beneath all display content, where it stands.
    for (const auto& plane : StageVideos::instance().planes())
        if (withStill && plane->picture()) out.still.push_back(toPixels(plane->viewport(), w, h));
    out.ok = ok && !out.sliding.empty();
    return out;
}

void ScreenSlide::drawnElsewhere(const Stage& stage, bool whole) {
    last_ = layout(stage, false);
    // A frame drawn in part (dolls dragged) is seldom followed by a slide.
    armed_ = whole && last_.ok;
    scrolling::collectStill(armed_);
    changes_.clear();
    stillChanges_.clear();
    covers_.clear();
    everything_ = false;
}

bool ScreenSlide::draw(const Stage& stage, BitmapData& screen) {
    const int w = screen.width(), h = screen.height();
    if (everything_ || !armed_ || !last_.ok || w != stage.stageWidth() || h != stage.stageHeight()) return false;
    Layout now = layout(stage, false);
    if (!now.ok || now.sliding.size() != last_.sliding.size()) return false;
    // Slid alike, with nothing else about them changed.
    int dx = 0, dy = 0;
    for (size_t i = 0; i < now.sliding.size(); ++i) {
        const Placed &a = now.sliding[i], &b = last_.sliding[i];
        const Matrix &m = a.device, &n = b.device;
        const bool same = a.object == b.object && m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d &&
                          a.alpha == b.alpha && a.blend == b.blend && a.mask == b.mask && a.cached == b.cached &&
                          a.clipped == b.clipped &&
                          (!a.clipped || (a.clip.x == b.clip.x && a.clip.y == b.clip.y &&
                                          a.clip.width == b.clip.width && a.clip.height == b.clip.height));
        const double mx = m.tx - n.tx, my = m.ty - n.ty;
        if (!same || std::fabs(mx) >= w || std::fabs(my) >= h) return false;
        if (i == 0) {
            dx = int(mx);
            dy = int(my);
        } else if (mx != dx || my != dy) {
            return false;
        }
    }
    if (dx == 0 && dy == 0) return false;
    std::vector<PixelRect> rects;
    // A flat cover kept over the screen (the night veil) changes no pixel
    // while it covers the screen, to the half pixel that whole-pixel
    // placement leaves at its edges. Those edges may be drawn half covered,
    // so the screen's edges are drawn again where they are and where the
    // slide took them.
    const auto coversScreen = [&](const std::vector<Placed>& placed, const scrolling::Changes::Cover& c,
                                  const Rect& local) {
        for (const auto& p : placed) {
            if (p.object != c.scroller) continue;
            const Rect dev = p.device.transformRect(local);
            constexpr double slack = 0.5 + 1e-3;
            return dev.x <= slack && dev.y <= slack && dev.right() >= w - slack && dev.bottom() >= h - slack;
        }
        return false;
    };
    for (const auto& c : covers_) {
        auto* shape = dynamic_cast<const Shape*>(c.object);
        if (!shape || !isSolidRectangle(shape->graphics(), shape->graphics().bounds()) ||
            !coversScreen(last_.sliding, c, c.before) || !coversScreen(now.sliding, c, c.now))
            return false;
    }
    if (!covers_.empty()) {
        std::vector<PixelRect> edges;
        if (dx != 0) edges = {{0, 0, kPad, h}, {w - kPad, 0, w, h}};
        if (dy != 0) edges.insert(edges.end(), {{0, 0, w, kPad}, {0, h - kPad, w, h}});
        for (const PixelRect& edge : edges) {
            rects.push_back(edge);
            rects.push_back(moved(edge, dx, dy).meet({0, 0, w, h}));
        }
    }
    for (const auto& box : changes_)
        for (const auto& p : now.sliding)
            if (p.object == box.scroller) rects.push_back(toPixels(p.device.transformRect(box.local), w, h));
    if (dx > 0) rects.push_back({0, 0, dx, h});
    if (dx < 0) rects.push_back({w + dx, 0, w, h});
    if (dy > 0) rects.push_back({0, 0, w, dy});
    if (dy < 0) rects.push_back({0, h + dy, w, h});
    // Mostly new pixels: one pass over the whole screen costs less.
    const auto tooMuch = [&](std::vector<PixelRect>& in) {
        in = damage::mergeBoxes(std::move(in), kMaxRects);
        long long area = 0;
        for (const auto& r : in) area += r.area();
        return 2 * area > (long long)w * h;
    };
    if (tooMuch(rects)) return false;
    // What stands still was moved along with the rest: drawn again where it
    // was (where it is, or before it changed) and where it is.
    const Layout still = layout(stage, true);
    if (!still.ok) return false;
    const PixelRect screenBox{0, 0, w, h};
    for (const auto& r : still.still) {
        rects.push_back(r);
        rects.push_back(moved(r, dx, dy).meet(screenBox));
    }
    for (const auto& r : stillChanges_) rects.push_back(moved(r, dx, dy).meet(screenBox));
    if (tooMuch(rects)) return false;
    long long area = 0;
    for (const auto& r : rects) area += r.area();
    slidePixels(screen, dx, dy);
    renderer_.renderStageRects(stage, screen, rects, Renderer::Drawing::Screen);
    ++counts_.slid;
    counts_.drawnPixels += uint64_t(area);
    last_ = std::move(now);
    changes_.clear();
    stillChanges_.clear();
    covers_.clear();
    return true;
}

}  // namespace rt
