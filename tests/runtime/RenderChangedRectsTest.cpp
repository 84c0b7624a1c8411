// Drawing only the changed rectangles gives the very pixels of drawing the
// whole stage again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../support/ShapeFixtures.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/frame/ScreenUpdate.h"
#include "rt/render/Renderer.h"

namespace {

using rt_test::disc;
using rt_test::rect;

// A little of everything a game screen holds: a bitmap floor, shapes turned,
// scaled and see-through, text, a cached branch, a clipped strip and a night
// veil with soft light holes.
struct Screen {
    rt::Stage stage{320, 240};
    std::shared_ptr<rt::BitmapData> tiles = std::make_shared<rt::BitmapData>(160, 120, 0xFF3366AA);
    // Built from tiles, so it must stay declared after it: members initialise in declaration
    // order. Both hold the same pixel data, which lets a case repaint the floor through tiles
    // without touching this object.
    std::shared_ptr<rt::Bitmap> floor = std::make_shared<rt::Bitmap>(tiles, true);
    std::shared_ptr<rt::Shape> box = rect(0, 0, 40, 30, 0xCC2222, 0.8);
    std::shared_ptr<rt::Shape> ball = disc(200, 60, 18, 0x22AA44);
    std::shared_ptr<rt::Sprite> cached = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> strip = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::TextField> label = std::make_shared<rt::TextField>();
    std::shared_ptr<rt::Sprite> veil = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> hole = std::make_shared<rt::Shape>();

