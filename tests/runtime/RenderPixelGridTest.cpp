#include <gtest/gtest.h>

#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/PixelGrid.h"
#include "rt/render/Renderer.h"

using namespace rt;

namespace {

// A bitmap whose every pixel differs from its neighbours, so any resampling shows.
BitmapDataPtr pattern(int w, int h) {
    auto data = std::make_shared<BitmapData>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data->pixels()[y * w + x] = 0xFF000000u | uint32_t(x * 37 % 256) << 16 | uint32_t(y * 53 % 256) << 8 |
                                        uint32_t((x + y) % 2 ? 0xFF : 0x00);
    return data;
}

std::shared_ptr<Shape> disc() {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x3366CC, 0.8);
    s->graphics().drawCircle(6, 6, 5.3);
    return s;
}

// Renders the stage with the content at one place, then at another.
struct TwoPlaces {
    Stage stage{40, 30};
    Renderer renderer;
    bool samePixels(const std::shared_ptr<DisplayObject>& o, Point a, Point b) {
        stage.removeChildren();
        stage.addChild(o);
        BitmapData first(40, 30), second(40, 30);
        o->setPosition(a.x, a.y);
        renderer.renderStage(stage, first);
        o->setPosition(b.x, b.y);
        renderer.renderStage(stage, second);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                if (first.getPixel32(x, y) != second.getPixel32(x, y)) return false;
        return true;
    }
};

}  // namespace

TEST(PixelGrid, PureTranslationsSnapToWholePixelsOthersToHalfPixels) {
    struct Case {
        Matrix m;
        bool pure;
        double tx, ty;  // where placeOnGrid puts it
        int qx, qy, steps;
    };
    const Case cases[] = {
        {Matrix::translation(10.4, 5.6), true, 10, 6, 0, 0, 1},
        {Matrix::translation(-10.5, 0.5), true, -10, 1, 0, 0, 1},  // halves round up on both sides of zero
        {Matrix::translation(-3.2, -7.8), true, -3, -8, 0, 0, 1},
        {{1 + 1e-9, 0, 0, 1 - 1e-9, 2.3, 0}, true, 2, 0, 0, 0, 1},  // rounding noise is still scale 1
        {{2, 0, 0, 2, 10.3, 2.8}, false, 10.5, 3, 1, 0, 2},
        {{1.5, 0, 0, 1.5, -0.3, -1.2}, false, -0.5, -1, 1, 0, 2},
        {Matrix::rotation(90).then(Matrix::translation(4.1, 4.9)), false, 4, 5, 0, 0, 2},
        {{-1, 0, 0, 1, 7.7, 0}, false, 7.5, 0, 1, 0, 2},  // a mirror is not a translation
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tx " << c.m.tx << " a " << c.m.a << " b " << c.m.b);
        EXPECT_EQ(isPureTranslation(c.m), c.pure);
        GridPlacement g = placeOnGrid(c.m);
        EXPECT_DOUBLE_EQ(g.matrix.tx, c.tx);
        EXPECT_DOUBLE_EQ(g.matrix.ty, c.ty);
        EXPECT_EQ(g.qx, c.qx);
        EXPECT_EQ(g.qy, c.qy);
        EXPECT_EQ(g.steps, c.steps);
        EXPECT_DOUBLE_EQ(g.ix + double(g.qx) / g.steps, c.tx);
        EXPECT_DOUBLE_EQ(g.iy + double(g.qy) / g.steps, c.ty);
        Matrix snapped = snapToWholePixels(c.m);
        if (c.pure) {
            EXPECT_EQ(snapped, Matrix::translation(c.tx, c.ty));
        } else {
            EXPECT_EQ(snapped, c.m);
        }
    }
}

TEST(PixelGrid, ABitmapBetweenPixelsDrawsExactlyAsOnTheNearestPixel) {
    for (bool smoothing : {true, false}) {
        SCOPED_TRACE(smoothing ? "smoothed" : "not smoothed");
        TwoPlaces t;
        auto bmp = std::make_shared<Bitmap>(pattern(12, 9), smoothing);
        EXPECT_TRUE(t.samePixels(bmp, {10.4, 5.3}, {10, 5}));
        EXPECT_TRUE(t.samePixels(bmp, {9.6, 4.7}, {10, 5}));
        // Offsets on the way down the tree add up before the snap.
        auto floor = std::make_shared<Sprite>();
        floor->setX(0.3);
        floor->addChild(std::make_shared<Bitmap>(pattern(12, 9), smoothing))->setX(0.3);
        EXPECT_TRUE(t.samePixels(floor, {9.3, 5.2}, {10, 5}));
    }
}

TEST(PixelGrid, AScaledBitmapIsStillResampled) {
    TwoPlaces t;
    auto bmp = std::make_shared<Bitmap>(pattern(12, 9), true);
    bmp->setScale(1.5);
    EXPECT_FALSE(t.samePixels(bmp, {10.4, 5}, {10, 5}));
}

TEST(PixelGrid, AShapeBetweenPixelsDrawsExactlyAsOnTheNearestPixelCachedOrNot) {
    TwoPlaces t;
    auto s = disc();
    // The first sighting is drawn directly, the second rasterised, the third
    // served from the cache: all three give the pixels of the whole position.
    EXPECT_TRUE(t.samePixels(s, {10, 5}, {10.4, 5.3}));
    EXPECT_TRUE(t.samePixels(s, {10.4, 5.3}, {9.7, 4.8}));
    EXPECT_GT(t.renderer.stats().cacheHits, 0u);
}

TEST(PixelGrid, AMovingItemNeedsOneRasterPerGridOffset) {
    struct Case {
        double scale;
        uint64_t rasters;  // offsets on the grid a sweep across one pixel reaches
    };
    for (const Case& c : {Case{1, 1}, Case{1.5, 2}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale);
        Stage stage(40, 30);
        auto s = disc();
        stage.addChild(s);
        s->setScale(c.scale);
        Renderer r;
        BitmapData screen(40, 30);
        for (int tenth = 0; tenth < 10; ++tenth) {
            s->setX(10 + tenth / 10.0);
            for (int sighting = 0; sighting < 3; ++sighting) r.renderStage(stage, screen);
        }
        EXPECT_EQ(r.stats().rasterised, c.rasters);
    }
}
