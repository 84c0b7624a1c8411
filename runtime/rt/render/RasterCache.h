#pragma once
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "rt/core/Geometry.h"
#include "rt/display/Graphics.h"

namespace rt {

// What the renderer knows about one Graphics: a content hash (so identical
// symbol instances share rasters), whether every number is finite, and a box
// around the control points (no cairo call needed).
struct GraphicsInfo {
    uint64_t hash = 0;
    uint64_t version = 0;
    bool finite = true;
    // One piece (a fill or a stroke, not both): alpha can be applied to its
    // raster afterwards without changing the result.
    bool singlePiece = true;
    // Strokes, gradients or many path pieces: dearer to fill as vectors than
    // to resample from a raster (plain solid fills are filled faster than
    // any raster is turned).
    bool costly = false;
    Rect box;
};

// Remembers GraphicsInfo per Graphics, checked against the owner's life
// token and the graphics version so a reused address never reads stale data.
class GraphicsInfoTable {
public:
    const GraphicsInfo& get(const Graphics& g, const std::weak_ptr<void>& owner);
    // Read-only lookup (safe alongside other readers); computes afresh when
    // the table has nothing current.
    GraphicsInfo peek(const Graphics& g, const std::weak_ptr<void>& owner) const;

private:
    struct Slot {
        std::weak_ptr<void> owner;
        GraphicsInfo info;
    };
    void sweep();
    std::unordered_map<const Graphics*, Slot> slots_;
    size_t sweepAt_ = 1024;
};

GraphicsInfo describeGraphics(const Graphics& g);

struct RasterKey {
    uint64_t content = 0;
    float a = 1, b = 0, c = 0, d = 1;
    uint8_t qx = 0, qy = 0;   // sub-pixel offset on the grid of the 2x2 part (PixelGrid.h), or kAnyOffset
    uint16_t alpha = 0xFFFF;  // baked-in alpha when it cannot be applied later
    bool operator==(const RasterKey& o) const {
        return content == o.content && a == o.a && b == o.b && c == o.c && d == o.d && qx == o.qx && qy == o.qy &&
               alpha == o.alpha;
    }
};

// The offset of a raster placed anywhere through a further transform
// (MotionRaster.h), never a grid offset.
constexpr uint8_t kAnyOffset = 0xFF;
// Marks the grid offset of a tile of content larger than one raster.
constexpr uint8_t kTileOffset = 0x80;

struct RasterKeyHash {
    size_t operator()(const RasterKey& k) const;
};

// LRU of rasterised vector content under a byte budget. A key seen once gets
// a placeholder; only a second sighting pays for a raster. Rasters placed
// through a further transform (kAnyOffset: content in motion) are kept apart
// and hold at most budget / kMotionShare bytes, so that what moves never
// crowds out the pictures of what stands still. Tiles of large content
// (kTileOffset) are likewise kept apart within budget / kTileShare.
class RasterCache {
public:
    struct Entry {
        cairo_pattern_t* pattern = nullptr;  // null while only a placeholder
        cairo_surface_t* surface = nullptr;
        int ox = 0, oy = 0;  // raster origin relative to the integer translation
        size_t bytes = 0;
    };
    ~RasterCache();

    // The entry for key, created as a placeholder when absent (then
    // `created` is set); moves it to the front. Valid until the next call.
    Entry& touch(const RasterKey& key, bool& created);
    // Read-only lookup (safe alongside other readers); null when absent.
    const Entry* peek(const RasterKey& key) const;
    // Fills a placeholder with a raster and charges its bytes.
    void store(const RasterKey& key, cairo_surface_t* surface, int ox, int oy);
    // A scroll of the whole hall and back, by day or by night, at a fling's
    // speed or at fractional steps, holds about 70 MB of rasters once items
    // land on the pixel grid: the default keeps it all, so the way back
    // rasterises nothing again.
    static constexpr size_t kDefaultBudget = size_t(96) << 20;
    void setBudget(size_t bytes);
    static constexpr size_t kMotionShare = 16;  // motion rasters: at most budget / kMotionShare
    static constexpr size_t kTileShare = 4;     // tiles: at most budget / kTileShare
    size_t tileShare() const { return budget_ / kTileShare; }
    // Drops the raster or placeholder of key, if any.
    void erase(const RasterKey& key);
    void clear();
    // Drops the least recently used rasters until at most bytes are held.
    void trimTo(size_t bytes);
    size_t bytes() const { return bytes_; }

private:
    struct Node {
        RasterKey key;
        Entry entry;
    };
    void evict();
    static bool inMotion(const RasterKey& k) { return k.qx == kAnyOffset; }
    static bool isTile(const RasterKey& k) { return !inMotion(k) && (k.qx & kTileOffset); }
    std::list<Node>& listOf(const RasterKey& k) { return inMotion(k) ? motion_ : isTile(k) ? tiles_ : lru_; }
    size_t& shareOf(const RasterKey& k) { return inMotion(k) ? motionBytes_ : tileBytes_; }
    void drop(std::list<Node>& from);
    // Rasters, rasters of content in motion, and keys seen once (kept apart
    // and limited by count, so transforms that never repeat cannot crowd out
    // real rasters).
    std::list<Node> lru_, motion_, tiles_, seen_;
    size_t motionBytes_ = 0, tileBytes_ = 0;
    std::unordered_map<RasterKey, std::list<Node>::iterator, RasterKeyHash> map_;
    size_t bytes_ = 0;
    size_t budget_ = kDefaultBudget;
};

}  // namespace rt
