/*
 * Describes vector content and keeps rasters of it within a byte budget. describeGraphics folds a
 * drawing into a hash, a box and cost flags, and GraphicsInfoTable keeps that result until the
 * version or owner changes. In the cache, touch() must enter a key before store() can attach a
 * surface: until then the key is a placeholder in seen_, afterwards it sits in the list that
 * listOf() picks. map_ points into those lists, so the map, bytes_ and the motion and tile shares
 * must follow every change to them.
 */
#include "rt/render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace rt {
namespace {

// A flat charge for a key, with or without a raster. Together with kMaxSeen it limits placeholders
// to 4096 * 96 = 393216 bytes.
constexpr size_t kPlaceholderBytes = 96;
constexpr size_t kMaxSeen = 4096;
// Beyond this many path commands filling costs more than resampling.
constexpr size_t kCostlyCommands = 24;

// Mixes in one byte at a time, so order matters. Values go in as raw memory, which makes 0.0 and
// -0.0 hash differently.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        auto* s = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ s[i]) * 1099511628211ull;
    }
    void u64(uint64_t v) { bytes(&v, sizeof v); }
    void f64(double v) { bytes(&v, sizeof v); }
};

// Compares the control blocks, which still works after an owner has expired, when lock() could no
// longer tell two owners apart.
bool sameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

GraphicsInfo describeGraphics(const Graphics& g) {
    GraphicsInfo info;
    info.version = g.version();
    Hasher h;
    int pieces = 0;
    size_t commands = 0;
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& item : g.items()) {
        bool ok = true;
        auto check = [&](double v) { ok = ok && std::isfinite(v); };
        h.u64(item.evenOdd ? 3 : 2);
        if (item.fill) {
            const Fill& f = *item.fill;
            h.u64(uint64_t(f.kind) + 10);
            h.u64(f.rgb);
            h.f64(f.alpha);
            check(f.alpha);
            for (double v : {f.x0, f.y0, f.r0, f.x1, f.y1, f.r1}) {
                h.f64(v);
                check(v);
            }
            for (const auto& s : f.stops) {
                h.f64(s.offset);
                h.u64(s.rgb);
                h.f64(s.alpha);
                check(s.offset);
                check(s.alpha);
            }
        }
        // Half the stroke width grows the box on each side: a path from x 10 to 20 with width 4
        // spans 8 to 22.
        double half = 0;
        if (item.stroke) {
            h.u64(20);
            h.f64(item.stroke->width);
            h.u64(item.stroke->rgb);
            h.f64(item.stroke->alpha);
            check(item.stroke->width);
            check(item.stroke->alpha);
            half = std::fabs(item.stroke->width) / 2;
        }
        // Bounds are tried on copies, so an item that turns out not finite, or paints nothing,
        // leaves the box as it was.
        double ix0 = x0, iy0 = y0, ix1 = x1, iy1 = y1;
        for (const auto& c : item.path.cmds) {
            h.u64(uint64_t(c.op) + 30);
            int n = c.op == PathCmd::Op::Close ? 0 : c.op == PathCmd::Op::Quad ? 4 : c.op == PathCmd::Op::Cubic ? 6 : 2;
            for (int i = 0; i < n; ++i) {
                h.f64(c.p[i]);
                check(c.p[i]);
            }
            for (int i = 0; i + 1 < n; i += 2) {
                ix0 = std::min(ix0, c.p[i] - half);
                ix1 = std::max(ix1, c.p[i] + half);
                iy0 = std::min(iy0, c.p[i + 1] - half);
                iy1 = std::max(iy1, c.p[i + 1] + half);
            }
        }
        if (!ok) {
            // The item's values are in the hash already, but it adds nothing to the box, the
            // pieces or the cost.
            info.finite = false;
            continue;
        }
        if (item.path.empty() || (!item.fill && !item.stroke)) continue;
        x0 = ix0, y0 = iy0, x1 = ix1, y1 = iy1;
        pieces += (item.fill ? 1 : 0) + (item.stroke ? 1 : 0);
        commands += item.path.cmds.size();
        if ((item.stroke && item.stroke->width > 0) || (item.fill && item.fill->kind != Fill::Kind::Solid))
            info.costly = true;
    }
    info.hash = h.h;
    // A fill and a stroke on one item count as two pieces; a drawing with nothing to paint counts
    // as single too.
    info.singlePiece = pieces <= 1;
    if (commands > kCostlyCommands) info.costly = true;
    // With no painted item the bounds are still infinite and inverted, so the box keeps its
    // default.
    if (x1 >= x0 && y1 >= y0) info.box = {x0, y0, x1 - x0, y1 - y0};
    return info;
}

