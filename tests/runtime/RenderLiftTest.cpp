// On the screen, many pieces lifted at once (a scale tween on each) make
// their rasters a few a frame, drawn meanwhile from the rasters they were
// drawn from at rest; once they hold still they are drawn exactly again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"

#include "../support/PixelDifference.h"

using namespace rt;

namespace {

// A doll's head: a stroked disc with eyes, dear to fill as vectors; each
// looks its own way, so no two share a raster.
std::shared_ptr<Shape> head(int look) {
    auto s = std::make_shared<Shape>();
    s->graphics().lineStyle(3, 0x442200);
    s->graphics().beginFill(0xF0C090);
    s->graphics().drawCircle(0, 0, 44);
    s->graphics().beginFill(0x223344);
    s->graphics().drawCircle(-15 + look * 0.5, -6, 6);
    s->graphics().drawCircle(15 + look * 0.5, -6, 6);
    return s;
}

}  // namespace

// Twenty heads at rest, then lifted to 1.2 through the steps of a 0.2 s
// tween at once, held, and put down again.
TEST(RenderLift, ManyPiecesLiftedAtOnceAreDrawnFromTheirRestingRastersAndExactlyOnceStill) {
    Stage stage(800, 500);
    std::vector<std::shared_ptr<Shape>> heads;
    for (int i = 0; i < 20; ++i) {
        auto h = head(i);
        h->setPosition(60 + (i % 5) * 160.3, 70 + (i / 5) * 115.6);
        stage.addChild(h);
        heads.push_back(h);
    }
    Renderer r, ref;
    BitmapData screen(800, 500), vectors(800, 500);
    auto frame = [&](double scale) {
        for (auto& h : heads) h->setScale(scale);
        r.renderStage(stage, screen, Renderer::Drawing::Screen);
        ref.renderStage(stage, vectors);
        return rt_test::pixelDifference(screen, vectors);
    };
    for (int f = 0; f < 3; ++f) frame(1);  // at rest: their rasters are made
    ASSERT_EQ(rt_test::pixelDifference(screen, vectors).worst, 0);

    const std::vector<double> lift{1.075, 1.132, 1.172, 1.195, 1.2}, drop{1.125, 1.068, 1.028, 1.005, 1};
    for (const std::vector<double>& steps : {lift, drop}) {
        const Renderer::Stats before = r.stats();
        uint64_t made = before.rasterised;
        for (double scale : steps) {
            const rt_test::PixelDifference d = frame(scale);
            const Renderer::Stats now = r.stats();
            // The share of a frame holds a few of the twenty at most.
            EXPECT_LE(now.rasterised - made, 12u) << scale;
            made = now.rasterised;
            // Softer by some levels at the rims, never a piece missing.
            EXPECT_LE(d.mean, 2.0) << scale;
        }
        // None was filled as vectors: each came from a raster.
        EXPECT_EQ(r.stats().direct, before.direct);
        EXPECT_GT(r.stats().resampled, before.resampled);
        // Held still, within a few frames every head is exact again.
        rt_test::PixelDifference d;
        for (int f = 0; f < 12; ++f) d = frame(steps[4]);
        EXPECT_EQ(d.worst, 0);
    }
}
