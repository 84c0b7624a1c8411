#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/render/Renderer.h"

#include "../support/ShapeFixtures.h"

using namespace rt;

namespace {

using rt_test::rect;

// Red, green or blue channel of a pixel (unpremultiplied).
int channel(uint32_t argb, int shift) {
    return int((argb >> shift) & 0xFF);
}
int red(uint32_t p) {
    return channel(p, 16);
}

class Compositing : public ::testing::Test {
protected:
    void SetUp() override { Trace::clear(); }
    void TearDown() override { Trace::clear(); }
    uint32_t at(int x, int y) {
        BitmapData out(stage.stageWidth(), stage.stageHeight());
        renderer.renderStage(stage, out);
        return out.getPixel32(x, y);
    }
    Stage stage{20, 20};
    Renderer renderer;
};

// A night layer: a half-black veil over the whole stage in a layer group.
std::shared_ptr<Sprite> nightLayer(Stage& stage, double veilAlpha) {
    auto layer = std::make_shared<Sprite>();
    layer->setBlendMode(BlendMode::Layer);
    layer->addChild(rect(0, 0, 20, 20, 0x000000, veilAlpha));
    stage.addChild(layer);
    return layer;
}

}  // namespace

TEST_F(Compositing, EraseHoleClearsTheVeilUnlessHidden) {
    auto layer = nightLayer(stage, 0.5);
    auto hole = rect(5, 5, 10, 10, 0x00FF00);
    hole->setBlendMode(BlendMode::Erase);
    layer->addChild(hole);
    EXPECT_EQ(at(10, 10), 0xFFFFFFFFu);  // the veil is gone under the hole
    EXPECT_NEAR(red(at(2, 2)), 127, 2);  // and kept around it
    hole->setAlpha(0.5);                 // a half-erasing hole halves the veil
    EXPECT_NEAR(red(at(10, 10)), 191, 2);
    hole->setVisible(false);
    EXPECT_NEAR(red(at(10, 10)), 127, 2);
    EXPECT_TRUE(Trace::lines().empty());
}

// A layer whose holes are its own children is drawn straight onto the target
// around them; a hole deeper down makes the whole layer one group. Both look
// the same, and so does a layer drawn at half alpha (always one group).
TEST_F(Compositing, LayerGroupLooksTheSameWhereverItsHolesSit) {
    struct Case {
        bool nested;
        double layerAlpha;
        int veil, bar, hole;  // red of a pixel on the veil, on the bar and in the hole
    };
    for (const Case& c : {Case{false, 1, 127, 255, 255}, Case{true, 1, 127, 255, 255},
                          Case{false, 0.5, 191, 255, 255}}) {
        stage.removeChildren();
        auto layer = nightLayer(stage, 0.5);
        layer->setAlpha(c.layerAlpha);
        layer->addChild(rect(0, 8, 20, 4, 0xFF0000));  // a bar across the hole
        auto hole = rect(5, 5, 10, 10, 0x00FF00);
        hole->setBlendMode(BlendMode::Erase);
        if (c.nested) {
            auto holder = std::make_shared<Sprite>();
            holder->addChild(hole);
            layer->addChild(holder);
        } else {
            layer->addChild(hole);
        }
        BitmapData out(20, 20);
        renderer.renderStage(stage, out);
        EXPECT_NEAR(red(out.getPixel32(2, 2)), c.veil, 2) << c.nested << c.layerAlpha;
        EXPECT_NEAR(red(out.getPixel32(17, 2)), c.veil, 2) << c.nested << c.layerAlpha;
        EXPECT_EQ(red(out.getPixel32(2, 9)), c.bar) << c.nested << c.layerAlpha;
        EXPECT_EQ(channel(out.getPixel32(2, 9), 8), c.layerAlpha < 1 ? 127 : 0) << c.nested << c.layerAlpha;
        EXPECT_EQ(out.getPixel32(10, 9), 0xFFFFFFFFu) << c.nested << c.layerAlpha;   // the bar is cut too
        EXPECT_EQ(red(out.getPixel32(10, 6)), c.hole) << c.nested << c.layerAlpha;
    }
    EXPECT_TRUE(Trace::lines().empty());
}