const GraphicsInfo& GraphicsInfoTable::get(const Graphics& g, const std::weak_ptr<void>& owner) {
    auto [it, inserted] = slots_.try_emplace(&g);
    Slot& s = it->second;
    // The address alone proves little, since a new Graphics may reuse it; hence the owner is
    // checked beside the version.
    if (inserted || s.info.version != g.version() || s.owner.expired() || !sameOwner(s.owner, owner)) {
        s.owner = owner;
        s.info = describeGraphics(g);
    }
    if (slots_.size() >= sweepAt_) {
        const Graphics* keep = &g;
        sweep();
        return slots_.at(keep).info;
    }
    return s.info;
}

// Changes nothing in the table: on a miss it describes g anew at each call and returns the result
// by value.
GraphicsInfo GraphicsInfoTable::peek(const Graphics& g, const std::weak_ptr<void>& owner) const {
    auto it = slots_.find(&g);
    if (it != slots_.end() && it->second.info.version == g.version() && sameOwner(it->second.owner, owner))
        return it->second.info;
    return describeGraphics(g);
}

void GraphicsInfoTable::sweep() {
    for (auto it = slots_.begin(); it != slots_.end();) it = it->second.owner.expired() ? slots_.erase(it) : ++it;
    // Waiting for twice the survivors keeps sweeps rare as the table grows: 3000 left puts the
    // next one at 6000.
    sweepAt_ = std::max<size_t>(1024, slots_.size() * 2);
}

size_t RasterKeyHash::operator()(const RasterKey& k) const {
    Hasher h;
    h.u64(k.content);
    // Reads four floats starting at a, so they must lie side by side in the key.
    h.bytes(&k.a, sizeof(float) * 4);
    h.u64(uint64_t(k.qx) | uint64_t(k.qy) << 8 | uint64_t(k.alpha) << 16);
    return size_t(h.h);
}

RasterCache::~RasterCache() {
    clear();
}

// Moves a known key to the front of its list. splice relinks the node without copying it, so the
// iterators in map_ stay valid.
RasterCache::Entry& RasterCache::touch(const RasterKey& key, bool& created) {
    auto it = map_.find(key);
    if (it != map_.end()) {
        created = false;
        auto node = it->second;
        if (node->entry.pattern)
            listOf(key).splice(listOf(key).begin(), listOf(key), node);
        else
            seen_.splice(seen_.begin(), seen_, node);
        return node->entry;
    }
    created = true;
    if (seen_.size() >= kMaxSeen) {
        // The map entry goes first, since its key is read from the node that pop_back frees.
        map_.erase(seen_.back().key);
        seen_.pop_back();
        bytes_ -= kPlaceholderBytes;
    }
    seen_.push_front(Node{key, Entry{nullptr, 0, 0, kPlaceholderBytes}});
    map_.emplace(key, seen_.begin());
    bytes_ += kPlaceholderBytes;
    return seen_.front().entry;
}

const RasterCache::Entry* RasterCache::peek(const RasterKey& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second->entry;
}

