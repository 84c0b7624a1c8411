// On the screen, costly content larger than one raster is kept as tiles once
// it holds still, so that redrawing other rectangles of it each frame (a doll
// dragged over a house) copies pixels instead of filling its paths again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/frame/ScreenUpdate.h"
#include "rt/render/Renderer.h"

#include "../support/PixelDifference.h"

using namespace rt;

TEST(RenderLargeTiles, ALargeShapeHeldStillIsDrawnFromTilesWhereverTheScreenChanges) {
    Stage stage(1400, 900);
    // A house wider than one raster may be: strokes and many pieces.
    auto house = std::make_shared<Shape>();
    house->graphics().lineStyle(4, 0x553311);
    house->graphics().beginFill(0xC08850, 0.9);
    house->graphics().drawRect(0, 0, 1300, 820);
    for (int i = 0; i < 12; ++i) {
        house->graphics().beginFill(0x88BBEE);
        house->graphics().drawRoundRect(40 + i * 105, 120 + (i % 3) * 200, 70, 90, 12);
    }
    house->setPosition(30.25, 40.5);
    house->setScale(1.02);
    stage.addChild(house);
    // A ball moved over it frame after frame.
    auto ball = std::make_shared<Shape>();
    ball->graphics().beginFill(0xDD2222);
    ball->graphics().drawCircle(0, 0, 30);
    stage.addChild(ball);

    Renderer r, ref;
    ScreenUpdate update(r);
    BitmapData whole(1400, 900);
    uint64_t directBefore = 0;
    for (int f = 0; f < 40; ++f) {
        ball->setPosition(100 + f * 31.3, 150 + (f % 7) * 97.1);
        const ScreenUpdate::Result drew = update.update(stage);
        ASSERT_TRUE(drew.drawn);
        if (f > 0) {
            EXPECT_FALSE(drew.whole) << f;
        }
        if (f == 30) directBefore = r.stats().direct;
    }
    // By then every tile the ball crosses is made: the house is copied.
    EXPECT_EQ(r.stats().direct, directBefore);
    // Within rounding of the house drawn whole as vectors.
    ref.setCaching(false);
    ref.renderStage(stage, whole);
    EXPECT_LE(rt_test::worstDifference(*update.screen(), whole), 2);
}
