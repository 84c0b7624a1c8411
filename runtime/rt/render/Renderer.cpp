#include "rt/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "rt/core/Trace.h"
#include "rt/display/CairoPath.h"
#include "rt/display/Container.h"
#include "rt/display/Damage.h"
#include "rt/display/Scrolling.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/render/MotionRaster.h"
#include "rt/render/OpaqueCover.h"
#include "rt/render/PathWithin.h"
#include "rt/render/PixelGrid.h"
#include "rt/render/RasterCache.h"
#include "rt/render/ScaledBitmaps.h"
#include "rt/render/TextRenderer.h"
#include "rt/render/TurnedRaster.h"
#include "rt/video/StageVideo.h"

namespace rt {
namespace {

// Mixes numbers into a 64-bit hash of what a cached picture depends on.
struct HashMix {
    uint64_t h;
    explicit HashMix(uint64_t seed) : h(seed) {}
    void add(uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xBF58476D1CE4E5B9ull;
    }
    void add(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
};

// No raster is made larger than this: a blit of a huge raster saves little
// over filling its path and would crowd the cache. Content larger than this
// is cached by the part of it that shows, if that part is small enough.
constexpr int64_t kMaxRasterPixels = 1024 * 1024;
constexpr int kMaxDepth = 400;
// Branches drawn from a raster of their own (cacheAsBitmap) may be larger.
constexpr int64_t kMaxBranchPixels = 4 * 1024 * 1024;

struct IRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
    IRect meet(const IRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

int clampToInt(double v) {
    constexpr double lim = double(1 << 24);
    return int(std::clamp(v, -lim, lim));
}

// Device pixels touched by a local box drawn through m, grown by pad.
IRect deviceBox(const Matrix& m, const Rect& r, int pad) {
    if (r.width < 0 || r.height < 0) return {};
    Rect d = m.transformRect(r);
    if (!std::isfinite(d.x + d.y + d.width + d.height)) return {};
    return {clampToInt(std::floor(d.x)) - pad, clampToInt(std::floor(d.y)) - pad,
            clampToInt(std::ceil(d.right())) + pad, clampToInt(std::ceil(d.bottom())) + pad};
}

bool finiteMatrix(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

// Cairo refuses (and then stays in an error state for) matrices it cannot
// invert; such a transform shows nothing anyway.
bool drawable(const Matrix& m) {
    double det = m.determinant();
    return finiteMatrix(m) && std::isfinite(det) && std::fabs(det) > 1e-12;
}

void setMatrix(cairo_t* cr, const Matrix& m) {
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

void clipDevice(cairo_t* cr, const IRect& r) {
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    cairo_clip(cr);
}

void setRgba(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                          std::clamp(alpha, 0.0, 1.0));
}

void setFillSource(cairo_t* cr, const Fill& f, double alpha) {
    if (f.kind == Fill::Kind::Solid || f.stops.empty()) {
        setRgba(cr, f.rgb, f.alpha * alpha);
        return;
    }
    cairo_pattern_t* p = f.kind == Fill::Kind::Linear
                             ? cairo_pattern_create_linear(f.x0, f.y0, f.x1, f.y1)
                             : cairo_pattern_create_radial(f.x0, f.y0, std::fabs(f.r0), f.x1, f.y1, std::fabs(f.r1));
    for (const auto& s : f.stops)
        cairo_pattern_add_color_stop_rgba(p, std::clamp(s.offset, 0.0, 1.0), ((s.rgb >> 16) & 0xFF) / 255.0,
                                          ((s.rgb >> 8) & 0xFF) / 255.0, (s.rgb & 0xFF) / 255.0,
                                          std::clamp(s.alpha * alpha, 0.0, 1.0));
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

bool itemFinite(const GraphicsItem& item) {
    for (const auto& c : item.path.cmds)
        for (double v : c.p)
            if (!std::isfinite(v)) return false;
    if (item.stroke && !std::isfinite(item.stroke->width + item.stroke->alpha)) return false;
    if (item.fill) {
        const Fill& f = *item.fill;
        if (!std::isfinite(f.alpha + f.x0 + f.y0 + f.r0 + f.x1 + f.y1 + f.r1)) return false;
        for (const auto& s : f.stops)
            if (!std::isfinite(s.offset + s.alpha)) return false;
    }
    return true;
}

// Draws every item of g through m, each piece at the given alpha; with
// `within`, only the parts of paths that reach into that device box.
void paintItems(cairo_t* cr, const Graphics& g, const Matrix& m, double alpha, bool checkFinite,
                const Rect* within = nullptr) {
    setMatrix(cr, m);
    for (const auto& item : g.items()) {
        if (item.path.empty() || (!item.fill && !item.stroke)) continue;
        if (checkFinite && !itemFinite(item)) continue;
        cairo_new_path(cr);
        bool stroke = item.stroke && item.stroke->width > 0;
        if (!within)
            appendCairoPath(cr, item.path);
        else if (!appendPathWithin(cr, item.path, m, *within, stroke ? strokeReach(m, item.stroke->width) : 1))
            continue;
        if (item.fill) {
            setFillSource(cr, *item.fill, alpha);
            cairo_set_fill_rule(cr, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            if (stroke)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (stroke) {
            setRgba(cr, item.stroke->rgb, item.stroke->alpha * alpha);
            cairo_set_line_width(cr, item.stroke->width);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    cairo_new_path(cr);
}

// The target's pixels as a cairo surface (no copy).
cairo_surface_t* wrap(const BitmapData& data) {
    auto* px = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data.pixels()));
    return cairo_image_surface_create_for_data(px, CAIRO_FORMAT_ARGB32, data.width(), data.height(), data.width() * 4);
}

// Targets at least this large are drawn in horizontal bands, one per thread.
constexpr int64_t kBandMinPixels = 512 * 512;
constexpr int kMaxThreads = 8;

// Persistent helper threads; run() hands out band indices and returns when all are done.
class BandPool {
public:
    explicit BandPool(int helpers) {
        for (int i = 0; i < helpers; ++i) threads_.emplace_back([this, i] { loop(i + 1); });
    }
    ~BandPool() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    int workers() const { return int(threads_.size()) + 1; }
    // fn(band, worker): worker 0 is the calling thread.
    void run(int bands, const std::function<void(int, int)>& fn) {
        {
            std::lock_guard<std::mutex> lock(m_);
            job_ = &fn;
            bands_ = bands;
            next_ = 0;
            busy_ = int(threads_.size());
            ++generation_;
        }
        wake_.notify_all();
        work(0);
        std::unique_lock<std::mutex> lock(m_);
        done_.wait(lock, [this] { return busy_ == 0; });
        job_ = nullptr;
    }

private:
    void work(int worker) {
        for (int band; (band = next_.fetch_add(1)) < bands_;) (*job_)(band, worker);
    }
    void loop(int worker) {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_);
                wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
                if (stop_) return;
                seen = generation_;
            }
            work(worker);
            std::lock_guard<std::mutex> lock(m_);
            if (--busy_ == 0) done_.notify_one();
        }
    }
    std::vector<std::thread> threads_;
    std::mutex m_;
    std::condition_variable wake_, done_;
    const std::function<void(int, int)>* job_ = nullptr;
    int bands_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;
    uint64_t generation_ = 0;
    bool stop_ = false;
};

}  // namespace

struct Renderer::Impl {
    // Direct: one thread draws and keeps the caches. Prepare: updates caches
    // and layouts without drawing. Band: draws one band, reading the caches only.
    enum class Pass { Direct, Prepare, Band };
    struct Ctx {
        cairo_t* cr = nullptr;
        Pass pass = Pass::Direct;
        TextRenderer* text = nullptr;
        IRect clip;
        bool inLayer = false;
        bool maskMode = false;  // drawing a mask: coverage of fills only
        bool smoothAll = false;
        bool screen = false;  // drawing the stage (not into bitmap data)
        bool frames = false;  // drawing the window's picture, frame after frame
        bool ahead = false;   // preparing, within the clip, the tiles the window will draw
        IRect target;         // the whole target, in device pixels
        const BitmapData* replaced = nullptr;  // the target of a draw, shown as it was before
        const BitmapData* replacement = nullptr;
        int depth = 0;
    };

    RasterCache raster;
    ScaledBitmaps scaled;
    GraphicsInfoTable infos;
    MotionTable motion;
    // Drawn from a raster at a nearby scale in this frame: marked changed
    // once it is drawn, so the next frame draws them again (exactly, if they
    // hold still by then).
    std::vector<const DisplayObject*> resampledNow;
    // Pixels of rasters of costly pieces made in this frame on the screen
    // (at a nearby scale for content in motion, or exact): beyond
    // kMotionPixelsPerFrame the rest is drawn from a raster it was drawn from
    // before, else as vectors, so a frame where much starts moving at once (a
    // scene zooming in, ten dolls lifted or put down) stays short.
    int64_t motionPixelsNow = 0;
    static constexpr int64_t kMotionPixelsPerFrame = 192 * 1024;
    // Larger pieces are filled faster as vectors than resampled: filtering
    // costs by the pixel, filling mostly by the edge.
    static constexpr int64_t kMaxMotionPiece = 128 * 1024;
    TextRenderer text;
    std::unique_ptr<BandPool> pool;
    std::vector<std::unique_ptr<TextRenderer>> bandText;
    bool caching = true;
    // One thread unless asked: cairo, pango and fontconfig keep shared state
    // that is not proven safe to draw from several threads at once.
    int maxThreads = 1;
    Stats stats;
    std::unordered_set<const DisplayObject*> masks;
    std::unordered_set<const void*> traced;
    // While the stage is drawn: the bitmaps painted straight onto it on whole
    // pixels at full alpha, by paint position, and the rows they paint opaque.
    std::unordered_map<const Bitmap*, int> plainOrder;
    OpaqueCover cover;
    // On the window's picture, content marked as scrolling lands on whole
    // pixels, so everything in it slides alike.
    bool snapScrollers = false;
    void snapScroller(const DisplayObject& o, Matrix& m) const {
        if (!snapScrollers || !scrolling::isMarked(o)) return;
        m.tx = std::floor(m.tx + 0.5);
        m.ty = std::floor(m.ty + 0.5);
    }
    const BitmapData* lastTarget = nullptr;
    uint64_t lastChange = 0, lastVersion = 0;
    int lastW = 0, lastH = 0;

    void traceOnce(const Ctx& ctx, const DisplayObject& o, const void* key, const std::string& what) {
        if (ctx.pass == Pass::Band) return;  // the prepare pass reports
        if (traced.size() > 4096) traced.clear();
        if (traced.insert(key).second) trace("[" + o.className() + "] " + what);
    }

    // One key per object and kind of report.
    static const void* traceKey(const DisplayObject& o, int kind) { return reinterpret_cast<const char*>(&o) + kind; }

    // The objects serving as masks in the branch. Without any object that has
    // a mask there is nothing to find, and the walk of the whole tree each
    // frame is left out.
    void findMasks(const DisplayObject& root) {
        masks.clear();
        if (damage::anyMaskUsers()) collectMasks(root);
    }

    void collectMasks(const DisplayObject& o) {
        if (o.mask()) masks.insert(o.mask().get());
        if (auto* c = dynamic_cast<const Container*>(&o))
            for (const auto& ch : c->children()) collectMasks(*ch);
    }

    static bool shows(const DisplayObject& o, const BitmapData* data) {
        if (auto* b = dynamic_cast<const Bitmap*>(&o)) return b->bitmapData().get() == data;
        if (auto* c = dynamic_cast<const Container*>(&o))
            for (const auto& ch : c->children())
                if (shows(*ch, data)) return true;
        return false;
    }

    // Box of what a branch draws, in its content space.
    GraphicsInfo info(const Ctx& ctx, const Graphics& g, const DisplayObject& owner) {
        return ctx.pass == Pass::Band ? infos.peek(g, owner.lifeToken()) : infos.get(g, owner.lifeToken());
    }

    Rect branchBox(const Ctx& ctx, const DisplayObject& o, bool withHidden, int depth = 0) {
        if (depth > kMaxDepth) return {};
        Rect r;
        if (auto* c = dynamic_cast<const Container*>(&o)) {
            r = info(ctx, c->graphics(), o).box;
            for (const auto& ch : c->children()) {
                if (!withHidden && (!ch->visible() || masks.count(ch.get()))) continue;
                const auto& sr = ch->scrollRect();
                Rect cb = sr ? Rect{0, 0, sr->width, sr->height} : branchBox(ctx, *ch, withHidden, depth + 1);
                if (!cb.isEmpty()) r = r.united(ch->matrix().transformRect(cb));
            }
        } else if (auto* s = dynamic_cast<const Shape*>(&o)) {
            r = info(ctx, s->graphics(), o).box;
        } else {
            r = o.ownContentBounds();
        }
        return r;
    }

    // Walks the branch as drawObject does and notes its plain bitmaps and the
    // opaque rows they paint. Anything drawn through a group, a raster of its
    // own, a mask, a partial alpha or a transform other than a translation is
    // left out: it neither hides what lies beneath nor is skipped itself.
    void collectCover(const DisplayObject& o, const Matrix& parent, IRect clip, int depth, const Matrix* own = nullptr) {
        if (!o.visible() || masks.count(&o) || depth > kMaxDepth) return;
        Matrix m = own ? *own : o.matrix().then(parent);
        snapScroller(o, m);
        if (!drawable(m) || o.alpha() < 1 || o.blendMode() != BlendMode::Normal || o.mask() || o.cacheAsBitmap()) return;
        if (std::fabs(m.tx) > 1e7 || std::fabs(m.ty) > 1e7) return;
        Matrix content = m;
        if (const auto& sr = o.scrollRect()) {
            if (sr->isEmpty() || !isPureTranslation(m)) return;
            // Only the pixels wholly inside the clip are painted as they are.
            clip = clip.meet({clampToInt(std::ceil(m.tx)), clampToInt(std::ceil(m.ty)),
                              clampToInt(std::floor(m.tx + sr->width)), clampToInt(std::floor(m.ty + sr->height))});
            if (clip.empty()) return;
            content = Matrix::translation(-sr->x, -sr->y).then(m);
        }
        if (auto* c = dynamic_cast<const Container*>(&o)) {
            for (const auto& ch : c->children()) collectCover(*ch, content, clip, depth + 1);
            return;
        }
        auto* b = dynamic_cast<const Bitmap*>(&o);
        const BitmapData* data = b ? b->bitmapData().get() : nullptr;
        if (!data) return;
        const Matrix placed = snapToWholePixels(content);
        if (!isPureTranslation(placed)) return;
        const int order = int(plainOrder.size()) + 1;
        if (!plainOrder.emplace(b, order).second) return;
        const int ix = int(placed.tx), iy = int(placed.ty);
        const auto& rows = data->rows();
        const int x0 = std::max(ix, clip.x0), x1 = std::min(ix + data->width(), clip.x1);
        for (int y = 0; y < data->height();) {
            int e = y + 1;
            if (rows[size_t(y)] == BitmapData::Row::Opaque) {
                while (e < data->height() && rows[size_t(e)] == BitmapData::Row::Opaque) ++e;
                cover.add(x0, std::max(iy + y, clip.y0), x1, std::min(iy + e, clip.y1), order);
            }
            y = e;
        }
    }

    void drawObject(const DisplayObject& o, const Matrix& parent, double parentAlpha, Ctx& ctx,
                    const Matrix* own = nullptr) {
        if (!o.visible()) return;
        if (!ctx.maskMode && masks.count(&o)) return;
        if (ctx.depth > kMaxDepth) {
            traceOnce(ctx, o, traceKey(o, 0), "display tree too deep to draw");
            return;
        }
        Matrix m = own ? *own : o.matrix().then(parent);
        snapScroller(o, m);
        if (!drawable(m)) {
            if (!finiteMatrix(m)) traceOnce(ctx, o, traceKey(o, 1), "transform overflowed; not drawn");
            return;
        }
        double a = parentAlpha * o.alpha();
        BlendMode mode = ctx.maskMode ? BlendMode::Normal : o.blendMode();
        if ((mode == BlendMode::Erase || mode == BlendMode::Alpha) && !ctx.inLayer) {
            traceOnce(ctx, o, traceKey(o, 2),
                      std::string(mode == BlendMode::Erase ? "erase" : "alpha") +
                          " blend outside a layer group; drawn as normal");
            mode = BlendMode::Normal;
        }
        const DisplayObject* mask = ctx.maskMode ? nullptr : o.mask().get();
        if (mask == &o) mask = nullptr;
        if (a <= 0 && mode != BlendMode::Alpha) return;

        const auto& sr = o.scrollRect();
        Matrix content = sr ? Matrix::translation(-sr->x, -sr->y).then(m) : m;
        IRect savedClip = ctx.clip;
        ++ctx.depth;
        if (sr) {
            if (sr->isEmpty()) {
                --ctx.depth;
                return;
            }
            ctx.clip = ctx.clip.meet(deviceBox(m, {0, 0, sr->width, sr->height}, 0));
            if (!ctx.clip.empty()) {
                if (ctx.cr) {
                    cairo_save(ctx.cr);
                    setMatrix(ctx.cr, m);
                    cairo_rectangle(ctx.cr, 0, 0, sr->width, sr->height);
                    cairo_clip(ctx.cr);
                }
                drawBlended(o, content, a, mode, mask, ctx);
                if (ctx.cr) cairo_restore(ctx.cr);
            }
        } else {
            drawBlended(o, content, a, mode, mask, ctx);
        }
        --ctx.depth;
        ctx.clip = savedClip;
    }

    // Whether the erase and alpha pieces of a layer group are its direct
    // children only; if so, reach is the device box (within area) they touch.
    static bool cutsBelow(const DisplayObject& o, int depth = 0) {
        if (depth > kMaxDepth) return true;
        auto* c = dynamic_cast<const Container*>(&o);
        if (!c) return false;
        for (const auto& ch : c->children()) {
            if (!ch->visible() || ch->blendMode() == BlendMode::Layer) continue;
            if (ch->blendMode() != BlendMode::Normal || cutsBelow(*ch, depth + 1)) return true;
        }
        return false;
    }

    bool cutReach(const Ctx& ctx, const Container& c, const Matrix& content, const IRect& area, IRect& reach) {
        reach = {area.x0, area.y0, area.x0, area.y0};
        for (const auto& ch : c.children()) {
            if (!ch->visible() || masks.count(ch.get())) continue;
            BlendMode m = ch->blendMode();
            if (m == BlendMode::Layer) continue;
            if (m == BlendMode::Normal) {
                if (ch->mask() || cutsBelow(*ch)) return false;
                continue;
            }
            if (m != BlendMode::Erase && m != BlendMode::Alpha) return false;
            const auto& sr = ch->scrollRect();
            Rect cb = sr ? Rect{0, 0, sr->width, sr->height} : branchBox(ctx, *ch, m == BlendMode::Alpha);
            if (!std::isfinite(cb.x + cb.y + cb.width + cb.height)) return false;
            IRect box = area.meet(deviceBox(ch->matrix().then(content), cb, 2));
            if (box.empty()) continue;
            if (reach.empty())
                reach = box;
            else
                reach = {std::min(reach.x0, box.x0), std::min(reach.y0, box.y0), std::max(reach.x1, box.x1),
                         std::max(reach.y1, box.y1)};
        }
        return true;
    }

    // A solid axis-aligned rectangle: the colour and device box of a shape
    // drawn through m, or false.
    bool flatRect(const Ctx& ctx, const DisplayObject& o, const Matrix& m, Rect& dev, uint32_t& rgb, double& alpha) {
        auto* s = dynamic_cast<const Shape*>(&o);
        if (!s || std::fabs(m.b) > 1e-12 || std::fabs(m.c) > 1e-12) return false;
        const Rect box = info(ctx, s->graphics(), o).box;
        if (!isSolidRectangle(s->graphics(), box)) return false;
        const GraphicsItem& item = s->graphics().items().front();
        dev = m.transformRect(box);
        rgb = item.fill->rgb;
        alpha = item.fill->alpha * o.alpha();
        return true;
    }

    // A layer of solid rectangles cut by erase children (a night veil with
    // its light holes): where the rectangles are one flat colour, its picture
    // depends only on the holes, so it is kept as rasters, placed on whole
    // pixels, that follow the holes when the layer moves. The rasters are
    // tiles on a grid fixed to the layer, each made from the holes that reach
    // it: a scroll makes only the tiles coming onto the screen, a light
    // switched on or off only the tiles its hole reaches, and tiles no hole
    // reaches share one raster. Returns false when the layer is not of that
    // kind.
    static constexpr int kVeilTile = 512;
    int newVeilTiles = -1;  // tiles a veil may make now; -1: all it needs
    bool drawCutVeil(const Container& c, const Matrix& layerMatrix, const IRect& reach, Ctx& ctx) {
        if (!caching || !c.graphics().empty()) return false;
        // On whole pixels: one picture serves a scroll at any speed, and the
        // holes' soft light shows no half-pixel shift.
        Matrix content = layerMatrix;
        if (std::fabs(content.tx) > 1e7 || std::fabs(content.ty) > 1e7) return false;
        content.tx = std::round(content.tx);
        content.ty = std::round(content.ty);
        struct Flat {
            uint32_t rgb;
            double alpha;
        };
        struct Hole {
            const DisplayObject* o;
            IRect box;
            uint64_t hash;
        };
        std::vector<Flat> flats;
        std::vector<Hole> holes;
        for (const auto& ch : c.children()) {
            if (!ch->visible() || masks.count(ch.get())) continue;
            if (ch->mask() || ch->scrollRect()) return false;
            Matrix m = ch->matrix().then(content);
            if (ch->blendMode() == BlendMode::Normal) {
                Flat f;
                Rect dev;
                if (!holes.empty() || !flatRect(ctx, *ch, ch->matrix().then(layerMatrix), dev, f.rgb, f.alpha))
                    return false;
                // Covering the box up to half a pixel: the veil follows the
                // screen's edge, and a layer placed on whole pixels stands up
                // to half a pixel off it.
                constexpr double slack = 0.5 + 1e-3;
                if (dev.x > reach.x0 + slack || dev.y > reach.y0 + slack || dev.right() < reach.x1 - slack ||
                    dev.bottom() < reach.y1 - slack)
                    return false;
                if (f.alpha > 0) flats.push_back(f);
                continue;
            }
            if (ch->blendMode() != BlendMode::Erase) return false;
            if (ch->alpha() <= 0) continue;
            IRect box = deviceBox(m, branchBox(ctx, *ch, false), 3);
            if (box.meet(reach).empty()) continue;  // off the screen: no part of this picture
            uint64_t sub = branchHash(ctx, *ch);
            if (!sub) return false;
            holes.push_back({ch.get(), box, sub});
        }
        if (holes.empty()) return false;

        const int ox = int(content.tx), oy = int(content.ty);
        auto tileIndex = [](int v, int o) {
            int d = v - o;
            return d >= 0 ? d / kVeilTile : -((-d + kVeilTile - 1) / kVeilTile);
        };
        const int i0 = tileIndex(reach.x0, ox), i1 = tileIndex(reach.x1 - 1, ox);
        const int j0 = tileIndex(reach.y0, oy), j1 = tileIndex(reach.y1 - 1, oy);
        struct Tile {
            IRect box;
            RasterKey key;
            std::vector<const Hole*> holes;
        };
        std::vector<Tile> tiles;
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                Tile t;
                t.box = {ox + i * kVeilTile, oy + j * kVeilTile, ox + (i + 1) * kVeilTile, oy + (j + 1) * kVeilTile};
                HashMix mixer(0xC0FFEE5EED5ull);
                mixer.add(uint64_t(kVeilTile));
                for (const Flat& f : flats) {
                    mixer.add(uint64_t(f.rgb));
                    mixer.add(f.alpha);
                }
                for (const Hole& h : holes) {
                    if (h.box.meet(t.box).empty()) continue;
                    t.holes.push_back(&h);
                    mixer.add(h.hash);
                    Matrix m = h.o->matrix().then(content);
                    for (double v : {m.a, m.b, m.c, m.d, m.tx - t.box.x0, m.ty - t.box.y0, h.o->alpha()}) mixer.add(v);
                }
                t.key = {mixer.h, float(content.a), float(content.b), float(content.c), float(content.d), 0, 0, 0xFFFE};
                tiles.push_back(std::move(t));
            }
        // Made at once: drawing a tile costs what that part of one frame of
        // the group would, and it serves every later frame.
        for (const Tile& t : tiles) {
            if (newVeilTiles >= 0) {  // made ahead, a few at a time
                const RasterCache::Entry* have = raster.peek(t.key);
                if (!have || !have->surface) {
                    if (newVeilTiles == 0) continue;
                    --newVeilTiles;
                }
            }
            rasterOf(t.key, t.box, t.box.x0, t.box.y0, content, ctx, true,
                     [&](cairo_t* rc, const Matrix& local, int w, int hgt) {
                         for (const Flat& f : flats) {
                             setRgba(rc, f.rgb, f.alpha);
                             cairo_paint(rc);
                         }
                         Ctx sub;
                         sub.cr = rc;
                         sub.pass = Pass::Direct;
                         sub.text = &text;
                         sub.clip = {0, 0, w, hgt};
                         sub.inLayer = true;
                         sub.depth = ctx.depth;
                         // The holes' pieces go into this picture only, not into the cache too.
                         caching = false;
                         for (const Hole* h : t.holes) drawObject(*h->o, local, 1.0, sub);
                         caching = true;
                     });
        }
        // Every tile or none: a tile missing (a band worker makes none) leaves
        // the layer to be drawn as a group.
        std::vector<const RasterCache::Entry*> made;
        for (const Tile& t : tiles) {
            const RasterCache::Entry* e = raster.peek(t.key);
            if (!e || !e->surface) return false;
            made.push_back(e);
        }
        cairo_t* cr = ctx.cr;
        if (!cr) return true;
        for (size_t k = 0; k < tiles.size(); ++k) {
            IRect part = tiles[k].box.meet(reach);
            if (part.empty()) continue;
            cairo_save(cr);
            clipDevice(cr, part);
            paintRaster(*made[k], tiles[k].box.x0, tiles[k].box.y0, 1.0, ctx);
            cairo_restore(cr);
        }
        return true;
    }

    // Without drawing: makes the tiles that a night veil over the clip is
    // drawn from, at most maxTiles new ones. True when every one is made.
    bool prepareCutVeil(const DisplayObject& o, const Matrix& content, int maxTiles, Ctx& ctx) {
        auto* c = dynamic_cast<const Container*>(&o);
        if (!c || o.blendMode() != BlendMode::Layer || o.mask()) return false;
        const Rect box = branchBox(ctx, o, false);
        if (!std::isfinite(box.x + box.y + box.width + box.height)) return false;
        const IRect area = ctx.clip.meet(deviceBox(content, box, 1));
        IRect reach;
        if (area.empty()) return true;
        if (!cutReach(ctx, *c, content, area, reach)) return false;
        if (reach.empty()) return true;
        ctx.clip = reach;
        newVeilTiles = maxTiles;
        const bool made = drawCutVeil(*c, content, reach, ctx);
        newVeilTiles = -1;
        return made;
    }

    void drawBlended(const DisplayObject& o, const Matrix& content, double a, BlendMode mode, const DisplayObject* mask,
                     Ctx& ctx) {
        if (mode == BlendMode::Normal && !mask) {
            drawContent(o, content, a, ctx);
            return;
        }
        cairo_t* cr = ctx.cr;
        Rect box = branchBox(ctx, o, mode == BlendMode::Alpha);
        if (!std::isfinite(box.x + box.y + box.width + box.height)) return;
        IRect area = ctx.clip.meet(deviceBox(content, box, 1));
        Matrix maskMatrix;
        if (mask) {
            Matrix global = o.concatenatedMatrix();
            if (!global.invertible()) return;
            maskMatrix = mask->concatenatedMatrix().then(global.inverted()).then(content);
            if (!drawable(maskMatrix)) return;
            area = area.meet(deviceBox(maskMatrix, branchBox(ctx, *mask, false), 1));
        }
        if (area.empty()) return;
        IRect savedClip = ctx.clip;
        ctx.clip = area;
        bool group = mode != BlendMode::Normal;  // layer, erase or alpha: the group takes the alpha
        if (!cr) {
            bool wasInLayer = ctx.inLayer;
            if (mode == BlendMode::Layer) ctx.inLayer = true;
            drawContent(o, content, group ? 1.0 : a, ctx);
            ctx.inLayer = wasInLayer;
            if (mask) {
                Ctx mctx = ctx;
                mctx.maskMode = true;
                drawContent(*mask, maskMatrix, 1.0, mctx);
            }
            ctx.clip = savedClip;
            return;
        }
        if (mode == BlendMode::Layer && !mask && a >= 1) {
            // Over what no erase or alpha child reaches, the group's picture is
            // its children drawn straight onto the target: only the rest needs
            // a group.
            auto* c = dynamic_cast<const Container*>(&o);
            IRect reach;
            if (c && cutReach(ctx, *c, content, area, reach)) {
                const IRect outside[4] = {{area.x0, area.y0, area.x1, reach.y0},
                                          {area.x0, reach.y1, area.x1, area.y1},
                                          {area.x0, reach.y0, reach.x0, reach.y1},
                                          {reach.x1, reach.y0, area.x1, reach.y1}};
                for (const IRect& r : outside) {
                    IRect part = r.meet(area);
                    if (part.empty()) continue;
                    ctx.clip = part;
                    cairo_save(cr);
                    clipDevice(cr, part);
                    drawGraphics(c->graphics(), o, content, 1.0, ctx);
                    for (const auto& ch : c->children())
                        if (ch->blendMode() != BlendMode::Erase && ch->blendMode() != BlendMode::Alpha)
                            drawObject(*ch, content, 1.0, ctx);
                    cairo_restore(cr);
                }
                area = reach;
                ctx.clip = area;
                if (area.empty() || drawCutVeil(*c, content, reach, ctx)) {
                    ctx.clip = savedClip;
                    return;
                }
            }
        }
        cairo_save(cr);
        clipDevice(cr, area);
        cairo_push_group(cr);
        bool wasInLayer = ctx.inLayer;
        if (mode == BlendMode::Layer) ctx.inLayer = true;
        drawContent(o, content, group ? 1.0 : a, ctx);
        ctx.inLayer = wasInLayer;
        cairo_pattern_t* pixels = cairo_pop_group(cr);
        double outer = group ? a : 1.0;

        cairo_pattern_t* coverage = nullptr;
        if (mask) {
            cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
            Ctx mctx = ctx;
            mctx.maskMode = true;
            drawContent(*mask, maskMatrix, outer, mctx);
            coverage = cairo_pop_group(cr);
        }
        if (mode == BlendMode::Alpha) {
            // Destination-in reaches everywhere it may: limit it to the child's box.
            setMatrix(cr, content);
            cairo_rectangle(cr, box.x, box.y, box.width, box.height);
            cairo_identity_matrix(cr);
            cairo_clip(cr);
        }
        cairo_set_operator(cr, mode == BlendMode::Erase   ? CAIRO_OPERATOR_DEST_OUT
                               : mode == BlendMode::Alpha ? CAIRO_OPERATOR_DEST_IN
                                                          : CAIRO_OPERATOR_OVER);
        cairo_set_source(cr, pixels);
        if (coverage)
            cairo_mask(cr, coverage);
        else if (outer >= 1)
            cairo_paint(cr);
        else
            cairo_paint_with_alpha(cr, outer);
        cairo_pattern_destroy(pixels);
        if (coverage) cairo_pattern_destroy(coverage);
        cairo_restore(cr);
        ctx.clip = savedClip;
    }

    // Draws a branch into a raster of its own: its pieces come from their
    // own rasters where they have them, as when drawn straight, but make
    // none; they go into that raster only.
    void drawBranchInto(cairo_t* rc, const DisplayObject& o, const Matrix& local, int w, int h, double a,
                        const Ctx& ctx) {
        Ctx sub;
        sub.cr = rc;
        sub.pass = Pass::Band;
        sub.text = &text;
        sub.clip = {0, 0, w, h};
        sub.smoothAll = ctx.smoothAll;
        sub.depth = ctx.depth;
        drawContent(o, local, a, sub, false);
    }

    void drawContent(const DisplayObject& o, const Matrix& m, double a, Ctx& ctx, bool branchCache = true) {
        if (branchCache && o.cacheAsBitmap() && drawCachedBranch(o, m, a, ctx)) return;
        if (branchCache && drawFading(o, m, a, ctx)) return;
        if (branchCache && drawMovingBranch(o, m, a, ctx)) return;
        if (auto* c = dynamic_cast<const Container*>(&o)) {
            drawGraphics(c->graphics(), o, m, a, ctx);
            for (const auto& ch : c->children()) drawObject(*ch, m, a, ctx);
        } else if (auto* s = dynamic_cast<const Shape*>(&o)) {
            drawGraphics(s->graphics(), o, m, a, ctx);
        } else if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
            drawBitmap(*b, m, a, ctx);
        } else if (auto* t = dynamic_cast<const TextField*>(&o)) {
            drawText(*t, m, a, ctx);
        }
    }

