#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"

#include "../support/PixelDifference.h"
#include "../support/ShapeFixtures.h"

using namespace rt;

namespace {

using rt_test::rect;

// A soft light: a gradient disc.
std::shared_ptr<Shape> light(double radius) {
    auto s = std::make_shared<Shape>();
    Fill grad;
    grad.kind = Fill::Kind::Radial;
    grad.stops = {{0, 0xFFFFFF, 1}, {1, 0xFFFFFF, 0}};
    grad.r1 = radius;
    s->graphics().beginGradientFill(grad);
    s->graphics().drawCircle(0, 0, radius);
    return s;
}

// Draws the stage with the cache on (three times, so rasters exist) and off.
void drawBothWays(Stage& stage, Renderer& cached, BitmapData& withCache, BitmapData& without) {
    for (int pass = 0; pass < 3; ++pass) cached.renderStage(stage, withCache);
    Renderer plain;
    plain.setCaching(false);
    plain.renderStage(stage, without);
}

// Draws the stage three times (so rasters exist), and once with a renderer
// that has never seen it: a branch looks the same from its raster as when it
// is first drawn.
void drawTwiceAndFresh(Stage& stage, Renderer& cached, BitmapData& withCache, BitmapData& fresh) {
    for (int pass = 0; pass < 3; ++pass) cached.renderStage(stage, withCache);
    Renderer first;
    first.renderStage(stage, fresh);
}

}  // namespace

// A branch marked cacheAsBitmap is drawn from one raster that it keeps while
// it moves, and draws afresh when something in it changes.
TEST(RenderBranchCache, ABranchIsDrawnFromItsRasterUntilItChanges) {
    Stage stage(80, 60);
    auto branch = std::make_shared<Sprite>();
    branch->addChild(light(20))->setPosition(20, 20);
    auto bar = branch->addChild(rect(0, 30, 50, 8, 0xCC3300, 0.7));
    branch->setPosition(10.25, 6);
    branch->setCacheAsBitmap(true);
    stage.addChild(branch);

    Renderer r;
    BitmapData a(80, 60), b(80, 60);
    drawBothWays(stage, r, a, b);
    EXPECT_LE(rt_test::worstDifference(a, b), 2);
    Renderer::Stats made = r.stats();
    EXPECT_GE(made.rasterised, 1u);

    // Moved by whole pixels: the same raster.
    branch->setX(branch->x() + 7);
    drawBothWays(stage, r, a, b);
    EXPECT_LE(rt_test::worstDifference(a, b), 2);
    EXPECT_EQ(r.stats().rasterised, made.rasterised);
    EXPECT_GT(r.stats().cacheHits, made.cacheHits);

    // A child changes: the picture follows.
    bar->setVisible(false);
    drawBothWays(stage, r, a, b);
    EXPECT_LE(rt_test::worstDifference(a, b), 2);
    EXPECT_GT(r.stats().rasterised, made.rasterised);
    EXPECT_EQ(a.getPixel32(20 + 10, 34 + 6), 0xFFFFFFFFu);
}

// A veil of solid rectangles cut by holes keeps one picture of the box its
// holes reach and moves it with them on whole pixels; it looks as the layer
// drawn as a group there.
TEST(RenderBranchCache, ACutVeilFollowsItsHolesAndLooksAsTheGroup) {
    Stage stage(120, 80);
    auto layer = std::make_shared<Sprite>();
    layer->setBlendMode(BlendMode::Layer);
    auto veil = layer->addChild(rect(0, 0, 120, 80, 0x000000, 0.3));
    auto hole1 = layer->addChild(light(18));
    auto hole2 = layer->addChild(light(12));
    hole1->setPosition(40, 30);
    hole2->setPosition(52, 44);  // overlapping the first
    for (auto& h : {hole1, hole2}) h->setBlendMode(BlendMode::Erase);
    stage.addChild(layer);
    stage.addChildAt(rect(0, 0, 120, 80, 0x3366CC), 0);

    Renderer r;
    BitmapData a(120, 80), b(120, 80);
    drawBothWays(stage, r, a, b);
    EXPECT_LE(rt_test::worstDifference(a, b), 1);
    Renderer::Stats made = r.stats();

    // Scrolling: the layer moves and the veil is kept over the screen.
    for (double x : {-9.0, -30.0, 25.0}) {
        layer->setX(x);
        veil->setX(-x);
        drawBothWays(stage, r, a, b);
        EXPECT_LE(rt_test::worstDifference(a, b), 1) << x;
    }
    EXPECT_EQ(r.stats().rasterised, made.rasterised);
    EXPECT_GT(r.stats().cacheHits, made.cacheHits);

    // Between pixels it is drawn as at the nearest one.
    layer->setX(-30.4);
    veil->setX(30.4);
    for (int pass = 0; pass < 3; ++pass) r.renderStage(stage, a);
    EXPECT_EQ(r.stats().rasterised, made.rasterised);
    layer->setX(-30);
    veil->setX(30);
    Renderer plain;
    plain.setCaching(false);
    plain.renderStage(stage, b);
    EXPECT_LE(rt_test::worstDifference(a, b), 1);

    // A hole closes and its light goes; a half-erasing hole lets half through.
    hole2->setVisible(false);
    drawBothWays(stage, r, a, b);
    EXPECT_LE(rt_test::worstDifference(a, b), 1);
    hole1->setAlpha(0.5);
    drawBothWays(stage, r, a, b);
    EXPECT_LE(rt_test::worstDifference(a, b), 1);
}

