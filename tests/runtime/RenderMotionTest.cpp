// On the screen, a shape whose scale or rotation keeps changing is drawn from
// a raster at a nearby scale, turned into place; still, it is drawn exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/frame/ScreenUpdate.h"
#include "rt/render/MotionRaster.h"
#include "rt/render/Renderer.h"

#include "../support/PixelDifference.h"

using namespace rt;

namespace {

// A doll's arm: a stroked rounded bar with a hand.
std::shared_ptr<Shape> arm() {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(2, 0x442200);
    s->graphics().beginFill(0xE8A070);
    s->graphics().drawRoundRect(-5, 0, 10, 34, 8);
    s->graphics().beginFill(0xCC3300, 0.8);
    s->graphics().drawCircle(0, 36, 6);
    return s;
}

}  // namespace

TEST(MotionScale, RastersAreMadeAtAStepAtOrAboveTheScaleShown) {
    struct Case {
        Matrix m;
        bool served;
    };
    const Case cases[] = {
        {Matrix::rotation(33), true},
        {Matrix::scaling(1.07, 0.5).then(Matrix::rotation(-120)), true},
        {Matrix::scaling(-1.3, 2.2), true},              // a mirror keeps its scale
        {{1, 0, 1.5, 1, 0, 0}, false},                   // a strong shear would enlarge the raster
        {Matrix::scaling(1e-4, 1), false},               // flattened to nothing
        {Matrix::scaling(1000, 1000), false},            // far too large to keep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m.a << " " << c.m.b << " " << c.m.c << " " << c.m.d);
        MotionScale ms;
        ASSERT_EQ(motionScale(c.m, ms), c.served);
        if (!c.served) continue;
        const double step = std::exp2(1.0 / kMotionStepsPerOctave);
        for (auto [scale, raster] : {std::pair{std::hypot(c.m.a, c.m.b), ms.sx}, {std::hypot(c.m.c, c.m.d), ms.sy}}) {
            EXPECT_GE(raster, scale * (1 - 1e-9));
            EXPECT_LT(raster, scale * step);
        }
        // The rest takes the raster to where the content is drawn.
        Matrix back = Matrix::scaling(ms.sx, ms.sy).then(ms.rest);
        for (double v : {back.a - c.m.a, back.b - c.m.b, back.c - c.m.c, back.d - c.m.d}) EXPECT_NEAR(v, 0, 1e-9);
    }
}

// Turning, growing or both through many frames: after the first change the
// shape is drawn from a few rasters, looking as its vectors to the eye; once
// it holds still for a frame it is drawn exactly again.
TEST(RenderMotion, AShapeThatKeepsTurningOrGrowingIsDrawnFromAFewRastersAndExactlyWhenStill) {
    struct Case {
        std::string what;
        std::function<void(Shape&, int)> pose;
    } cases[] = {
        {"turning", [](Shape& s, int f) { s.setRotation(5 + f * 7.3); }},
        {"growing", [](Shape& s, int f) { s.setScale(0.8 + f * 0.013); }},
        {"swinging while lifted",
         [](Shape& s, int f) {
             s.setRotation(25 * std::sin(f * 0.4));
             s.setScaleX(1 + f * 0.007);
             s.setScaleY(1.2 - f * 0.004);
         }},
    };
    constexpr int kFrames = 48;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(90, 100);
        auto s = arm();
        s->setPosition(44.3, 30.6);
        s->setAlpha(0.9);
        stage.addChild(s);
        // Both renderers see every frame; the second draws pictures.
        Renderer r, ref;
        BitmapData screen(90, 100), vectors(90, 100);
        int worst = 0;
        double mean = 0;
        for (int f = 0; f < kFrames; ++f) {
            c.pose(*s, f);
            r.renderStage(stage, screen, Renderer::Drawing::Screen);
            ref.renderStage(stage, vectors);
            const rt_test::PixelDifference d = rt_test::pixelDifference(screen, vectors);
            // The first frame, and the first change, are drawn as vectors.
            if (f < 2) {
                EXPECT_EQ(d.worst, 0) << f;
            }
            worst = std::max(worst, d.worst);
            mean = std::max(mean, d.mean);
        }
        const Renderer::Stats moved = r.stats();
        EXPECT_EQ(moved.resampled, uint64_t(kFrames - 2));
        EXPECT_LE(moved.rasterised, 8u);  // a raster per scale step reached, not one a frame
        // Softer by some levels at the antialiased rim, never a piece moved or missing.
        EXPECT_LE(mean, 2.0);
        EXPECT_LE(worst, 96);

        // Still: the next frame draws the very pixels of the picture again.
        r.renderStage(stage, screen, Renderer::Drawing::Screen);
        ref.renderStage(stage, vectors);
        EXPECT_EQ(rt_test::pixelDifference(screen, vectors).worst, 0);
        EXPECT_EQ(r.stats().resampled, moved.resampled);
    }
}