    // What a branch draws in its own space, as a hash; 0 when it holds
    // something the hash does not follow (text, masks, scroll rectangles,
    // blends, the target being drawn into).
    uint64_t branchHash(const Ctx& ctx, const DisplayObject& o, int depth = 0) {
        if (depth > kMaxDepth) return 0;
        HashMix mixer(0x9E3779B97F4A7C15ull);
        auto mix = [&mixer](uint64_t v) { mixer.add(v); };
        auto mixDouble = [&mixer](double v) { mixer.add(v); };
        if (auto* c = dynamic_cast<const Container*>(&o)) {
            mix(1);
            if (!c->graphics().empty()) mix(info(ctx, c->graphics(), o).hash);
            for (const auto& ch : c->children()) {
                if (!ch->visible() || masks.count(ch.get())) continue;
                if (ch->mask() || ch->scrollRect() || ch->blendMode() != BlendMode::Normal) return 0;
                uint64_t sub = branchHash(ctx, *ch, depth + 1);
                if (!sub) return 0;
                Matrix cm = ch->matrix();
                for (double v : {cm.a, cm.b, cm.c, cm.d, cm.tx, cm.ty, ch->alpha()}) mixDouble(v);
                mix(sub);
            }
        } else if (auto* s = dynamic_cast<const Shape*>(&o)) {
            mix(2);
            if (!s->graphics().empty()) mix(info(ctx, s->graphics(), o).hash);
        } else if (auto* b = dynamic_cast<const Bitmap*>(&o)) {
            const BitmapData* data = b->bitmapData().get();
            if (data && data == ctx.replaced) return 0;
            mix(3);
            mix(reinterpret_cast<uintptr_t>(data));
            mix(data ? data->version() : 0);
            mix(b->smoothing() || ctx.smoothAll);
        } else {
            return 0;
        }
        return mixer.h ? mixer.h : 1;
    }

