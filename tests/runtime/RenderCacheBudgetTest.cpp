#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/RasterCache.h"
#include "rt/render/Renderer.h"

using namespace rt;

namespace {

// Pictures that differ in size, so each takes a raster of its own.
std::shared_ptr<Shape> picture(int i) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, 30 + i, 30);
    return s;
}

// A raster of a picture above: (30 + i + 4) x 34 pixels with the renderer's
// edge margin, about 4.6 KB.
constexpr size_t kRasterBytes = 5000;

struct OneAtATime {
    Stage stage{100, 100};
    std::vector<std::shared_ptr<Shape>> pictures;
    Renderer renderer;
    BitmapData screen{100, 100};
    explicit OneAtATime(int n) {
        for (int i = 0; i < n; ++i) {
            pictures.push_back(picture(i));
            stage.addChild(pictures.back());
        }
    }
    // Shows picture i alone for a frame.
    void show(int i) {
        for (size_t k = 0; k < pictures.size(); ++k) pictures[k]->setVisible(int(k) == i);
        renderer.renderStage(stage, screen);
    }
    uint64_t rasterised() const { return renderer.stats().rasterised; }
};

}  // namespace

TEST(RenderCacheBudget, EvictionKeepsTheCacheWithinItsBytesLeastRecentlyUsedFirst) {
    OneAtATime t(12);
    const size_t budget = 3 * kRasterBytes + kRasterBytes / 2;
    t.renderer.setCacheBudget(budget);
    t.show(0);
    t.show(0);  // the second sighting rasterises
    ASSERT_EQ(t.rasterised(), 1u);
    for (int i = 1; i < 12; ++i) {
        t.show(i);
        t.show(i);
        t.show(0);  // picture 0 stays in use all along
        EXPECT_LE(t.renderer.stats().cacheBytes, budget) << "after picture " << i;
    }
    EXPECT_EQ(t.rasterised(), 12u);
    // The one in use was kept; the newest survive; the oldest went first.
    t.show(0);
    t.show(11);
    EXPECT_EQ(t.rasterised(), 12u);
    t.show(1);
    t.show(1);
    EXPECT_EQ(t.rasterised(), 13u);
}

TEST(RenderCacheBudget, ALowerBudgetEvictsAtOnce) {
    OneAtATime t(8);
    for (int i = 0; i < 8; ++i) {
        t.show(i);
        t.show(i);
    }
    EXPECT_GE(t.renderer.stats().cacheBytes, 8 * 4000u);
    t.renderer.setCacheBudget(2 * kRasterBytes);
    EXPECT_LE(t.renderer.stats().cacheBytes, 2 * kRasterBytes);
    EXPECT_GT(t.renderer.stats().cacheBytes, 0u);  // the newest raster is kept
    uint64_t before = t.rasterised();
    t.show(7);
    EXPECT_EQ(t.rasterised(), before);
}

TEST(RenderCacheBudget, TrimmingKeepsTheMostRecentlyUsedAndTheBudget) {
    OneAtATime t(8);
    for (int i = 0; i < 8; ++i) {
        t.show(i);
        t.show(i);
    }
    const size_t full = t.renderer.stats().cacheBytes;
    t.renderer.trimCache(full / 2);
    EXPECT_LE(t.renderer.stats().cacheBytes, full / 2);
    uint64_t before = t.rasterised();
    t.show(7);  // newest: kept
    t.show(6);
    EXPECT_EQ(t.rasterised(), before);
    t.show(0);  // oldest: gone, rasterised again on its second sighting
    t.show(0);
    EXPECT_EQ(t.rasterised(), before + 1);
    t.renderer.trimCache(0);  // only the marks of pictures seen once are left
    EXPECT_LT(t.renderer.stats().cacheBytes, kRasterBytes);
}

// Tiles of large content hold a share of their own: many of them push out
// older tiles, never the other pictures.
TEST(RenderCacheBudget, TilesBeyondTheirShareEvictOnlyOlderTiles) {
    RasterCache cache;
    const size_t budget = 64 * 64 * 4 * 64;  // room for 64 rasters of 64x64
    cache.setBudget(budget);
    auto put = [&](uint64_t content, uint8_t qx) {
        const RasterKey key{content, 1, 0, 0, 1, qx, 0, 0xFFFF};
        bool created = false;
        cache.touch(key, created);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
        cache.store(key, s, 0, 0);
        cairo_surface_destroy(s);
        return key;
    };
    std::vector<RasterKey> pictures, tiles;
    for (uint64_t i = 0; i < 8; ++i) pictures.push_back(put(100 + i, 0));
    for (uint64_t i = 0; i < 40; ++i) tiles.push_back(put(1000 + i, kTileOffset));
    for (const RasterKey& k : pictures) EXPECT_NE(cache.peek(k), nullptr);
    size_t kept = 0;
    for (const RasterKey& k : tiles) kept += cache.peek(k) != nullptr;
    EXPECT_LE(kept * 64 * 64 * 4, budget / RasterCache::kTileShare + 64 * 64 * 4);
    EXPECT_GE(kept, 1u);
    EXPECT_NE(cache.peek(tiles.back()), nullptr);  // the newest stays
    EXPECT_EQ(cache.peek(tiles.front()), nullptr);
}