// A cached branch whose pose changes (a limb turns, the branch is scaled)
// lets go of the rasters of the old pose; a pose held from one frame to the
// next is drawn from a raster at once wherever it lands between pixels.
TEST(RenderBranchCache, ABranchKeepsTheRastersOfItsLatestPoseOnly) {
    Stage stage(120, 90);
    auto doll = std::make_shared<Sprite>();
    doll->addChild(rect(0, 0, 30, 40, 0x3366CC, 0.8));
    auto arm = doll->addChild(rect(0, 0, 8, 30, 0xCC3300));
    arm->setPosition(30, 5);
    doll->setScale(1.2);
    doll->setPosition(20.3, 10.1);
    doll->setCacheAsBitmap(true);
    stage.addChild(doll);

    Renderer r;
    BitmapData a(120, 90), b(120, 90);
    drawTwiceAndFresh(stage, r, a, b);
    EXPECT_LE(rt_test::worstDifference(a, b), 2);
    const Renderer::Stats first = r.stats();
    // Dragged on to another offset between pixels in the same pose: a raster
    // straight away, drawn from on that very frame.
    doll->setPosition(41.6, 23.7);
    r.renderStage(stage, a);
    EXPECT_EQ(r.stats().rasterised, first.rasterised + 1);
    EXPECT_GT(r.stats().cacheBytes, first.cacheBytes);
    const size_t twoOffsets = r.stats().cacheBytes;

    // Each new pose replaces the old one's rasters, so the cache holds about
    // one pose however many the branch goes through.
    for (double turn : {10.0, 20.0, 30.0, 40.0, 50.0}) {
        arm->setRotation(turn);
        drawTwiceAndFresh(stage, r, a, b);
        EXPECT_LE(rt_test::worstDifference(a, b), 2) << turn;
        EXPECT_LT(r.stats().cacheBytes, twoOffsets * 2) << turn;
    }
    const uint64_t made = r.stats().rasterised;
    doll->setScale(1.0);
    drawTwiceAndFresh(stage, r, a, b);
    EXPECT_LE(rt_test::worstDifference(a, b), 2);
    EXPECT_GT(r.stats().rasterised, made);
    EXPECT_LT(r.stats().cacheBytes, twoOffsets * 2);
}

// Content too large for one raster is cached by the part on the screen once
// that part holds from one frame to the next, one raster at a time; drawn
// into bitmap data it is never cached.
TEST(RenderBranchCache, ALargePieceIsCachedByItsShownPartWhileThatHolds) {
    Stage stage(120, 90);
    auto panel = std::make_shared<Sprite>();
    panel->addChild(rect(0, 0, 1600, 800, 0x3366CC, 0.8));
    panel->addChild(rect(20, 20, 1500, 700, 0xCC3300, 0.5));
    panel->setPosition(-30.4, 10.2);
    stage.addChild(panel);

    Renderer r;
    BitmapData a(120, 90), b(120, 90);
    r.renderStage(stage, a);
    EXPECT_EQ(r.stats().rasterised, 0u);
    drawBothWays(stage, r, a, b);
    EXPECT_LE(rt_test::worstDifference(a, b), 1);
    const Renderer::Stats held = r.stats();
    EXPECT_EQ(held.rasterised, 2u);  // each rectangle's shown part
    EXPECT_GT(held.cacheHits, 0u);

    // Sliding: nothing is kept for a part seen once, and the old ones go.
    for (int step = 1; step <= 5; ++step) {
        panel->setX(panel->x() - 7);
        r.renderStage(stage, a);
    }
    EXPECT_EQ(r.stats().rasterised, held.rasterised);
    EXPECT_LT(r.stats().cacheBytes, held.cacheBytes);

    BitmapData strip(200, 100);
    for (int pass = 0; pass < 3; ++pass) r.renderBranch(*panel, Matrix(), strip, false);
    EXPECT_EQ(r.stats().rasterised, held.rasterised);
}