    // Draws a branch marked cacheAsBitmap from its raster: made on the second
    // sighting under the same scale and rotation (as vector rasters are),
    // placed at half a pixel. A branch keeps the rasters of its latest
    // picture only: when its pose changes (its pieces, their places, what it
    // holds, its own scale) the old ones go. Returns false when the branch is
    // to be drawn as usual.
    bool drawCachedBranch(const DisplayObject& o, const Matrix& m, double a, Ctx& ctx) {
        if (!caching || ctx.maskMode || a <= 0) return false;
        uint64_t hash = branchHash(ctx, o);
        if (!hash) return false;
        Rect box = branchBox(ctx, o, false);
        if (box.isEmpty() || !std::isfinite(box.x + box.y + box.width + box.height)) return false;
        if (std::fabs(m.tx) > 1e7 || std::fabs(m.ty) > 1e7) return false;
        // The same grid as vector rasters, so a moving branch keeps few rasters.
        const GridPlacement grid = placeOnGrid(m);
        const Matrix& snapped = grid.matrix;
        const int ix = grid.ix, iy = grid.iy;
        IRect dev = deviceBox(snapped, box, 2);
        if (dev.area() > kMaxBranchPixels) return false;
        RasterKey key{hash,
                      float(snapped.a),
                      float(snapped.b),
                      float(snapped.c),
                      float(snapped.d),
                      uint8_t(grid.qx),
                      uint8_t(grid.qy),
                      uint16_t(std::lround(a * 65534))};
        // A pose held since the last frame is worth a raster at once at any
        // offset: a branch being dragged is seen at each offset only now and then.
        const bool held = ctx.pass != Pass::Band && keepLatestPose(o, key);
        const RasterCache::Entry* e =
            rasterOf(key, dev, ix, iy, snapped, ctx, held, [&](cairo_t* rc, const Matrix& local, int w, int h) {
                drawBranchInto(rc, o, local, w, h, a, ctx);
            });
        // Not yet from a raster: drawn where the raster will be placed, so the
        // picture does not shift between pixels once it is.
        if (!e || !e->surface) {
            drawContent(o, snapped, a, ctx, false);
            return true;
        }
        if (!ctx.cr) return true;
        if (dev.meet(ctx.clip).empty()) return true;
        paintRaster(*e, ix + e->ox, iy + e->oy, 1.0, ctx);
        return true;
    }

