// On the screen, a branch fading in or out (its alpha changing from frame to
// frame, what it holds the same) is drawn from one raster of it at full
// alpha; once its alpha holds it is drawn exactly again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/frame/ScreenUpdate.h"
#include "rt/render/Renderer.h"

#include "../support/PixelDifference.h"

using namespace rt;

namespace {

// A cloud of separate puffs: apart, so one picture of it at full alpha
// blends as its pieces do.
std::shared_ptr<Sprite> cloud() {
    auto c = std::make_shared<Sprite>();
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawCircle(-40, 0, 22);
    s->graphics().beginFill(0xDDEEFF);
    s->graphics().drawCircle(20, 4, 26);
    c->addChild(s);
    return c;
}

// A cover over a backdrop with two clouds that share their art, one of
// them drifting by a fraction of a pixel a frame.
struct Scene {
    Stage stage{320, 160};
    std::shared_ptr<Sprite> cover = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> a = cloud(), b = cloud();
    Scene() {
        auto back = std::make_shared<Shape>();
        back->graphics().beginFill(0x336633);
        back->graphics().drawRect(0, 0, 320, 160);
        stage.addChild(back);
        a->setPosition(80, 60);
        b->setPosition(220.25, 90);
        cover->addChild(a);
        cover->addChild(b);
        stage.addChild(cover);
    }
};

}  // namespace

TEST(RenderFade, AFadingCoverIsDrawnFromRastersOfItsCloudsAtFullAlphaAndExactOnceItHolds) {
    Scene scene;
    Renderer r, ref;
    ScreenUpdate update(r);
    BitmapData exact(320, 160);
    scene.cover->setAlpha(1);
    for (int f = 0; f < 3; ++f) update.update(scene.stage);  // at rest: its pictures are made

    const std::vector<double> fade{0.95, 0.8, 0.6, 0.45, 0.3, 0.15, 0.05};
    uint64_t direct = 0, made = 0;
    for (size_t i = 0; i < fade.size(); ++i) {
        scene.cover->setAlpha(fade[i]);
        scene.b->setX(scene.b->x() - 0.4);
        const Renderer::Stats before = r.stats();
        ASSERT_TRUE(update.update(scene.stage).drawn);
        ref.renderStage(scene.stage, exact);
        if (i > 0) {
            direct += r.stats().direct - before.direct;
            made += r.stats().rasterised - before.rasterised;
        }
        // The same picture up to rounding of the alpha.
        const rt_test::PixelDifference d = rt_test::pixelDifference(*update.screen(), exact);
        EXPECT_LE(d.worst, 3) << fade[i];
        EXPECT_LE(d.mean, 0.5) << fade[i];
    }
    // After the first frame of the fade nothing is filled as vectors, and
    // the two clouds share their rasters (one for each sub-pixel offset).
    EXPECT_EQ(direct, 0u);
    EXPECT_LE(made, 3u);

    // Its alpha holds: one more drawing, exact, then none.
    const ScreenUpdate::Result settle = update.update(scene.stage);
    EXPECT_TRUE(settle.drawn);
    ref.renderStage(scene.stage, exact);
    EXPECT_EQ(rt_test::pixelDifference(*update.screen(), exact).worst, 0);
    EXPECT_FALSE(update.update(scene.stage).drawn);
}

// A picture for a PNG (not the window's frames) is exact at every alpha:
// overlapping pieces of a fading branch still blend one by one there, the
// same pixels as a renderer that never saw the fade draws.
TEST(RenderFade, PicturesOfAFadingBranchAreExact) {
    Scene scene;
    auto over = std::make_shared<Shape>();  // overlapping the first cloud's puffs
    over->graphics().beginFill(0xFF0000);
    over->graphics().drawCircle(-10, 0, 30);
    scene.a->addChild(over);
    Renderer r;
    BitmapData picture(320, 160), exact(320, 160);
    for (double alpha : {1.0, 0.9, 0.7, 0.5, 0.3}) {
        scene.cover->setAlpha(alpha);
        r.renderStage(scene.stage, picture);
        Renderer fresh;
        fresh.renderStage(scene.stage, exact);
        EXPECT_EQ(rt_test::pixelDifference(picture, exact).worst, 0) << alpha;
        EXPECT_EQ(r.stats().resampled, 0u);
    }
}
