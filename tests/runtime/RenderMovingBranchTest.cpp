// On the screen, a branch whose own scale keeps changing while nothing inside
// it changes (a doll lifted) is drawn from one picture of the whole branch
// instead of piece by piece; once it holds still it is drawn exactly again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"

#include "../support/PixelDifference.h"

using namespace rt;

namespace {

// A stroked disc, dear to fill as vectors.
std::shared_ptr<Shape> disc(double x, double y, double r, uint32_t rgb) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(3, 0x442200);
    s->graphics().beginFill(rgb);
    s->graphics().drawCircle(0, 0, r);
    s->setPosition(x, y);
    return s;
}

// A doll of four pieces: body, head and two hands.
std::shared_ptr<Sprite> doll(int i) {
    auto d = std::make_shared<Sprite>();
    d->addChild(disc(0, 30, 34, 0x3366CC));
    d->addChild(disc(0, -30, 24, 0xF0C090 + uint32_t(i)));
    d->addChild(disc(-38, 20, 10, 0xF0C090));
    d->addChild(disc(38, 20, 10, 0xF0C090));
    return d;
}

struct Scene {
    Stage stage{800, 400};
    std::vector<std::shared_ptr<Sprite>> dolls;
    Renderer r, ref;
    BitmapData screen{800, 400}, vectors{800, 400};
    Scene() {
        for (int i = 0; i < 6; ++i) {
            auto d = doll(i);
            d->setPosition(80 + i * 125.3, 150.4);
            stage.addChild(d);
            dolls.push_back(d);
        }
    }
    rt_test::PixelDifference frame(double scale) {
        for (auto& d : dolls) d->setScale(scale);
        r.renderStage(stage, screen, Renderer::Drawing::Screen);
        ref.renderStage(stage, vectors);
        return rt_test::pixelDifference(screen, vectors);
    }
};

}  // namespace

TEST(RenderMovingBranch, ABranchScaledWithItsPiecesStillIsDrawnAsOnePictureAndExactOnceStill) {
    Scene s;
    for (int f = 0; f < 3; ++f) s.frame(1);  // at rest: the pieces' rasters are made
    ASSERT_EQ(rt_test::pixelDifference(s.screen, s.vectors).worst, 0);

    const std::vector<double> lift{1.04, 1.08, 1.12, 1.16, 1.2};
    for (size_t k = 0; k < lift.size(); ++k) {
        const Renderer::Stats before = s.r.stats();
        const rt_test::PixelDifference d = s.frame(lift[k]);
        const Renderer::Stats now = s.r.stats();
        EXPECT_LE(d.mean, 2.0) << lift[k];
        // From the first frame of the motion on: one picture a doll, made
        // once from the pieces' rasters, not four pieces each.
        EXPECT_EQ(now.resampled - before.resampled, s.dolls.size()) << lift[k];
        EXPECT_EQ(now.direct, before.direct) << lift[k];
        EXPECT_EQ(now.rasterised - before.rasterised, k == 0 ? s.dolls.size() : 0u) << lift[k];
    }
    rt_test::PixelDifference d;
    for (int f = 0; f < 12; ++f) d = s.frame(1.2);
    EXPECT_EQ(d.worst, 0);
}

TEST(RenderMovingBranch, APieceChangingInsideAScaledBranchShowsAtOnce) {
    Scene s;
    for (int f = 0; f < 3; ++f) s.frame(1);
    for (double scale : {1.04, 1.08, 1.12}) s.frame(scale);
    // A hand moves while the dolls still grow: the screen follows it.
    for (auto& d : s.dolls) d->getChildAt(3)->setX(60);
    const rt_test::PixelDifference d = s.frame(1.16);
    EXPECT_LE(d.mean, 2.0);
    EXPECT_LT(d.worst, 128);
}