    // On the window's frames, a branch whose alpha changes from frame to
    // frame (a cover fading in or out, a night picture cross-fading) while
    // what it holds stays the same is drawn from one raster of it at full
    // alpha, painted at the frame's alpha: otherwise every frame is a new
    // alpha, so a new picture of each piece, drawn as vectors. Overlapping
    // pieces of the branch blend as one picture for those frames; the frame
    // after the alpha holds still draws it exactly again. Returns false when
    // it is to be drawn as usual.
    struct Fade {
        std::weak_ptr<void> owner;
        double alpha = 0;
        uint64_t hash = 0;
        float a = 0, b = 0, c = 0, d = 0;
        uint64_t frame = 0;  // the screen frame it was last drawn in
        bool fading = false;
    };
    std::unordered_map<const DisplayObject*, Fade> fades;
    int64_t fadePixelsNow = 0;
    static constexpr int64_t kFadePixelsPerFrame = 512 * 1024;

    bool drawFading(const DisplayObject& o, const Matrix& m, double a, Ctx& ctx) {
        if (!ctx.frames || !caching || ctx.maskMode || ctx.pass == Pass::Band || a <= 0 || a >= 1) return false;
        if (o.blendMode() != BlendMode::Normal || o.mask() || o.scrollRect()) return false;
        if (std::fabs(m.tx) > 1e7 || std::fabs(m.ty) > 1e7) return false;
        auto it = fades.find(&o);
        const bool known = it != fades.end() && o.holdsToken(it->second.owner);
        if (known && it->second.frame == screenFrame && !it->second.fading) return false;  // decided this frame
        const uint64_t hash = branchHash(ctx, o);
        const float ma = float(m.a), mb = float(m.b), mc = float(m.c), md = float(m.d);
        if (!known || it->second.frame != screenFrame) {
            // Fading: drawn last frame at another alpha, the same content
            // under the same scale and rotation (a move is fine).
            const bool fading = known && hash && it->second.frame + 1 == screenFrame && it->second.alpha != a &&
                                it->second.hash == hash && it->second.a == ma && it->second.b == mb &&
                                it->second.c == mc && it->second.d == md;
            if (fades.size() > 4096)
                for (auto f = fades.begin(); f != fades.end();) f = f->second.owner.expired() ? fades.erase(f) : std::next(f);
            fades[&o] = {o.lifeToken(), a, hash, ma, mb, mc, md, screenFrame, fading};
            if (!fading) return false;
        }
        Rect box = branchBox(ctx, o, false);
        if (box.isEmpty() || !std::isfinite(box.x + box.y + box.width + box.height)) return false;
        const GridPlacement grid = placeOnGrid(m);
        const IRect dev = deviceBox(grid.matrix, box, 2);
        if (dev.area() > kMaxRasterPixels) return false;
        if (dev.meet(ctx.clip).empty()) return true;
        HashMix mixer(hash);
        mixer.add(uint64_t(0xFADE));
        const RasterKey key{mixer.h, ma, mb, mc, md, uint8_t(grid.qx), uint8_t(grid.qy), 0xFFFF};
        const RasterCache::Entry* found = raster.peek(key);
        if (!found || !found->surface) {
            if (fadePixelsNow + dev.area() > kFadePixelsPerFrame) return false;
            fadePixelsNow += dev.area();
        }
        const RasterCache::Entry* e =
            rasterOf(key, dev, grid.ix, grid.iy, grid.matrix, ctx, true, [&](cairo_t* rc, const Matrix& local, int w, int h) {
                drawBranchInto(rc, o, local, w, h, 1.0, ctx);
            });
        if (!e || !e->surface) return false;
        resampledNow.push_back(&o);  // drawn exactly again once its alpha holds
        if (ctx.cr) paintRaster(*e, grid.ix + e->ox, grid.iy + e->oy, a, ctx);
        return true;
    }

    // The pose each cached branch was last drawn in, and the rasters of
    // older poses dropped (at any sub-pixel offset).
    struct Pose {
        std::weak_ptr<void> owner;
        RasterKey key;
    };
    std::unordered_map<const DisplayObject*, Pose> poses;

    // Whether the branch was last drawn in this pose.
    bool keepLatestPose(const DisplayObject& o, RasterKey key) {
        key.qx = key.qy = 0;
        auto it = poses.find(&o);
        if (it != poses.end() && o.holdsToken(it->second.owner)) {
            if (it->second.key == key) return true;
            for (uint8_t qx : {0, 1})
                for (uint8_t qy : {0, 1}) {
                    RasterKey old = it->second.key;
                    old.qx = qx;
                    old.qy = qy;
                    raster.erase(old);
                }
        }
        if (poses.size() > 4096)
            for (auto p = poses.begin(); p != poses.end();) p = p->second.owner.expired() ? poses.erase(p) : std::next(p);
        poses[&o] = {o.lifeToken(), key};
        return false;
    }

    // The part of each large piece of content last drawn on the screen (as
    // a hash with its place and transform): true when it is the same again.
    // A part that changes lets go of the old part's raster.
    struct Part {
        std::weak_ptr<void> owner;
        uint64_t content = 0;
        RasterKey key;
    };
    std::unordered_map<const DisplayObject*, Part> parts;

    bool keepLatestPart(const DisplayObject& o, uint64_t content) {
        auto it = parts.find(&o);
        if (it != parts.end() && o.holdsToken(it->second.owner)) {
            if (it->second.content == content) return true;
            for (uint8_t qx : {0, 1})
                for (uint8_t qy : {0, 1})
                    for (uint16_t alpha : {uint16_t(0xFFFF), it->second.key.alpha}) {
                        RasterKey old = it->second.key;
                        old.qx = qx;
                        old.qy = qy;
                        old.alpha = alpha;
                        raster.erase(old);
                    }
        }
        if (parts.size() > 4096)
            for (auto p = parts.begin(); p != parts.end();) p = p->second.owner.expired() ? parts.erase(p) : std::next(p);
        parts[&o] = {o.lifeToken(), content, RasterKey{}};
        return false;
    }

    // The cached raster of key, covering dev, whose whole-pixel origin is
    // (ix, iy). Band workers only look; otherwise it is drawn by paint (into
    // a surface of dev's size, with the matrix moved onto it) when it is asked
    // for the second time, or at once.
    template <class Paint>
    const RasterCache::Entry* rasterOf(const RasterKey& key, const IRect& dev, int ix, int iy, const Matrix& placed,
                                       Ctx& ctx, bool atOnce, Paint&& paint) {
        if (ctx.pass == Pass::Band) return raster.peek(key);
        bool created = false;
        RasterCache::Entry& entry = raster.touch(key, created);
        if (!entry.pattern && (atOnce || !created)) {
            const int w = dev.x1 - dev.x0, h = dev.y1 - dev.y0;
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t* rc = cairo_create(s);
            Matrix local = placed;
            local.tx -= dev.x0;
            local.ty -= dev.y0;
            paint(rc, local, w, h);
            cairo_destroy(rc);
            cairo_surface_flush(s);
            raster.store(key, s, dev.x0 - ix, dev.y0 - iy);
            cairo_surface_destroy(s);
            ++stats.rasterised;
            stats.rasterisedPixels += uint64_t(w) * uint64_t(h);
        } else if (entry.pattern) {
            ++stats.cacheHits;
        }
        return &entry;
    }

