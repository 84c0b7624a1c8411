#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/render/Renderer.h"

using namespace rt;

namespace {

// A soft-edged disc: vector content worth a raster.
std::shared_ptr<Shape> disc() {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x3388CC, 0.8);
    s->graphics().drawCircle(0, 0, 30);
    s->graphics().endFill();
    s->graphics().beginFill(0xFFCC00);
    s->graphics().drawCircle(8, -6, 9);
    return s;
}

struct Scene {
    Stage stage{200, 100};
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> item = std::make_shared<Sprite>();
    Scene() {
        stage.addChild(layer);
        layer->setX(0.4);  // a scroll between pixels
        item->addChild(disc());
        layer->addChild(item);
    }
};

}  // namespace

TEST(RenderPrepare, AnObjectPreparedTwiceOffTheScreenIsDrawnFromTheCacheWhenItComesIntoView) {
    Scene scene;
    scene.item->setPosition(520, 50);  // beyond the right edge
    Renderer renderer;
    const Matrix parent = scene.layer->concatenatedMatrix();

    renderer.prepareObject(*scene.item, parent);
    EXPECT_EQ(renderer.stats().rasterised, 0u);  // seen once: nothing made yet
    renderer.prepareObject(*scene.item, parent);
    const uint64_t made = renderer.stats().rasterised;
    EXPECT_GT(made, 0u);
    const uint64_t direct = renderer.stats().direct;  // the first sighting counts as one

    // Scrolled into view by whole pixels and then some.
    scene.layer->setX(-399.3);
    BitmapData shot(200, 100);
    renderer.renderStage(scene.stage, shot);
    const Renderer::Stats s = renderer.stats();
    EXPECT_EQ(s.direct, direct);
    EXPECT_EQ(s.rasterised, made);
    EXPECT_EQ(s.cacheHits, made);

    // The pixels the screen shows once a renderer has made the rasters itself.
    Renderer other;
    BitmapData again(200, 100);
    for (int pass = 0; pass < 2; ++pass) other.renderStage(scene.stage, again);
    ASSERT_EQ(other.stats().rasterised, made);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(shot.getPixel32(x, y), again.getPixel32(x, y)) << x << "," << y;
}

TEST(RenderPrepare, PreparingDrawsNothingAndSkipsWhatIsHidden) {
    Scene scene;
    scene.item->setPosition(100, 50);
    BitmapData shot(200, 100);
    Renderer renderer;
    renderer.renderStage(scene.stage, shot);
    const uint32_t before = shot.getPixel32(100, 50);
    const uint64_t direct = renderer.stats().direct;

    scene.item->setVisible(false);
    for (int pass = 0; pass < 3; ++pass) renderer.prepareObject(*scene.item, scene.layer->concatenatedMatrix());
    EXPECT_EQ(renderer.stats().rasterised, 0u);
    scene.item->setVisible(true);
    for (int pass = 0; pass < 2; ++pass) renderer.prepareObject(*scene.item, scene.layer->concatenatedMatrix());
    EXPECT_EQ(renderer.stats().direct, direct);
    EXPECT_EQ(shot.getPixel32(100, 50), before);

    // A transform that cannot be drawn is ignored.
    Matrix broken = Matrix::translation(1, 0);
    broken.a = std::numeric_limits<double>::quiet_NaN();
    renderer.prepareObject(*scene.item, broken);
}