TEST_F(Compositing, AlphaChildWorksOverItsBoxOnly) {
    auto layer = nightLayer(stage, 0.8);
    // The beam: clear where the light falls (left half), opaque elsewhere in its box.
    auto beam = std::make_shared<Sprite>();
    beam->addChild(rect(5, 5, 5, 10, 0xFFFFFF, 0));
    beam->addChild(rect(10, 5, 5, 10, 0xFFFFFF, 1));
    beam->setBlendMode(BlendMode::Alpha);
    layer->addChild(beam);
    EXPECT_EQ(at(7, 10), 0xFFFFFFFFu);    // light: the veil is cleared
    EXPECT_NEAR(red(at(12, 10)), 51, 2);  // opaque part of the box keeps the veil
    EXPECT_NEAR(red(at(2, 2)), 51, 2);    // outside the box the veil stays
    beam->setVisible(false);
    EXPECT_NEAR(red(at(7, 10)), 51, 2);
}

TEST_F(Compositing, EraseOutsideALayerDrawsAsNormalWithOneTrace) {
    auto hole = rect(0, 0, 20, 20, 0x00FF00);
    hole->setBlendMode(BlendMode::Erase);
    stage.addChild(hole);
    EXPECT_EQ(at(5, 5), 0xFF00FF00u);
    at(5, 5);
    EXPECT_EQ(Trace::lines().size(), 1u);
}

TEST_F(Compositing, AlphaMultipliesPerPieceUnlessTheBranchIsALayer) {
    auto group = std::make_shared<Sprite>();
    group->addChild(rect(0, 0, 12, 20, 0x000000));
    group->addChild(rect(8, 0, 12, 20, 0x000000));
    group->setAlpha(0.5);
    stage.addChild(group);
    // Each piece at half alpha: the overlap is darker.
    EXPECT_NEAR(red(at(4, 4)), 127, 2);
    EXPECT_NEAR(red(at(10, 4)), 63, 2);
    // A layer group is flattened first, then composited at half alpha.
    group->setBlendMode(BlendMode::Layer);
    EXPECT_NEAR(red(at(10, 4)), 127, 2);
    // Alphas multiply down the tree.
    group->setBlendMode(BlendMode::Normal);
    group->getChildAt(0)->setAlpha(0.5);
    EXPECT_NEAR(red(at(4, 4)), 191, 2);
}

TEST_F(Compositing, ScrollRectShowsItsRegionAtTheOriginAndClips) {
    auto view = std::make_shared<Sprite>();
    view->addChild(rect(0, 0, 20, 20, 0x0000FF));
    view->addChild(rect(10, 10, 5, 5, 0xFF0000));
    view->setPosition(2, 2);
    view->setScrollRect(Rect{10, 10, 5, 5});
    stage.addChild(view);
    EXPECT_EQ(at(2, 2), 0xFFFF0000u);  // region's corner at the object's origin
    EXPECT_EQ(at(6, 6), 0xFFFF0000u);
    EXPECT_EQ(at(1, 1), 0xFFFFFFFFu);  // clipped on every side
    EXPECT_EQ(at(7, 7), 0xFFFFFFFFu);
    view->setScrollRect(Rect{0, 0, 20, 20});
    EXPECT_EQ(at(7, 7), 0xFF0000FFu);
}

TEST_F(Compositing, MaskLimitsDrawingToItsFillsAndIsNotDrawn) {
    auto content = rect(0, 0, 20, 20, 0xFF0000);
    auto mask = std::make_shared<Sprite>();
    mask->addChild(rect(0, 0, 10, 20, 0x0000FF, 0));  // geometry counts, not the fill's alpha
    mask->setX(5);
    stage.addChild(content);
    stage.addChild(mask);
    content->setMask(mask);
    EXPECT_EQ(at(2, 10), 0xFFFFFFFFu);
    EXPECT_EQ(at(8, 10), 0xFFFF0000u);
    EXPECT_EQ(at(17, 10), 0xFFFFFFFFu);
    content->setMask(nullptr);
    EXPECT_EQ(at(2, 10), 0xFFFF0000u);
    EXPECT_EQ(at(17, 10), 0xFFFF0000u);
}