    // The cached surface to paint from. Band workers must not share cairo
    // objects (their reference counts are not atomic inside pixman): each
    // wraps the cached pixels in a surface of its own, returned in `own` to be
    // destroyed once set as the source.
    static cairo_surface_t* rasterSurface(cairo_surface_t* src, const Ctx& ctx, cairo_surface_t*& own) {
        if (ctx.pass != Pass::Band) return src;
        own = cairo_image_surface_create_for_data(cairo_image_surface_get_data(src), cairo_image_surface_get_format(src),
                                                  cairo_image_surface_get_width(src),
                                                  cairo_image_surface_get_height(src),
                                                  cairo_image_surface_get_stride(src));
        return own;
    }

    // Copies a cached raster with its top left at the device point (x, y).
    static void paintRaster(const RasterCache::Entry& e, double x, double y, double alpha, Ctx& ctx) {
        cairo_t* cr = ctx.cr;
        cairo_identity_matrix(cr);
        cairo_surface_t* own = nullptr;
        cairo_set_source_surface(cr, rasterSurface(e.surface, ctx, own), x, y);
        if (own) cairo_surface_destroy(own);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        if (alpha >= 1)
            cairo_paint(cr);
        else
            cairo_paint_with_alpha(cr, alpha);
        cairo_set_source_rgb(cr, 0, 0, 0);
    }

    void fillBoxCoverage(const Rect& r, const Matrix& m, double a, Ctx& ctx) {
        setMatrix(ctx.cr, m);
        cairo_rectangle(ctx.cr, r.x, r.y, r.width, r.height);
        cairo_set_source_rgba(ctx.cr, 0, 0, 0, a);
        cairo_fill(ctx.cr);
    }