    Screen() {
        tiles->fill(0xFF3366AA);
        stage.addChild(rect(0, 0, 320, 240, 0xEEDDCC));
        // Fractional positions here and below put edges between pixels, where a redrawn rectangle
        // that is too tight would leave a stale blended rim.
        floor->setPosition(20.4, 100.6);
        stage.addChild(floor);
        box->setPosition(60.3, 40.7);
        box->setRotation(12);
        stage.addChild(box);
        stage.addChild(ball);
        cached->addChild(disc(0, 0, 12, 0xFFCC00));
        cached->addChild(rect(-4, -20, 8, 40, 0x884400));
        cached->setPosition(120.5, 170.25);
        cached->setCacheAsBitmap(true);
        stage.addChild(cached);
        strip->addChild(rect(0, 0, 300, 40, 0x7755AA));
        strip->addChild(disc(150, 20, 15, 0xFFFFFF, 0.6));
        // The strip shows its own x from 40 to 160 at stage x 180 to 300. The disc spans 135 to
        // 165, so its right end is cut off by the clip.
        strip->setScrollRect(rt::Rect{40, 0, 120, 40});
        strip->setPosition(180, 180);
        stage.addChild(strip);
        label->setBox({0, 0, 140, 30});
        label->setSize(18);
        label->setText("Hello hall");
        label->setPosition(8, 8);
        stage.addChild(label);
        // The layer makes the hole erase only from the veil and not from the scene beneath it.
        veil->setBlendMode(rt::BlendMode::Layer);
        veil->addChild(rect(0, 0, 320, 240, 0x000000, 0.3));
        rt::Fill light;
        light.kind = rt::Fill::Kind::Radial;
        light.x0 = light.x1 = light.y0 = light.y1 = 0;
        light.r0 = 0;
        light.r1 = 40;
        // Erasing follows the alpha: the centre clears the veil fully, the rim leaves it whole.
        // Halfway out, at radius 20, alpha 0.5 cuts the veil from 0.3 to 0.15.
        light.stops = {{0, 0x000000, 1}, {1, 0x000000, 0}};
        hole->graphics().beginGradientFill(light);
        hole->graphics().drawCircle(0, 0, 40);
        hole->setBlendMode(rt::BlendMode::Erase);
        hole->setPosition(230.5, 150.2);
        // Added after the dark rectangle, because erasing acts on what the layer has already
        // drawn.
        veil->addChild(hole);
        stage.addChild(veil);
    }
};

TEST(ChangedRects, DrawingTheChangedRectanglesGivesThePixelsOfAWholeDrawing) {
    struct Case {
        std::string what;
        std::function<void(Screen&)> change;
    } cases[] = {
        {"a shape moves between pixels", [](Screen& s) { s.box->setPosition(90.6, 52.1); }},
        {"a shape turns and grows",
         [](Screen& s) {
             s.box->setRotation(37);
             s.box->setScale(1.3);
         }},
        {"a shape fades", [](Screen& s) { s.ball->setAlpha(0.35); }},
        {"a shape is hidden", [](Screen& s) { s.ball->setVisible(false); }},
        {"a cached branch moves", [](Screen& s) { s.cached->setPosition(140.75, 150.5); }},
        {"a piece of a cached branch changes", [](Screen& s) { s.cached->getChildAt(0)->setX(6); }},
        {"a clipped strip scrolls",
         [](Screen& s) {
             // The disc's centre slides from stage x 290 to 266.5 and the disc is no longer
             // clipped, while the strip's own place on the stage stays the same.
             s.strip->setScrollRect(rt::Rect{63.5, 0, 120, 40});
         }},
        {"a light hole moves", [](Screen& s) { s.hole->setPosition(180.3, 120.8); }},
        {"a light goes out", [](Screen& s) { s.hole->setVisible(false); }},
        {"a text changes", [](Screen& s) { s.label->setText("Good night"); }},
        {"the floor's pixels change", [](Screen& s) { s.tiles->fill(0xFF55AA33); }},
        {"a child is added and one removed",
         [](Screen& s) {
             // Index 3 is the ball's place, after the background, floor and box. The ball shifts
             // to 4, which does no harm since it is removed by pointer.
             s.stage.addChildAt(disc(40.5, 200.5, 10, 0x0000FF), 3);
             s.stage.removeChild(s.ball.get());
         }},
        {"a shape goes to the top", [](Screen& s) { s.stage.setChildIndex(s.box.get(), s.stage.numChildren() - 1); }},
    };
    // Each case gets a fresh screen and fresh renderers, so no change or cached raster carries
    // over.
    for (const auto& c : cases) {
        Screen s;
        // Two renderers that have seen the same: a picture drawn from the
        // raster cache may differ in rounding from one drawn straight.
        rt::Renderer partRenderer, wholeRenderer;
        rt::ScreenUpdate update(partRenderer);
        rt::BitmapData whole(320, 240);
        EXPECT_TRUE(update.update(s.stage).whole) << c.what;
        // Forced whole drawings fill the raster cache. With the first update above and the extra
        // drawing below, each renderer has drawn the stage three times before the change; keep
        // these counts equal.
        for (int i = 0; i < 2; ++i) {
            update.update(s.stage, true);
            wholeRenderer.renderStage(s.stage, whole);
        }
        wholeRenderer.renderStage(s.stage, whole);
        c.change(s);
        // Not forced, so this must find the change itself and redraw only part of the screen.
        rt::ScreenUpdate::Result drawn = update.update(s.stage);
        EXPECT_TRUE(drawn.drawn) << c.what;
        EXPECT_FALSE(drawn.whole) << c.what;

        wholeRenderer.renderStage(s.stage, whole);
        const rt::BitmapData& part = *update.screen();
        // Equality is exact, with no rounding tolerance, and the count shows how far a failure
        // spreads.
        int differ = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) differ += part.getPixel32(x, y) != whole.getPixel32(x, y);
        EXPECT_EQ(differ, 0) << c.what;
    }
}

TEST(ChangedRects, NothingChangedDrawsNothing) {
    Screen s;
    rt::ScreenUpdate update;
    update.update(s.stage);
    // Assigning the position it already has must not count as a change.
    s.box->setPosition(s.box->x(), s.box->y());
    EXPECT_FALSE(update.update(s.stage).drawn);
    // Asked for, the whole screen is drawn even so.
    EXPECT_TRUE(update.update(s.stage, true).whole);
}

}  // namespace