TEST_F(Compositing, AMaskSetAfterFramesWithoutAnyTakesEffectAtOnce) {
    auto content = rect(0, 0, 20, 20, 0xFF0000);
    auto mask = rect(5, 0, 10, 20, 0x0000FF);
    stage.addChild(content);
    stage.addChild(mask);
    EXPECT_EQ(at(10, 10), 0xFF0000FFu);  // not a mask yet: drawn
    content->setMask(mask);
    EXPECT_EQ(at(10, 10), 0xFFFF0000u);
    EXPECT_EQ(at(2, 10), 0xFFFFFFFFu);
    content->setMask(nullptr);
    EXPECT_EQ(at(10, 10), 0xFF0000FFu);
    EXPECT_EQ(at(2, 10), 0xFFFF0000u);
}

TEST_F(Compositing, BadNumbersNeverBreakTheFrame) {
    // A transform that overflows to infinity, a path with NaN, a scale of 0.
    auto outer = std::make_shared<Sprite>();
    outer->setScale(1e200);
    auto inner = rect(0, 0, 1, 1, 0x000000);
    inner->setScale(1e200);
    outer->addChild(inner);
    stage.addChild(outer);
    auto nanShape = std::make_shared<Shape>();
    nanShape->graphics().beginFill(0x000000);
    nanShape->graphics().drawRect(0, 0, std::numeric_limits<double>::quiet_NaN(), 5);
    nanShape->graphics().drawRect(0, 15, 5, 5);
    stage.addChild(nanShape);
    auto flat = rect(0, 0, 20, 20, 0x000000);
    flat->setScaleX(0);
    stage.addChild(flat);
    stage.addChild(rect(10, 10, 10, 10, 0x00FF00));
    EXPECT_EQ(at(15, 15), 0xFF00FF00u);  // later content still draws
    EXPECT_EQ(at(2, 17), 0xFF000000u);   // the finite item of the NaN shape too
    EXPECT_EQ(at(2, 2), 0xFFFFFFFFu);
    EXPECT_FALSE(Trace::lines().empty());
}

TEST(RenderCache, CachedDrawingEqualsUncachedAndSkipsRasterisingTwice) {
    Stage stage(64, 48);
    // Shapes under several transforms: fractional positions, rotation, mirror,
    // a gradient, a stroke and a multi-piece shape under alpha.
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_shared<Shape>();
        Fill grad;
        grad.kind = i % 2 ? Fill::Kind::Radial : Fill::Kind::Linear;
        grad.stops = {{0, 0xFF0000, 1}, {1, 0x0000FF, 0.5}};
        grad.x0 = grad.y0 = 0;
        grad.x1 = grad.y1 = 10;
        grad.r1 = 10;
        s->graphics().beginGradientFill(grad);
        s->graphics().drawCircle(5, 5, 6);
        s->graphics().lineStyle(1.5, 0x00AA00, 0.7);
        s->graphics().beginFill(0xFFCC00, 0.8);
        s->graphics().drawRoundRect(-4, -2, 12, 9, 4);
        s->setPosition(6 + i * 9.37, 10 + i * 4.61);
        s->setRotation(i * 33);
        if (i == 3) s->setScaleX(-1.3);
        if (i == 4) s->setAlpha(0.6);
        stage.addChild(s);
    }
    Renderer r;
    r.setCaching(false);
    BitmapData plain(64, 48);
    r.renderStage(stage, plain);
    EXPECT_EQ(r.stats().rasterised, 0u);

    r.setCaching(true);
    BitmapData cached(64, 48);
    for (int pass = 0; pass < 3; ++pass) r.renderStage(stage, cached);
    Renderer::Stats afterThree = r.stats();
    EXPECT_EQ(afterThree.rasterised, 6u);  // the second sighting rasterises once
    r.renderStage(stage, cached);
    EXPECT_EQ(r.stats().rasterised, afterThree.rasterised);
    EXPECT_GE(r.stats().cacheHits, afterThree.cacheHits + 6);

    int worst = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            for (int shift : {0, 8, 16, 24})
                worst = std::max(
                    worst, std::abs(channel(plain.getPixel32(x, y), shift) - channel(cached.getPixel32(x, y), shift)));
    EXPECT_LE(worst, 2);

    // A move by whole pixels reuses the rasters.
    for (auto& ch : stage.children()) ch->setX(ch->x() + 3);
    r.renderStage(stage, cached);
    EXPECT_EQ(r.stats().rasterised, afterThree.rasterised);

    // The budget bounds the cache.
    r.setCacheBudget(4096);
    EXPECT_LE(r.stats().cacheBytes, 4096u + 64 * 48 * 4);
}