    void drawGraphics(const Graphics& g, const DisplayObject& owner, const Matrix& m, double a, Ctx& ctx) {
        if (g.empty()) return;
        const GraphicsInfo info = this->info(ctx, g, owner);
        if (!info.finite) traceOnce(ctx, owner, &g, "non-finite numbers in graphics; those items are not drawn");
        cairo_t* cr = ctx.cr;
        if (ctx.maskMode) {
            if (!cr) return;
            setMatrix(cr, m);
            for (const auto& item : g.items()) {
                if (!item.fill || item.path.empty() || (!info.finite && !itemFinite(item))) continue;
                cairo_new_path(cr);
                appendCairoPath(cr, item.path);
                cairo_set_fill_rule(cr, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
                cairo_set_source_rgba(cr, 0, 0, 0, a);
                cairo_fill(cr);
            }
            return;
        }
        if (a <= 0 || info.box.isEmpty()) return;

        // On the pixel grid the raster depends only on the 2x2 part and the
        // sub-pixel offset, whether cached or drawn directly.
        if (std::fabs(m.tx) > 1e7 || std::fabs(m.ty) > 1e7) return;
        const GridPlacement grid = placeOnGrid(m);
        const Matrix& snapped = grid.matrix;
        const int ix = grid.ix, iy = grid.iy;
        IRect dev = deviceBox(snapped, info.box, 2);
        if (dev.meet(ctx.clip).empty()) return;

        // Content larger than a raster may be is cached by the part that
        // shows on the screen, once that part has stayed the same from one
        // frame to the next (a panel or a machine at rest that reaches off
        // the screen); one such raster per piece of content. Not in bitmap
        // data: strips cut from large art are pictures of their own already.
        IRect part = dev;
        uint64_t content = info.hash;
        bool atOnce = false;
        // Asked whenever it is drawn, so that a frame drawn from an exact
        // raster, or under a plain translation before a turn starts, still
        // counts in the motion.
        const bool moving = ctx.frames && caching && info.costly && dev.area() <= kMaxMotionPiece &&
                            (ctx.pass == Pass::Band ? motion.movingNow(g, owner.lifeToken())
                                                    : motion.moving(g, owner.lifeToken(), snapped)) &&
                            !isPureTranslation(snapped);
        if (dev.area() > kMaxRasterPixels && (ctx.frames || ctx.ahead) && caching && info.costly &&
            drawTiled(g, owner, info, grid, dev, a, ctx))
            return;
        if (dev.area() > kMaxRasterPixels) {
            part = dev.meet(ctx.clip);
            HashMix mixer(content);
            for (int v : {part.x0 - ix, part.y0 - iy, part.x1 - ix, part.y1 - iy}) mixer.add(uint64_t(uint32_t(v)));
            for (double v : {snapped.a, snapped.b, snapped.c, snapped.d}) mixer.add(v);
            content = mixer.h;
            atOnce = ctx.screen && ctx.pass != Pass::Band && keepLatestPart(owner, content);
            if (!atOnce && ctx.pass != Pass::Band) part = {};
        }
        if (caching && !part.empty() && part.area() <= kMaxRasterPixels) {
            RasterKey key{content,          float(snapped.a),
                          float(snapped.b), float(snapped.c),
                          float(snapped.d), uint8_t(grid.qx),
                          uint8_t(grid.qy), info.singlePiece ? uint16_t(0xFFFF) : uint16_t(std::lround(a * 65534))};
            if (atOnce) parts[&owner].key = key;
            // On the window's frames, costly pieces make their rasters within
            // the frame's share (ten dolls lifted at once would make them all
            // in one frame), and are drawn meanwhile from a raster they were
            // drawn from before: at a nearby scale while they move or have
            // just stopped, at another offset once they hold their scale (a
            // doll dragged about).
            const bool budgeted = ctx.frames && caching && info.costly && dev.area() <= kMaxMotionPiece &&
                                  ctx.pass != Pass::Band && !atOnce;
            const bool settling = budgeted && motion.settling(g);
            const double enlarge = settling ? kBorrowEnlarge : kCloseEnlarge;
            const double shrink = settling ? kBorrowShrink : kCloseShrink;
            const RasterCache::Entry* found = budgeted ? raster.peek(key) : nullptr;
            if (budgeted && (!found || !found->surface) && motion.shifting(g) && drawAtOtherOffset(key, grid, a, ctx)) {
                resampledNow.push_back(&owner);
                return;
            }
            const RasterCache::Entry* e = nullptr;
            if (budgeted && found && !found->surface && motionPixelsNow + part.area() > kMotionPixelsPerFrame &&
                drawBorrowed(g, owner, info, snapped, a, ctx, enlarge, shrink)) {
                bool created = false;
                raster.touch(key, created);  // still wanted later
                ++stats.deferred;
                resampledNow.push_back(&owner);
                return;
            } else {
                if (budgeted && found && !found->surface) motionPixelsNow += part.area();
                // Seen before under this transform: worth a raster now.
                e = rasterOf(key, part, ix, iy, snapped, ctx, atOnce, [&](cairo_t* rc, const Matrix& local, int, int) {
                    paintItems(rc, g, local, info.singlePiece ? 1.0 : a, !info.finite);
                });
            }
            if (e && e->surface) {
                if (ctx.frames && info.costly && dev.area() <= kMaxMotionPiece && ctx.pass != Pass::Band)
                    remember(g, owner, key,
                             Matrix(snapped).then(Matrix::translation(-(ix + e->ox), -(iy + e->oy))));
                if (!cr) return;
                paintRaster(*e, ix + e->ox, iy + e->oy, info.singlePiece ? a : 1.0, ctx);
                return;
            }
            if (moving && drawResampled(g, owner, info, snapped, a, ctx)) {
                if (ctx.pass != Pass::Band) resampledNow.push_back(&owner);
                return;
            }
            if (budgeted && drawBorrowed(g, owner, info, snapped, a, ctx, enlarge, shrink)) {
                resampledNow.push_back(&owner);
                return;
            }
        }
        if (ctx.pass != Pass::Band) ++stats.direct;
        if (!cr) return;
        // Into bitmap data, of content reaching beyond the target (a strip
        // cut from long art): only the parts of its paths that reach in.
        const bool cut = !ctx.screen && (dev.x0 < ctx.clip.x0 || dev.y0 < ctx.clip.y0 || dev.x1 > ctx.clip.x1 ||
                                         dev.y1 > ctx.clip.y1);
        const Rect within{double(ctx.clip.x0), double(ctx.clip.y0), double(ctx.clip.x1 - ctx.clip.x0),
                          double(ctx.clip.y1 - ctx.clip.y0)};
        paintItems(cr, g, snapped, a, !info.finite, cut ? &within : nullptr);
    }

    // A costly piece carried along under a 2x2 part it held before (a doll's
    // limb at an angle while the doll is dragged) stands at a new half-pixel
    // offset nearly every frame: drawn from its raster at another offset, a
    // plain copy half a pixel off, instead of a raster made for each offset
    // or one turned into place. Once it holds still it is drawn exactly
    // again (the caller marks it changed for that). Returns false when there
    // is no such raster.
    bool drawAtOtherOffset(const RasterKey& key, const GridPlacement& grid, double a, Ctx& ctx) {
        for (uint8_t qx : {0, 1})
            for (uint8_t qy : {0, 1}) {
                if (qx == key.qx && qy == key.qy) continue;
                RasterKey other = key;
                other.qx = qx;
                other.qy = qy;
                const RasterCache::Entry* found = raster.peek(other);
                if (!found || !found->surface) continue;
                bool created = false;
                raster.touch(key, created);  // wanted once it holds still
                const RasterCache::Entry& e = raster.touch(other, created);
                ++stats.shifted;
                // Its content stands (key - other) half pixels away: the
                // nearest whole pixel, half up.
                if (ctx.cr)
                    paintRaster(e, grid.ix + e.ox + (key.qx > qx ? 1 : 0), grid.iy + e.oy + (key.qy > qy ? 1 : 0),
                                key.alpha == 0xFFFF ? a : 1.0, ctx);
                return true;
            }
        return false;
    }

    // Costly content larger than one raster, on the window's frames: kept as
    // tiles on a grid fixed to its whole-pixel origin, so that the tiles serve
    // wherever it is moved by whole pixels and whatever part of the screen is
    // redrawn (a doll dragged over a house redraws other rectangles each
    // frame). A tile is made once the content has held its place and pose
    // since the previous frame, a few a frame; the rest is drawn as vectors
    // meanwhile. Tiles hold a share of the cache of their own: content showing
    // more than a quarter of that is left to the vectors, unless it shows at
    // most half of it and is not much larger than the screen (a house filling
    // it; a sky reaching far beyond it stays vectors). Returns false when it
    // is to be drawn as usual. Prepared ahead, the tiles within the clip are
    // made as if it had held still, within the call's pixels (aheadPixels);
    // those left over are noted (aheadLeft).
    static constexpr int kTile = 256;
    static constexpr int64_t kTilePixelsPerFrame = 4 * int64_t(kTile) * kTile;
    int64_t tilePixelsNow = 0;
    int64_t aheadPixels = 0;
    bool aheadLeft = false;
    uint64_t screenFrame = 0;
    struct Still {
        std::weak_ptr<void> owner;
        uint64_t pose = 0;
        uint64_t since = 0;  // the screen frame it took this pose in
    };
    std::unordered_map<const DisplayObject*, Still> stills;

    bool heldStill(const DisplayObject& o, uint64_t pose) {
        auto it = stills.find(&o);
        if (it != stills.end() && o.holdsToken(it->second.owner) && it->second.pose == pose)
            return it->second.since < screenFrame;
        if (stills.size() > 4096)
            for (auto p = stills.begin(); p != stills.end();) p = p->second.owner.expired() ? stills.erase(p) : std::next(p);
        stills[&o] = {o.lifeToken(), pose, screenFrame};
        return false;
    }

    bool drawTiled(const Graphics& g, const DisplayObject& owner, const GraphicsInfo& info, const GridPlacement& grid,
                   const IRect& dev, double a, Ctx& ctx) {
        if (ctx.maskMode) return false;
        // Tiles of more than the share holds would push each other out.
        const uint64_t shownBytes = uint64_t(dev.meet(ctx.target).area()) * 4;
        if (shownBytes * 4 > raster.tileShare() &&
            (shownBytes > raster.tileShare() / 2 || dev.area() > 2 * ctx.target.area()))
            return false;
        const Matrix& m = grid.matrix;
        const IRect shown = dev.meet(ctx.clip);
        if (shown.empty()) return true;
        HashMix pose(info.hash);
        for (double v : {m.a, m.b, m.c, m.d}) pose.add(v);
        for (int v : {grid.ix, grid.iy, grid.qx, grid.qy}) pose.add(uint64_t(uint32_t(v)));
        const bool still = ctx.ahead || (ctx.pass != Pass::Band && heldStill(owner, pose.h));
        auto index = [](int d) { return d >= 0 ? d / kTile : -((-d + kTile - 1) / kTile); };
        const int i0 = index(shown.x0 - grid.ix), i1 = index(shown.x1 - 1 - grid.ix);
        const int j0 = index(shown.y0 - grid.iy), j1 = index(shown.y1 - 1 - grid.iy);
        const uint16_t alpha = info.singlePiece ? uint16_t(0xFFFF) : uint16_t(std::lround(a * 65534));
        std::vector<IRect> missing;
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const IRect tile = dev.meet({grid.ix + i * kTile, grid.iy + j * kTile, grid.ix + (i + 1) * kTile,
                                             grid.iy + (j + 1) * kTile});
                if (tile.meet(ctx.clip).empty()) continue;
                HashMix content(info.hash);
                for (int v : {i, j, tile.x0 - grid.ix, tile.y0 - grid.iy, tile.x1 - grid.ix, tile.y1 - grid.iy})
                    content.add(uint64_t(uint32_t(v)));
                const RasterKey key{content.h, float(m.a), float(m.b), float(m.c), float(m.d),
                                    uint8_t(grid.qx | kTileOffset), uint8_t(grid.qy), alpha};
                const RasterCache::Entry* e = raster.peek(key);
                if (e && e->surface && ctx.pass != Pass::Band) {
                    bool created = false;
                    e = &raster.touch(key, created);
                    ++stats.cacheHits;
                } else if ((!e || !e->surface) && still &&
                           (ctx.ahead ? tile.area() <= aheadPixels
                                      : tilePixelsNow + tile.area() <= kTilePixelsPerFrame)) {
                    if (ctx.ahead)
                        aheadPixels -= tile.area();
                    else
                        tilePixelsNow += tile.area();
                    e = rasterOf(key, tile, grid.ix, grid.iy, m, ctx, true, [&](cairo_t* rc, const Matrix& local, int, int) {
                        paintItems(rc, g, local, info.singlePiece ? 1.0 : a, !info.finite);
                    });
                }
                if (!e || !e->surface) {
                    missing.push_back(tile.meet(ctx.clip));
                    aheadLeft = aheadLeft || ctx.ahead;
                    continue;
                }
                if (ctx.cr) paintRaster(*e, grid.ix + e->ox, grid.iy + e->oy, info.singlePiece ? a : 1.0, ctx);
            }
        if (missing.empty()) return true;
        if (ctx.pass != Pass::Band) ++stats.direct;
        if (!ctx.cr) return true;
        cairo_t* cr = ctx.cr;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        for (const IRect& r : missing) cairo_rectangle(cr, r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        cairo_clip(cr);
        paintItems(cr, g, m, a, !info.finite);
        cairo_restore(cr);
        return true;
    }

    // The raster each piece of costly content was last drawn from on the
    // screen, and the matrix from its content to that raster's pixels.
    struct Drawn {
        std::weak_ptr<void> owner;
        RasterKey key;
        Matrix toRaster;
    };
    std::unordered_map<const Graphics*, Drawn> drawn;
    size_t drawnSweepAt = 1024;

    void remember(const Graphics& g, const DisplayObject& owner, const RasterKey& key, const Matrix& toRaster) {
        Drawn& d = drawn[&g];
        d.owner = owner.lifeToken();
        d.key = key;
        d.toRaster = toRaster;
        if (drawn.size() >= drawnSweepAt) {
            for (auto it = drawn.begin(); it != drawn.end();) it = it->second.owner.expired() ? drawn.erase(it) : std::next(it);
            drawnSweepAt = std::max<size_t>(1024, drawn.size() * 2);
        }
    }

    // A piece with no raster of its own under its transform yet: drawn from
    // the raster it was last drawn from, turned, scaled and moved into place
    // with filtering, when that stretches the raster by at most `enlarge` and
    // shrinks it by at most `shrink` along any direction. Returns false when
    // there is none such. While it moves or has just stopped, a quarter
    // larger serves (the first frames of a lift, a tween of 0.2 s);
    // otherwise only what a raster made at a nearby scale would give.
    static constexpr double kBorrowEnlarge = 1.25, kBorrowShrink = 0.5;
    static constexpr double kCloseEnlarge = 1.05, kCloseShrink = 0.7;
    bool drawBorrowed(const Graphics& g, const DisplayObject& owner, const GraphicsInfo& info, const Matrix& m, double a,
                      Ctx& ctx, double enlarge = kBorrowEnlarge, double shrink = kBorrowShrink) {
        auto it = drawn.find(&g);
        if (it == drawn.end()) return false;
        const Drawn& d = it->second;
        if (!owner.holdsToken(d.owner))
            return false;
        const uint16_t alpha = info.singlePiece ? uint16_t(0xFFFF) : uint16_t(std::lround(a * 65534));
        if (d.key.alpha != alpha || !d.toRaster.invertible()) return false;
        const RasterCache::Entry* e = raster.peek(d.key);
        if (!e || !e->surface) return false;
        const Matrix rest = d.toRaster.inverted().then(m);
        const double sum = rest.a * rest.a + rest.b * rest.b + rest.c * rest.c + rest.d * rest.d;
        const double det = std::fabs(rest.determinant());
        const double root = std::sqrt(std::max(0.0, sum * sum - 4 * det * det));
        const double largest = std::sqrt((sum + root) / 2), smallest = std::sqrt(std::max(0.0, (sum - root) / 2));
        if (!(largest <= enlarge && smallest >= shrink)) return false;
        bool created = false;
        raster.touch(d.key, created);
        ++stats.resampled;
        if (!ctx.cr) return true;
        paintTurned(ctx.cr, e->surface, 0, 0, rest, info, a);
        return true;
    }

    // A raster turned and scaled into place through m, filtered.
    static void paintTurned(cairo_t* cr, cairo_surface_t* s, double ox, double oy, const Matrix& m,
                            const GraphicsInfo& info, double a) {
        if (paintTurnedRaster(cr, s, Matrix::translation(ox, oy).then(m), !info.singlePiece || a >= 1 ? 1.0 : a)) return;
        setMatrix(cr, m);
        cairo_set_source_surface(cr, s, ox, oy);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        if (!info.singlePiece || a >= 1)
            cairo_paint(cr);
        else
            cairo_paint_with_alpha(cr, a);
        cairo_set_source_rgb(cr, 0, 0, 0);
    }

    // Content under a 2x2 transform that keeps changing, with no raster of
    // its own there: drawn from a raster at a nearby scale along its own
    // axes (made at once; the steps are few), turned and scaled the rest of
    // the way. Returns false when it is to be drawn as vectors.
    bool drawResampled(const Graphics& g, const DisplayObject& owner, const GraphicsInfo& info, const Matrix& m,
                       double a, Ctx& ctx) {
        const uint16_t alpha = info.singlePiece ? uint16_t(0xFFFF) : uint16_t(std::lround(a * 65534));
        auto keyOf = [&](const MotionScale& ms) {
            return RasterKey{info.hash, float(ms.sx), 0, 0, float(ms.sy), kAnyOffset, kAnyOffset, alpha};
        };
        MotionScale ms;
        if (!motionScale(m, ms)) return false;
        if (motion.growing(g)) motionScale(m, ms, kMotionStepsShared);
        // A raster of a step or two above serves as well.
        const RasterCache::Entry* e = nullptr;
        for (int above = 0; above <= kMotionStepsShared && !e; ++above) {
            MotionScale larger;
            if (!motionScale(m, larger, above)) break;
            const RasterCache::Entry* found = raster.peek(keyOf(larger));
            if (found && found->surface) {
                ms = larger;
                bool created = false;
                e = ctx.pass == Pass::Band ? found : &raster.touch(keyOf(larger), created);
                if (ctx.pass != Pass::Band) ++stats.cacheHits;
            }
        }
        // Shrinking (a doll put down): the raster it was drawn from serves.
        if (!e && ctx.pass != Pass::Band && drawBorrowed(g, owner, info, m, a, ctx, kCloseEnlarge, kCloseShrink))
            return true;
        if (!e) {
            const Matrix scaled = Matrix::scaling(ms.sx, ms.sy);
            const IRect box = deviceBox(scaled, info.box, 2);
            if (box.empty() || box.area() > kMaxRasterPixels) return false;
            if (ctx.pass != Pass::Band) {
                if (motionPixelsNow + box.area() > kMotionPixelsPerFrame) return ++stats.deferred, false;
                motionPixelsNow += box.area();
            }
            e = rasterOf(keyOf(ms), box, 0, 0, scaled, ctx, true, [&](cairo_t* rc, const Matrix& local, int, int) {
                paintItems(rc, g, local, info.singlePiece ? 1.0 : a, !info.finite);
            });
        }
        if (!e || !e->surface) return false;
        if (ctx.pass != Pass::Band) {
            ++stats.resampled;
            remember(g, owner, keyOf(ms), Matrix::scaling(ms.sx, ms.sy).then(Matrix::translation(-e->ox, -e->oy)));
        }
        if (!ctx.cr) return true;
        cairo_surface_t* own = nullptr;
        paintTurned(ctx.cr, rasterSurface(e->surface, ctx, own), e->ox, e->oy, ms.rest, info, a);
        if (own) cairo_surface_destroy(own);
        return true;
    }

    // A branch whose own scale or rotation keeps changing while nothing
    // inside it changes (a doll lifted or put down with a scale tween): on
    // the window's frames it is drawn from one picture of the whole branch,
    // made from its pieces' rasters under the transform it last held still
    // in, turned and scaled into place, instead of piece by piece. Once it
    // holds still its pieces are drawn exactly again (it is marked changed
    // for that). Returns false when it is to be drawn as usual.
    struct BranchPose {
        std::weak_ptr<void> owner;
        uint64_t hash = 0;
        Matrix last;   // the content matrix it was last drawn through
        Matrix still;  // the last one it was drawn through in two frames running
        bool hasStill = false;
        uint64_t seen = 0;                 // the screen frame it was last drawn in
        uint64_t changed = 0, before = 0;  // the last two screen frames its 2x2 part changed in
        bool moving = false;               // the decision of frame `seen`
        uint64_t hashSeen = 0;             // the screen frame `hash` was taken in
        bool held = false;                 // whether it is drawn as one picture in frame hashSeen
        bool unstable = false;             // what is inside changed during this motion
    };
    std::unordered_map<const DisplayObject*, BranchPose> branchPoses;
    size_t branchSweepAt = 1024;
    // Pixels of such pictures made in one frame; beyond, the rest is drawn
    // piece by piece.
    int64_t branchPixelsNow = 0;
    static constexpr int64_t kBranchPixelsPerFrame = 1024 * 1024;

    // Whether the branch holds at least two pieces, one of them costly.
    bool worthOnePicture(const Ctx& ctx, const DisplayObject& o, int& pieces, bool& costly, int depth = 0) {
        if (depth > kMaxDepth || pieces > 64) return true;
        const Graphics* g = nullptr;
        if (auto* c = dynamic_cast<const Container*>(&o)) {
            g = &c->graphics();
            for (const auto& ch : c->children())
                if (ch->visible() && !masks.count(ch.get())) worthOnePicture(ctx, *ch, pieces, costly, depth + 1);
        } else if (auto* s = dynamic_cast<const Shape*>(&o)) {
            g = &s->graphics();
        } else {
            ++pieces;
        }
        if (g && !g->empty()) {
            ++pieces;
            costly = costly || info(ctx, *g, o).costly;
        }
        return pieces >= 2 && costly;
    }

    void sweepBranchPoses() {
        if (branchPoses.size() < branchSweepAt) return;
        for (auto p = branchPoses.begin(); p != branchPoses.end();)
            p = p->second.owner.expired() ? branchPoses.erase(p) : std::next(p);
        branchSweepAt = std::max<size_t>(1024, branchPoses.size() * 2);
    }

    static bool same2x2(const Matrix& p, const Matrix& q) { return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d; }

    bool drawMovingBranch(const DisplayObject& o, const Matrix& m, double a, Ctx& ctx) {
        if (!ctx.frames || !caching || ctx.pass != Pass::Direct || ctx.maskMode || !ctx.cr || a <= 0) return false;
        auto* c = dynamic_cast<const Container*>(&o);
        if (!c || c->children().empty()) return false;
        // Branches of one piece gain nothing.
        if (c->children().size() < 2) return false;
        auto [it, inserted] = branchPoses.try_emplace(&o);
        BranchPose& pose = it->second;
        if (inserted || !o.holdsToken(pose.owner))
            pose = {o.lifeToken(), 0, m, m, false, screenFrame, 0, 0, false, 0, false, false};
        // Decided once a frame (a frame may be drawn in several rectangles).
        if (pose.seen != screenFrame) {
            const bool turned = !same2x2(pose.last, m);
            if (turned) {
                pose.before = pose.changed;
                pose.changed = screenFrame;
            }
            // From its first change on: a branch turned once is drawn
            // exactly again in the next frame.
            pose.moving = turned || (pose.before > 0 && screenFrame - pose.before < kMotionFrames);
            // Drawn in two frames running through one transform: its
            // pieces have their rasters there. What is inside is only
            // looked at once it moves.
            if (!pose.moving && !turned && pose.last.tx == m.tx && pose.last.ty == m.ty) {
                pose.still = m;
                pose.hasStill = true;
                pose.hash = 0;
                pose.unstable = false;
            }
            pose.last = m;
            pose.seen = screenFrame;
        }
        if (!pose.moving || !pose.hasStill || same2x2(pose.still, m)) return false;
        // What is inside as in the frame before, or the first frame of the
        // motion; once it changes while the branch moves (a doll swinging
        // its limbs as it grows) its pieces are drawn as usual until it
        // holds still again.
        if (pose.hashSeen != screenFrame) {
            const uint64_t hash = branchHash(ctx, o);
            if (pose.hash && pose.hash != hash) pose.unstable = true;
            pose.held = hash && !pose.unstable;
            pose.hash = hash;
            pose.hashSeen = screenFrame;
        }
        if (!pose.held) return false;
        const uint64_t hash = pose.hash;
        int pieces = 0;
        bool costly = false;
        if (!worthOnePicture(ctx, o, pieces, costly)) return false;
        const Rect box = branchBox(ctx, o, false);
        if (box.isEmpty() || !std::isfinite(box.x + box.y + box.width + box.height)) return false;
        if (std::fabs(pose.still.tx) > 1e7 || std::fabs(pose.still.ty) > 1e7) return false;
        if (std::fabs(m.tx) > 1e7 || std::fabs(m.ty) > 1e7) return false;

        // The picture is made on the grid its pieces were placed on then.
        const GridPlacement grid = placeOnGrid(pose.still);
        const Matrix& placed = grid.matrix;
        const IRect dev = deviceBox(placed, box, 2);
        if (dev.empty() || dev.area() > kMaxRasterPixels) return false;
        const Matrix toRaster = Matrix(placed).then(Matrix::translation(-dev.x0, -dev.y0));
        if (!toRaster.invertible()) return false;
        const Matrix rest = toRaster.inverted().then(m);
        const double sum = rest.a * rest.a + rest.b * rest.b + rest.c * rest.c + rest.d * rest.d;
        const double det = std::fabs(rest.determinant());
        const double root = std::sqrt(std::max(0.0, sum * sum - 4 * det * det));
        const double largest = std::sqrt((sum + root) / 2), smallest = std::sqrt(std::max(0.0, (sum - root) / 2));
        if (!(largest <= kBorrowEnlarge && smallest >= kBorrowShrink)) return false;
        if (deviceBox(m, box, 0).meet(ctx.clip).empty()) return true;

        HashMix salt(hash);
        salt.add(uint64_t(0xB4A2C4u));
        salt.add(uint64_t(grid.qx));
        salt.add(uint64_t(grid.qy));
        const RasterKey key{salt.h,          float(placed.a), float(placed.b),
                            float(placed.c), float(placed.d), kAnyOffset,
                            kAnyOffset,      uint16_t(std::lround(std::min(a, 1.0) * 65534))};
        const RasterCache::Entry* e = raster.peek(key);
        if (e && e->surface) {
            bool created = false;
            raster.touch(key, created);
            ++stats.cacheHits;
        } else {
            if (branchPixelsNow + dev.area() > kBranchPixelsPerFrame) return false;
            branchPixelsNow += dev.area();
            e = rasterOf(key, dev, dev.x0, dev.y0, placed, ctx, true, [&](cairo_t* rc, const Matrix& local, int w, int h) {
                drawBranchInto(rc, o, local, w, h, a, ctx);
            });
        }
        if (!e || !e->surface) return false;
        ++stats.resampled;
        resampledNow.push_back(&o);
        cairo_t* cr = ctx.cr;
        if (paintTurnedRaster(cr, e->surface, rest, 1.0)) return true;
        setMatrix(cr, rest);
        cairo_set_source_surface(cr, e->surface, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        return true;
    }

    void drawBitmap(const Bitmap& b, const Matrix& placed, double a, Ctx& ctx) {
        const BitmapData* data = b.bitmapData().get();
        if (!data) return;
        if (data == ctx.replaced && ctx.replacement) data = ctx.replacement;
        // On whole pixels a bitmap is a plain copy, smoothed or not.
        const Matrix m = snapToWholePixels(placed);
        const bool onGrid = isPureTranslation(m);
        if (!ctx.cr || deviceBox(m, data->rect(), 1).meet(ctx.clip).empty()) return;
        if (ctx.maskMode) {
            fillBoxCoverage(data->rect(), m, a, ctx);
            return;
        }
        if (onGrid && drawRowsOnGrid(b, *data, int(m.tx), int(m.ty), a, ctx)) return;
        // Into bitmap data, well scaled down and smoothed: from a kept picture.
        if (!onGrid && caching && !ctx.screen && ctx.pass == Pass::Direct && data == b.bitmapData().get() &&
            (b.smoothing() || ctx.smoothAll) &&
            scaled.paint(b.bitmapData(), m, a, {ctx.clip.x0, ctx.clip.y0, ctx.clip.x1, ctx.clip.y1}, ctx.cr))
            return;
        cairo_t* cr = ctx.cr;
        cairo_surface_t* s = wrap(*data);
        setMatrix(cr, m);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), !onGrid && (b.smoothing() || ctx.smoothAll)
                                                           ? CAIRO_FILTER_GOOD
                                                           : CAIRO_FILTER_NEAREST);
        if (a >= 1)
            cairo_paint(cr);
        else
            cairo_paint_with_alpha(cr, a);
        // Let go of the pixels now: the data may not outlive this frame.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_surface_destroy(s);
    }