// A picture that is not the screen (a PNG, bitmap data) is always exact, and
// on the screen the frame after the motion ends is drawn without a change
// being made, then nothing.
TEST(RenderMotion, TheScreenRedrawsAShapeOnceItStopsAndOtherPicturesAreExact) {
    Stage stage(90, 100);
    stage.addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(90, 100, 0xFF88AACC)));
    auto s = arm();
    s->setPosition(40.5, 20.25);
    stage.addChild(s);
    Renderer r;
    ScreenUpdate update(r);
    BitmapData picture(90, 100);
    update.update(stage);
    for (int f = 1; f <= 6; ++f) {
        s->setRotation(f * 11.0);
        EXPECT_TRUE(update.update(stage).drawn);
        const uint64_t resampled = r.stats().resampled;
        r.renderStage(stage, picture);
        EXPECT_EQ(r.stats().resampled, resampled) << f;
    }
    EXPECT_GT(r.stats().resampled, 0u);
    EXPECT_GT(rt_test::pixelDifference(*update.screen(), picture).worst, 0);

    // Nothing changes now: one more drawing, exact, then none.
    ScreenUpdate::Result settle = update.update(stage);
    EXPECT_TRUE(settle.drawn);
    EXPECT_FALSE(settle.whole);
    EXPECT_EQ(rt_test::pixelDifference(*update.screen(), picture).worst, 0);
    EXPECT_FALSE(update.update(stage).drawn);
}

// Carried along at a held angle (a doll's limb while the doll is dragged), a
// shape stands at a new half-pixel offset nearly every frame: one raster
// serves every offset, copied half a pixel off, and once it holds still it
// is drawn exactly.
TEST(RenderMotion, AShapeCarriedAlongAtAHeldAngleIsCopiedFromOneRasterAndExactlyWhenStill) {
    Stage stage(120, 120);
    auto s = arm();
    s->setRotation(30);
    stage.addChild(s);
    Renderer r, ref;
    BitmapData screen(120, 120), vectors(120, 120);
    constexpr int kFrames = 24;
    double mean = 0;
    for (int f = 0; f < kFrames; ++f) {
        s->setPosition(40 + f * 1.37, 30 + f * 0.79);
        r.renderStage(stage, screen, Renderer::Drawing::Screen);
        ref.renderStage(stage, vectors);
        mean = std::max(mean, rt_test::pixelDifference(screen, vectors).mean);
    }
    const Renderer::Stats carried = r.stats();
    // One raster, not one per offset, made once an offset comes round again
    // (drawn as vectors until then); every frame after it copies it, at its
    // own offset or another, and none turns it into place.
    EXPECT_EQ(carried.rasterised, 1u);
    EXPECT_LE(carried.direct, 4u);
    EXPECT_EQ(carried.direct + carried.rasterised + carried.cacheHits + carried.shifted, uint64_t(kFrames));
    EXPECT_GE(carried.shifted, uint64_t(kFrames / 2));
    EXPECT_EQ(carried.resampled, 0u);
    // Half a pixel off at most: the rim differs, the piece is where it was.
    EXPECT_LE(mean, 2.0);

    // Still: the next frames draw the very pixels of the picture again.
    for (int f = 0; f < 2; ++f) {
        r.renderStage(stage, screen, Renderer::Drawing::Screen);
        ref.renderStage(stage, vectors);
    }
    EXPECT_EQ(rt_test::pixelDifference(screen, vectors).worst, 0);
    EXPECT_EQ(r.stats().shifted, carried.shifted);
}