TEST(RenderBands, ThreadedBandsDrawTheSamePixelsAsOneThread) {
    // Big enough to be split into bands; every kind of content crosses band edges.
    Stage stage(640, 520);
    auto strip = std::make_shared<BitmapData>(300, 520, 0xFF336699);
    stage.addChild(std::make_shared<Bitmap>(strip, true))->setRotation(3);
    auto view = std::make_shared<Sprite>();
    view->setScrollRect(Rect{20, 20, 400, 400});
    view->setPosition(100, 50);
    for (int i = 0; i < 40; ++i) {
        auto s = rect(0, 0, 60, 45, 0x110000u * (i % 15) + 0x3355, 0.8);
        s->setPosition((i % 8) * 57.3, (i / 8) * 93.7);
        s->setRotation(i * 11);
        view->addChild(s);
    }
    stage.addChild(view);
    auto masked = rect(0, 0, 640, 520, 0x00AA00, 0.5);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(320, 260, 200);
    stage.addChild(masked);
    stage.addChild(mask);
    masked->setMask(mask);
    auto layer = std::make_shared<Sprite>();
    layer->setBlendMode(BlendMode::Layer);
    layer->addChild(rect(0, 0, 640, 520, 0x000000, 0.4));
    auto hole = std::make_shared<Shape>();
    hole->graphics().beginFill(0);
    hole->graphics().drawCircle(0, 0, 90);
    hole->setPosition(400, 250);
    hole->setBlendMode(BlendMode::Erase);
    layer->addChild(hole);
    stage.addChild(layer);
    auto text = std::make_shared<TextField>();
    text->setBox({0, 0, 300, 200});
    text->setSize(40);
    text->setText("Bands \xE4\xBD\xA0\xE5\xA5\xBD across the edges of the bands");
    text->setPosition(200, 150);
    stage.addChild(text);

    Renderer one, many;
    one.setMaxThreads(1);
    many.setMaxThreads(4);
    BitmapData a(640, 520), b(640, 520);
    for (int pass = 0; pass < 3; ++pass) {  // the cache fills over the passes
        one.renderStage(stage, a);
        many.renderStage(stage, b);
        // Transformed bitmap edges may round differently by a level or two.
        int worst = 0;
        for (int y = 0; y < 520; ++y)
            for (int x = 0; x < 640; ++x)
                for (int shift : {0, 8, 16, 24})
                    worst = std::max(worst,
                                     std::abs(channel(a.getPixel32(x, y), shift) - channel(b.getPixel32(x, y), shift)));
        EXPECT_LE(worst, 2) << "pass " << pass;
    }
    EXPECT_GT(many.stats().cacheHits, 0u);
}

TEST(RenderRedraw, DrawsOnlyAfterAVisibleChange) {
    Stage stage(8, 8);
    auto box = rect(0, 0, 2, 2, 0xFF0000);
    stage.addChild(box);
    Renderer r;
    BitmapData screen(8, 8);
    EXPECT_TRUE(r.renderStageIfChanged(stage, screen));
    EXPECT_FALSE(r.renderStageIfChanged(stage, screen));
    box->setX(4);
    EXPECT_TRUE(r.renderStageIfChanged(stage, screen));
    EXPECT_EQ(screen.getPixel32(5, 1), 0xFFFF0000u);
    EXPECT_EQ(screen.getPixel32(1, 1), 0xFFFFFFFFu);
    BitmapData other(8, 8);  // a new target is always drawn
    EXPECT_TRUE(r.renderStageIfChanged(stage, other));
}