    // A bitmap on whole pixels, in bands of like rows: clear rows are left
    // out, opaque ones are painted as opaque pixels (a plain copy), and rows
    // that later opaque bitmaps cover on the screen are not painted at all.
    bool drawRowsOnGrid(const Bitmap& b, const BitmapData& data, int ix, int iy, double a, Ctx& ctx) {
        // Band workers only read what an earlier pass worked out.
        const std::vector<BitmapData::Row>* rows = ctx.pass == Pass::Band ? data.rowsIfKnown() : &data.rows();
        if (!rows || rows->size() != size_t(data.height())) return false;
        const int x0 = std::max(ix, ctx.clip.x0), x1 = std::min(ix + data.width(), ctx.clip.x1);
        const int y0 = std::max(iy, ctx.clip.y0), y1 = std::min(iy + data.height(), ctx.clip.y1);
        if (x0 >= x1 || y0 >= y1) return true;
        std::vector<std::pair<int, int>> covered;
        if (auto it = plainOrder.find(&b); it != plainOrder.end()) covered = cover.coveredRows(x0, y0, x1, y1, it->second);
        cairo_t* cr = ctx.cr;
        cairo_identity_matrix(cr);
        size_t next = 0;
        for (int y = y0; y < y1;) {
            while (next < covered.size() && covered[next].second <= y) ++next;
            if (next < covered.size() && covered[next].first <= y) {
                y = covered[next].second;
                continue;
            }
            const int end = next < covered.size() ? std::min(y1, covered[next].first) : y1;
            const BitmapData::Row kind = (*rows)[size_t(y - iy)];
            int e = y + 1;
            while (e < end && (*rows)[size_t(e - iy)] == kind) ++e;
            if (kind != BitmapData::Row::Clear) paintRows(data, y - iy, e - y, kind == BitmapData::Row::Opaque, ix, y, a, cr);
            y = e;
        }
        return true;
    }

