// Costly content larger than one raster, prepared ahead where it will show
// (a world's house under the flight), is drawn from tiles in its first frame
// on the screen; a sky reaching far beyond the screen stays vectors.
#include <gtest/gtest.h>

#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/frame/ScreenUpdate.h"
#include "rt/render/Renderer.h"

#include "../support/PixelDifference.h"

using namespace rt;

namespace {

constexpr int kW = 1400, kH = 900;

// Strokes and many pieces: costly to fill, larger than one raster.
std::shared_ptr<Shape> house(double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(4, 0x553311);
    s->graphics().beginFill(0xC08850, 0.9);
    s->graphics().drawRect(0, 0, w, h);
    for (int i = 0; i < 12; ++i) {
        s->graphics().beginFill(0x88BBEE);
        s->graphics().drawRoundRect(40 + i * 105, 120 + (i % 3) * 200, 70, 90, 12);
    }
    return s;
}

}  // namespace

TEST(RenderTilesAhead, LargeContentPreparedWhereItWillShowIsDrawnFromTilesInItsFirstFrame) {
    struct Case {
        const char* what;
        double x, y, w, h;
        bool tiled;
    } cases[] = {
        {"a house filling most of the screen", 30.25, 40.5, 1300, 820, true},
        {"a sky reaching far beyond the screen", -2800, -1800, 4 * kW, 4 * kH, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(kW, kH);
        auto shape = house(c.w, c.h);
        shape->setPosition(c.x, c.y);
        shape->setScale(1.02);
        stage.addChild(shape);

        Renderer r;
        // The cache's tile share to the screen as in the game (24 MB to 8 MB).
        r.setCacheBudget(size_t(kW) * kH * 4 * 4 * 3);
        const uint64_t made = r.stats().rasterisedPixels;
        int calls = 0;
        bool done = false;
        const int64_t share = 4 * 256 * 256;  // four tiles a call
        while (!done && calls < 100) {
            int64_t pixels = share;
            done = r.prepareTiles(*shape, Matrix(), {0, 0, kW, kH}, pixels);
            EXPECT_GE(pixels, 0);
            ++calls;
        }
        ASSERT_TRUE(done);
        const uint64_t madeAhead = r.stats().rasterisedPixels - made;
        EXPECT_EQ(madeAhead > 0, c.tiled);
        if (c.tiled) {
            EXPECT_GT(calls, 2) << "made over several calls, within each call's pixels";
            EXPECT_GE(double(madeAhead), c.w * c.h * 1.02 * 1.02) << "every tile of it";
        }

        ScreenUpdate update(r);
        const Renderer::Stats before = r.stats();
        ASSERT_TRUE(update.update(stage).drawn);
        EXPECT_EQ(r.stats().rasterised, before.rasterised) << "the first frame makes nothing";
        EXPECT_EQ(r.stats().direct == before.direct, c.tiled) << "drawn from tiles, else as vectors";

        Renderer ref;
        ref.setCaching(false);
        BitmapData whole(kW, kH);
        ref.renderStage(stage, whole);
        EXPECT_LE(rt_test::worstDifference(*update.screen(), whole), 2);
    }
}
