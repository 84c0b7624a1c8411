#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"

#include "../support/PixelDifference.h"
#include "../support/ShapeFixtures.h"

using namespace rt;

namespace {

// A soft light: a radial gradient that erases the veil.
std::shared_ptr<Shape> light(double x, double y, double r) {
    auto s = std::make_shared<Shape>();
    Fill grad;
    grad.kind = Fill::Kind::Radial;
    grad.stops = {{0, 0xFFFFFF, 1}, {1, 0xFFFFFF, 0}};
    grad.x0 = grad.y0 = grad.x1 = grad.y1 = 0;
    grad.r1 = r;
    s->graphics().beginGradientFill(grad);
    s->graphics().drawCircle(0, 0, r);
    s->setPosition(x, y);
    s->setBlendMode(BlendMode::Erase);
    return s;
}

// A wide night over a scene: one veil, lights far apart and one across the
// place where the veil's pictures meet.
struct Night {
    Stage stage{1400, 300};
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::shared_ptr<Shape> near, across, far;
    Night() {
        stage.addChild(rt_test::rect(0, 0, 1400, 300, 0xFFCC33));
        layer->setBlendMode(BlendMode::Layer);
        layer->addChild(rt_test::rect(-200, -10, 4000, 320, 0x000022, 0.6));
        near = light(120.5, 140, 70);
        across = light(512, 60, 90);
        far = light(1250.25, 200, 60);
        for (const auto& l : {near, across, far}) layer->addChild(l);
        stage.addChild(layer);
    }
    // The drawing with and without cached pictures.
    int difference(Renderer& cached) {
        Renderer plain;
        plain.setCaching(false);
        BitmapData a(1400, 300), b(1400, 300);
        plain.renderStage(stage, a);
        cached.renderStage(stage, b);
        return rt_test::worstDifference(a, b);
    }
};

}  // namespace

TEST(RenderCutVeil, LooksAsTheLayerGroupWhereverItsLightsAndTheSceneSit) {
    Night night;
    Renderer cached;
    EXPECT_LE(night.difference(cached), 1);
    // Scrolled, and past the lights' places (the veil sits on whole pixels).
    for (double x : {-300.0, -517.0, 260.0}) {
        night.layer->setX(x);
        EXPECT_LE(night.difference(cached), 1) << x;
    }
    night.far->setAlpha(0.4);
    night.across->setX(700);
    EXPECT_LE(night.difference(cached), 1);
    night.near->setVisible(false);
    EXPECT_LE(night.difference(cached), 1);
    // A glow far wider than the screen.
    night.layer->addChild(light(700, 150, 2500));
    EXPECT_LE(night.difference(cached), 1);
}

TEST(RenderCutVeil, AScrollAndALightSwitchedRedrawOnlyThePartsTheyReach) {
    Night night;
    Renderer r;
    BitmapData out(1400, 300);
    // The scene's own pieces are cached on their second sighting.
    r.renderStage(night.stage, out);
    r.renderStage(night.stage, out);
    const size_t first = r.stats().rasterised;
    EXPECT_GT(first, 0u);
    r.renderStage(night.stage, out);
    EXPECT_EQ(r.stats().rasterised, first);  // a frame at rest makes nothing

    // Back and forth by whole pixels: the pictures of the first place serve again.
    night.layer->setX(-40);
    r.renderStage(night.stage, out);
    const size_t moved = r.stats().rasterised;
    night.layer->setX(0);
    r.renderStage(night.stage, out);
    EXPECT_EQ(r.stats().rasterised, moved);

    // The far light alone dims: only the picture around it is made again.
    night.far->setAlpha(0.5);
    r.renderStage(night.stage, out);
    EXPECT_EQ(r.stats().rasterised, moved + 1);
}

TEST(RenderCutVeil, AHiddenVeilMadeAheadAFewTilesAtATimeIsDrawnFromThemWhenShown) {
    Night night;
    night.layer->setVisible(false);
    Renderer r;
    const PixelRect screen{0, 0, 1400, 300};
    int calls = 1;
    while (!r.prepareLayer(*night.layer, Matrix(), screen, 1)) ASSERT_LT(++calls, 20);
    EXPECT_GT(calls, 2);  // one new tile a call
    const size_t made = r.stats().rasterised;
    EXPECT_TRUE(r.prepareLayer(*night.layer, Matrix(), screen, 1));
    EXPECT_EQ(r.stats().rasterised, made);

    night.layer->setVisible(true);
    BitmapData out(1400, 300);
    r.renderStage(night.stage, out);
    EXPECT_EQ(r.stats().rasterised, made);  // nothing new to make
    EXPECT_LE(night.difference(r), 1);

    // A layer that is not cut by its children has nothing to make.
    Sprite plain;
    plain.addChild(rt_test::rect(0, 0, 100, 100, 0x000000));
    EXPECT_FALSE(r.prepareLayer(plain, Matrix(), screen, 4));
}