// Ignores a key that touch() has not entered or that was dropped since. The pattern takes its own
// reference on the surface, so the caller still has to release the one it holds.
void RasterCache::store(const RasterKey& key, cairo_surface_t* surface, int ox, int oy) {
    auto it = map_.find(key);
    if (it == map_.end()) return;
    auto node = it->second;
    std::list<Node>& to = listOf(key);
    if (!node->entry.pattern) to.splice(to.begin(), seen_, node);
    Entry& e = node->entry;
    if (e.pattern) {
        cairo_pattern_destroy(e.pattern);
        // Only rasters count towards a share; a placeholder's bytes were never added there.
        if (inMotion(key) || isTile(key)) shareOf(key) -= e.bytes;
    }
    bytes_ -= e.bytes;
    e.pattern = cairo_pattern_create_for_surface(surface);
    e.surface = surface;
    e.ox = ox;
    e.oy = oy;
    // A 100 x 50 surface with a stride of 400 is charged 400 * 50 + 96 = 20096 bytes.
    e.bytes = size_t(cairo_image_surface_get_stride(surface)) * size_t(cairo_image_surface_get_height(surface)) +
              kPlaceholderBytes;
    bytes_ += e.bytes;
    if (inMotion(key) || isTile(key)) shareOf(key) += e.bytes;
    // The entry just stored is at the front and always survives this pass.
    evict();
}

// Frees the raster at the back, the least recently used end; the list must not be empty.
void RasterCache::drop(std::list<Node>& from) {
    Node& n = from.back();
    if (n.entry.pattern) cairo_pattern_destroy(n.entry.pattern);
    bytes_ -= n.entry.bytes;
    if (inMotion(n.key) || isTile(n.key)) shareOf(n.key) -= n.entry.bytes;
    map_.erase(n.key);
    from.pop_back();
}

// Holds motion and tile rasters to their shares first, then frees ordinary ones before those two
// to meet the whole budget. Each list keeps its last raster, so the total may stay above the
// budget; placeholders are left alone.
void RasterCache::evict() {
    while (motionBytes_ > budget_ / kMotionShare && motion_.size() > 1) drop(motion_);
    while (tileBytes_ > budget_ / kTileShare && tiles_.size() > 1) drop(tiles_);
    while (bytes_ > budget_ && lru_.size() > 1) drop(lru_);
    while (bytes_ > budget_ && motion_.size() > 1) drop(motion_);
    while (bytes_ > budget_ && tiles_.size() > 1) drop(tiles_);
}

void RasterCache::erase(const RasterKey& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return;
    auto node = it->second;
    bytes_ -= node->entry.bytes;
    if (node->entry.pattern) {
        cairo_pattern_destroy(node->entry.pattern);
        if (inMotion(key) || isTile(key)) shareOf(key) -= node->entry.bytes;
        listOf(key).erase(node);
    } else {
        seen_.erase(node);
    }
    map_.erase(it);
}

void RasterCache::setBudget(size_t bytes) {
    budget_ = bytes;
    evict();
}

// Unlike evict(), this may empty the lists, and motion rasters go first, ordinary ones last.
// Placeholders stay: with ten of them, trimTo(0) ends at 960 bytes.
void RasterCache::trimTo(size_t bytes) {
    while (bytes_ > bytes && !motion_.empty()) drop(motion_);
    while (bytes_ > bytes && !tiles_.empty()) drop(tiles_);
    while (bytes_ > bytes && !lru_.empty()) drop(lru_);
}

void RasterCache::clear() {
    // seen_ needs no pass here, as store() moves a key out of it before giving it a pattern.
    for (auto* list : {&lru_, &motion_, &tiles_})
        for (auto& n : *list)
            if (n.entry.pattern) cairo_pattern_destroy(n.entry.pattern);
    lru_.clear();
    motion_.clear();
    tiles_.clear();
    seen_.clear();
    motionBytes_ = tileBytes_ = 0;
    map_.clear();
    bytes_ = 0;
}

}  // namespace rt