    // Rows [row, row + n) of data with their top left at the device point
    // (x, y); opaque rows as a surface without alpha, which cairo copies.
    static void paintRows(const BitmapData& data, int row, int n, bool opaque, int x, int y, double a, cairo_t* cr) {
        auto* px = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(data.pixels() + size_t(row) * data.width()));
        cairo_surface_t* s = cairo_image_surface_create_for_data(px, opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                                                 data.width(), n, data.width() * 4);
        cairo_set_source_surface(cr, s, x, y);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        if (a >= 1)
            cairo_paint(cr);
        else
            cairo_paint_with_alpha(cr, a);
        // Let go of the pixels now: the data may not outlive this frame.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_surface_destroy(s);
    }

    void drawText(const TextField& t, const Matrix& m, double a, Ctx& ctx) {
        if (deviceBox(m, t.box(), 2).meet(ctx.clip).empty()) return;
        if (!ctx.cr) {
            if (!ctx.maskMode) ctx.text->prepare(t);
            return;
        }
        if (ctx.maskMode) {
            fillBoxCoverage(t.box(), m, a, ctx);
            return;
        }
        setMatrix(ctx.cr, m);
        ctx.text->draw(ctx.cr, t, a);
    }

    // Draws through draw(ctx) into the target: on this thread for small
    // targets, else a prepare pass and then one band per thread.
    void render(BitmapData& target, const Ctx& base, const std::function<void(Ctx&)>& draw) {
        int w = target.width(), h = target.height();
        if (!pool && maxThreads > 1 && int64_t(w) * h >= kBandMinPixels) {
            int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, maxThreads);
            if (threads > 1) pool = std::make_unique<BandPool>(threads - 1);
        }
        if (!pool || int64_t(w) * h < kBandMinPixels) {
            Ctx ctx = base;
            ctx.pass = Pass::Direct;
            ctx.text = &text;
            drawInto(target, {0, 0, w, h}, ctx, draw);
            return;
        }
        Ctx prep = base;
        prep.pass = Pass::Prepare;
        prep.text = &text;
        draw(prep);
        while (int(bandText.size()) < pool->workers()) bandText.push_back(std::make_unique<TextRenderer>(true));
        int bands = pool->workers() * 2;
        int rows = (h + bands - 1) / bands;
        std::function<void(int, int)> job = [&](int band, int worker) {
            int y0 = band * rows, y1 = std::min(h, y0 + rows);
            if (y0 >= y1) return;
            Ctx ctx = base;
            ctx.pass = Pass::Band;
            ctx.text = bandText[worker].get();
            drawInto(target, {0, y0, w, y1}, ctx, draw);
        };
        pool->run(bands, job);
    }

    void drawInto(BitmapData& target, const IRect& band, Ctx& ctx, const std::function<void(Ctx&)>& draw) {
        auto* px = reinterpret_cast<unsigned char*>(target.pixels() + size_t(band.y0) * target.width());
        cairo_surface_t* s = cairo_image_surface_create_for_data(px, CAIRO_FORMAT_ARGB32, target.width(),
                                                                 band.y1 - band.y0, target.width() * 4);
        cairo_surface_set_device_offset(s, 0, -band.y0);
        cairo_t* cr = cairo_create(s);
        ctx.cr = cr;
        ctx.clip = ctx.clip.meet(band);
        draw(ctx);
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS && ctx.pass == Pass::Direct)
            trace(std::string("[Renderer] cairo: ") + cairo_status_to_string(cairo_status(cr)));
        cairo_destroy(cr);
        cairo_surface_flush(s);
        cairo_surface_destroy(s);
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

Renderer& Renderer::shared() {
    static Renderer r;
    return r;
}

void Renderer::renderStage(const Stage& stage, BitmapData& target, Drawing use) {
    renderStageRects(stage, target, {{0, 0, target.width(), target.height()}}, use);
}

void Renderer::renderStageRects(const Stage& stage, BitmapData& target, const std::vector<PixelRect>& rects,
                                Drawing use) {
    Impl& d = *impl_;
    d.findMasks(stage);
    if (use == Drawing::Screen) d.motion.nextFrame();
    d.motionPixelsNow = 0;
    d.tilePixelsNow = 0;
    d.fadePixelsNow = 0;
    d.branchPixelsNow = 0;
    d.sweepBranchPoses();
    if (use == Drawing::Screen) ++d.screenFrame;
    d.snapScrollers = use == Drawing::Screen && !scrolling::marked().empty();
    const IRect whole{0, 0, target.width(), target.height()};
    for (const PixelRect& r : rects) {
        const IRect area = whole.meet({r.x0, r.y0, r.x1, r.y1});
        if (area.empty()) continue;
        Impl::Ctx base;
        base.clip = area;
        base.screen = true;
        base.frames = use == Drawing::Screen;
        base.target = whole;
        Matrix identity;
        d.collectCover(stage, identity, base.clip, 0, &identity);
        d.render(target, base, [&](Impl::Ctx& ctx) {
            if (ctx.cr) {
                clipDevice(ctx.cr, area);
                // White where no opaque bitmap will be painted.
                const IRect& c = ctx.clip;
                auto covered = d.cover.coveredRows(c.x0, c.y0, c.x1, c.y1, 0);
                covered.push_back({c.y1, c.y1});
                cairo_set_operator(ctx.cr, CAIRO_OPERATOR_SOURCE);
                cairo_set_source_rgb(ctx.cr, 1, 1, 1);
                int y = c.y0;
                for (const auto& [from, to] : covered) {
                    if (from > y) cairo_rectangle(ctx.cr, c.x0, y, c.x1 - c.x0, from - y);
                    y = to;
                }
                cairo_fill(ctx.cr);
                cairo_set_operator(ctx.cr, CAIRO_OPERATOR_OVER);
                // The video plane lies beneath all display content.
                StageVideos::instance().paint(ctx.cr);
            }
            d.drawObject(stage, identity, 1.0, ctx, &identity);
        });
        d.plainOrder.clear();
        d.cover.clear();
    }
    target.touch();
    for (const DisplayObject* o : d.resampledNow) damage::willChange(*o);
    d.resampledNow.clear();
    d.snapScrollers = false;
}

bool Renderer::renderStageIfChanged(const Stage& stage, BitmapData& target) {
    Impl& d = *impl_;
    if (d.lastTarget == &target && d.lastChange == DisplayObject::changeCount() && d.lastVersion == target.version() &&
        d.lastW == target.width() && d.lastH == target.height())
        return false;
    renderStage(stage, target);
    d.lastTarget = &target;
    d.lastChange = DisplayObject::changeCount();
    d.lastVersion = target.version();
    d.lastW = target.width();
    d.lastH = target.height();
    return true;
}

void Renderer::renderBranch(const DisplayObject& source, const Matrix& matrix, BitmapData& target, bool smoothing) {
    if (!finiteMatrix(matrix)) {
        trace("[" + source.className() + "] draw with a non-finite matrix ignored");
        return;
    }
    if (!drawable(matrix)) return;
    // A branch that shows the target sees it as it was before this draw.
    BitmapDataPtr before = Impl::shows(source, &target) ? target.clone() : nullptr;
    impl_->findMasks(*source.root());
    Impl::Ctx base;
    base.clip = {0, 0, target.width(), target.height()};
    base.smoothAll = smoothing;
    base.replaced = &target;
    base.replacement = before.get();
    impl_->render(target, base, [&](Impl::Ctx& ctx) { impl_->drawContent(source, matrix, 1.0, ctx); });
    target.touch();
}

void Renderer::paintDetached(const DisplayObject& source, const Matrix& matrix, BitmapData& target) {
    if (!finiteMatrix(matrix)) {
        trace("[" + source.className() + "] draw with a non-finite matrix ignored");
        return;
    }
    if (!drawable(matrix)) return;
    // No mask to find: the count of mask users belongs to the main thread.
    impl_->masks.clear();
    Impl::Ctx base;
    base.clip = {0, 0, target.width(), target.height()};
    base.smoothAll = true;
    impl_->render(target, base, [&](Impl::Ctx& ctx) { impl_->drawContent(source, matrix, 1.0, ctx); });
    target.touch();
}

void Renderer::prepareObject(const DisplayObject& object, const Matrix& parent) {
    if (!finiteMatrix(parent)) return;
    Impl& d = *impl_;
    // The masks its own objects use; the tree beyond is not walked.
    d.findMasks(object);
    Impl::Ctx ctx;
    ctx.pass = Impl::Pass::Prepare;
    ctx.text = &d.text;
    constexpr int reach = 1 << 20;  // off the screen too
    ctx.clip = {-reach, -reach, reach, reach};
    d.drawObject(object, parent, 1.0, ctx);
}

bool Renderer::prepareTiles(const DisplayObject& object, const Matrix& parent, const PixelRect& within,
                            int64_t& pixels) {
    if (!finiteMatrix(parent) || within.empty()) return true;
    Impl& d = *impl_;
    if (!d.caching) return true;
    d.findMasks(object);
    Impl::Ctx ctx;
    ctx.pass = Impl::Pass::Prepare;
    ctx.text = &d.text;
    ctx.ahead = true;
    ctx.clip = ctx.target = {within.x0, within.y0, within.x1, within.y1};
    d.aheadPixels = std::max<int64_t>(0, pixels);
    d.aheadLeft = false;
    d.drawObject(object, parent, 1.0, ctx);
    pixels = d.aheadPixels;
    return !d.aheadLeft;
}

bool Renderer::prepareLayer(const DisplayObject& layer, const Matrix& parent, const PixelRect& within, int maxTiles) {
    if (!finiteMatrix(parent) || within.empty() || layer.alpha() < 1) return false;
    const Matrix m = layer.matrix().then(parent);
    if (!drawable(m)) return false;
    Impl& d = *impl_;
    d.findMasks(layer);
    Impl::Ctx ctx;
    ctx.pass = Impl::Pass::Prepare;
    ctx.text = &d.text;
    ctx.clip = {within.x0, within.y0, within.x1, within.y1};
    return d.caching && d.prepareCutVeil(layer, m, maxTiles, ctx);
}

bool Renderer::writeStagePng(const Stage& stage, const std::string& path) {
    BitmapData shot(stage.stageWidth(), stage.stageHeight());
    shared().renderStage(stage, shot);
    return shot.savePng(path);
}

void Renderer::setCaching(bool on) {
    impl_->caching = on;
}
void Renderer::setMaxThreads(int n) {
    impl_->maxThreads = std::clamp(n, 1, kMaxThreads);
    impl_->pool.reset();
}
void Renderer::setCacheBudget(size_t bytes) {
    impl_->raster.setBudget(bytes);
}
void Renderer::trimCache(size_t keepBytes) {
    impl_->raster.trimTo(keepBytes);
}
void Renderer::clearCache() {
    impl_->raster.clear();
    impl_->scaled.clear();
    impl_->text.clear();
    for (auto& t : impl_->bandText) t->clear();
}
Renderer::Stats Renderer::stats() const {
    Stats s = impl_->stats;
    s.cacheBytes = impl_->raster.bytes();
    return s;
}

}  // namespace rt
