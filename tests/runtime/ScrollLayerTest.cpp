// The window's picture of sliding content, kept between frames and moved by
// whole pixels, gives the pixels of drawing the whole screen every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "../support/ShapeFixtures.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Scrolling.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/frame/ScreenUpdate.h"
#include "rt/render/Renderer.h"
#include "rt/render/ScrollLayer.h"

namespace {

using rt_test::rect;

// The circle is drawn around the shape's own origin and the shape is then moved to x, y. Its
// position is therefore its centre, which is what lets the steps move a disc by setting its
// position alone.
std::shared_ptr<rt::Shape> disc(double x, double y, double r, uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawCircle(0, 0, r);
    s->setPosition(x, y);
    return s;
}

// A floor of strips and pieces inside plain layers, with a panel, a piece
// being dragged and a see-through veil drawn over it.
struct Hall {
    rt::Stage stage{320, 240};
    std::shared_ptr<rt::Sprite> game = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> view = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> floor = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::BitmapData> stripPixels = std::make_shared<rt::BitmapData>(200, 160, 0xFF3366AA);
    std::shared_ptr<rt::Bitmap> strip = std::make_shared<rt::Bitmap>(stripPixels, true);
    std::shared_ptr<rt::Shape> box = rect(0, 0, 40, 30, 0xCC2222, 0.8);
    std::shared_ptr<rt::Shape> ball = disc(260, 60, 18, 0x22AA44);
    std::shared_ptr<rt::TextField> label = std::make_shared<rt::TextField>();
    std::shared_ptr<rt::Sprite> top = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> panel = rect(0, 190, 320, 50, 0x885522, 0.7);
    std::shared_ptr<rt::Shape> dragged = disc(100, 120, 14, 0xFFCC00);
    // Not marked as scrolling and not moved by any case. The floor slides beneath it, and the
    // layer is still expected to move its pixels, since the veil is painted over the floor and not
    // under it.
    std::shared_ptr<rt::Shape> veil = rect(0, 0, 320, 240, 0x000022, 0.25);

    Hall() {
        stage.addChild(game);
        game->addChild(view);
        view->addChild(floor);
        strip->setPosition(10, 40);
        floor->addChild(strip);
        floor->addChild(rect(230, 30, 300, 140, 0x66AA77));
        box->setPosition(60.3, 40.7);
        box->setRotation(12);
        floor->addChild(box);
        floor->addChild(ball);
        label->setBox({0, 0, 140, 30});
        label->setSize(18);
        label->setText("Hello hall");
        label->setPosition(150.5, 150);
        floor->addChild(label);
        // Starting at half a pixel keeps the floor off the pixel grid even in the case that steps
        // by whole pixels.
        floor->setX(-20.5);
        game->addChild(top);
        top->addChild(panel);
        top->addChild(dragged);
        game->addChild(veil);
        // The floor alone is marked; the view and the game around it stay plain. A move of the
        // view still counts as a slide of the floor, as one of the cases expects.
        rt::scrolling::mark(*floor);
    }
};

// How two pictures differ: in how many pixels, and by how much at most in
// one channel.
struct Difference {
    int pixels = 0;
    int worst = 0;
};

Difference difference(const rt::BitmapData& a, const rt::BitmapData& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            if (p == q) continue;
            ++d.pixels;
            for (int shift : {0, 8, 16, 24})
                d.worst = std::max(d.worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
        }
    return d;
}

// Each case runs its steps through two updates of one hall, the second with partial drawing off as
// the reference. Besides comparing the screens, it reads the scroll layer's counters, because a
// layer that gave up and drew everything would also produce the right picture.
TEST(ScrollLayer, SlidingThePicturesPixelsGivesThePixelsOfAWholeDrawing) {
    struct Case {
        std::string what;
        std::function<void(Hall&, int frame)> step;
        bool slides = true;  // the layer's pixels are moved, not drawn again
    } cases[] = {
        {"slides by whole pixels", [](Hall& h, int) { h.floor->setX(h.floor->x() - 7); }},
        {"slides by fractions of a pixel", [](Hall& h, int) { h.floor->setX(h.floor->x() - 3.4); }},
        {"slides back and forth", [](Hall& h, int f) { h.floor->setX(h.floor->x() + (f % 2 ? 23.7 : -31.2)); }},
        {"slides up and down", [](Hall& h, int f) { h.floor->setY(h.floor->y() + (f % 2 ? 5.5 : -9)); }},
        {"a piece on the floor moves as it slides",
         [](Hall& h, int f) {
             h.floor->setX(h.floor->x() - 6.5);
             h.box->setPosition(h.box->x() + 9.25, h.box->y() + f);
             h.box->setRotation(12 + 5 * f);
         }},
        {"a strip's pixels change as it slides",
         [](Hall& h, int f) {
             h.floor->setX(h.floor->x() - 4);
             // Frame 0 fills with the colour the strip was made with, and from then on the colour
             // flips in each frame. The strip keeps its place on the floor, so the change is in
             // its pixels alone.
             h.stripPixels->fill(f % 2 ? 0xFF55AA33 : 0xFF3366AA);
         }},
        {"a piece is added and one removed as it slides",
         [](Hall& h, int f) {
             h.floor->setX(h.floor->x() - 5);
             // Index 2 puts the disc over the strip and the rectangle but under the box, so it
             // joins in the middle of the painting order and not at its end.
             if (f == 1) h.floor->addChildAt(disc(150.5, 100.5, 10, 0x0000FF), 2);
             if (f == 2) h.floor->removeChild(h.ball.get());
         }},
        {"a piece is hidden and a text changes as it slides",
         [](Hall& h, int f) {
             h.floor->setX(h.floor->x() - 8);
             h.box->setVisible(f % 2 == 0);
             h.label->setText(f % 2 ? "Good night" : "Hello hall");
         }},
        {"a piece is lifted off the floor and put back",
         [](Hall& h, int f) {
             h.floor->setX(h.floor->x() - 3);
             // The ball goes to the end of the top layer, over the panel and the dragged piece,
             // and stands still there but for its own 2.5 a frame. In frame 3 it returns to the
             // end of the floor, now over the label it used to lie under.
             if (f == 1) h.top->addChild(h.ball);
             if (f == 3) h.floor->addChild(h.ball);
             h.ball->setX(h.ball->x() + 2.5);
         }},
        {"the pieces drawn over it move as it slides",
         [](Hall& h, int f) {
             h.floor->setX(h.floor->x() - 12);
             h.dragged->setPosition(100 + 11.5 * f, 120 - 4 * f);
             h.panel->setY(-3.0 * f);
         }},
        {"the plain layer around it moves", [](Hall& h, int) { h.view->setX(h.view->x() + 4.5); }},
        {"a second floor painted before it slides alike",
         [](Hall& h, int f) {
             if (f == 0) {
                 auto back = std::make_shared<rt::Sprite>();
                 back->addChild(disc(40, 200, 30, 0x4477FF, 0.6));
                 rt::scrolling::mark(*back);
                 h.view->addChildAt(back, 0);
             }
             // The view holds the added floor and the first one, so the loop moves both by the
             // same step and they keep their distance.
             for (auto& c : h.view->children()) c->setX(c->x() - 5);
         }},
        // Drawn whole, frame after frame.
        {"it fades as it slides",
         [](Hall& h, int f) {
             h.floor->setX(h.floor->x() - 5);
             // The opacity falls from 0.9 in frame 1 to 0.6 in frame 4, so the floor's own pixels
             // change and a moved copy of the last frame would be too strong.
             h.floor->setAlpha(1 - 0.1 * f);
         },
         false},
        {"it grows as it slides",
         [](Hall& h, int f) {
             h.floor->setX(h.floor->x() - 5);
             h.floor->setScale(1 + 0.05 * f);
         },
         false},
        {"a shape painted beneath it stays",
         [](Hall& h, int f) {
             // Put in at frame 1 and then left alone, so in frames 2 to 4 the floor slides over a
             // shape that does not.
             if (f == 1) h.game->addChildAt(rect(0, 0, 320, 240, 0xEEDDCC), 0);
             h.floor->setX(h.floor->x() - 5);
         },
         false},
    };
    for (const auto& c : cases) {
        Hall h;
        // Both draw straight, so that what a cache holds cannot tell them apart.
        rt::Renderer slidRenderer, wholeRenderer;
        slidRenderer.setCaching(false);
        wholeRenderer.setCaching(false);
        rt::ScreenUpdate slid(slidRenderer), whole(wholeRenderer);
        whole.setPartial(false);
        c.step(h, 0);
        slid.update(h.stage, true);
        whole.update(h.stage, true);
        for (int f = 1; f <= 4; ++f) {
            // The counters add up over the whole run, so their values from before the step are
            // kept and the difference afterwards belongs to this frame.
            const uint64_t slidBefore = slid.scrollLayer().counts().slid;
            const uint64_t pixelsBefore = slid.scrollLayer().counts().drawnPixels;
            c.step(h, f);
            EXPECT_TRUE(slid.update(h.stage).drawn) << c.what << ", frame " << f;
            whole.update(h.stage, true);
            // cairo fills the edge pixels of a shape cut by a clip (the
            // screen's edge, a band drawn) a few levels off the uncut fill:
            // the same picture but for a few such pixels.
            const Difference d = difference(*slid.screen(), *whole.screen());
            EXPECT_LE(d.pixels, 16) << c.what << ", frame " << f;
            EXPECT_LE(d.worst, 24) << c.what << ", frame " << f;
            const bool slidNow = slid.scrollLayer().counts().slid > slidBefore;
            EXPECT_EQ(slidNow, c.slides) << c.what << ", frame " << f;
            // A slide draws the band uncovered and the changes, far from the screen.
            if (slidNow) {
                EXPECT_LT(slid.scrollLayer().counts().drawnPixels - pixelsBefore, 320u * 240 / 2)
                    << c.what << ", frame " << f;
            }
        }
    }
}

// Follows the kept pixels through their life: a slide brings them, idle updates or the loss of the
// content let them go, and a later slide brings them back.
TEST(ScrollLayer, LetsGoOfItsPixelsWhenNothingSlidesForAWhileOrTheContentLeaves) {
    Hall h;
    rt::Renderer renderer;
    rt::ScreenUpdate update(renderer);
    update.update(h.stage, true);
    h.floor->setX(h.floor->x() - 10);
    update.update(h.stage);
    EXPECT_TRUE(update.scrollLayer().holdsPixels());
    // Pins the limit exactly: after kIdleUpdates updates without a slide the pixels are still
    // held, and the one update after the loop drops them.
    for (int i = 0; i < rt::ScrollLayer::kIdleUpdates; ++i) update.update(h.stage);
    EXPECT_TRUE(update.scrollLayer().holdsPixels());
    update.update(h.stage);
    EXPECT_FALSE(update.scrollLayer().holdsPixels());

    h.floor->setX(h.floor->x() - 10);
    update.update(h.stage);
    EXPECT_TRUE(update.scrollLayer().holdsPixels());
    // With the floor gone nothing marked is left, and a single update has to drop the pixels
    // without waiting for the idle count.
    h.view->removeChild(h.floor.get());
    h.game->setX(3);
    update.update(h.stage);
    EXPECT_FALSE(update.scrollLayer().holdsPixels());
}

TEST(ScrollLayer, SlidePixelsMovesEveryKeptPixel) {
    for (auto [dx, dy] : {std::pair{3, 0}, {-3, 0}, {0, 2}, {0, -2}, {2, -1}, {-4, 3}}) {
        rt::BitmapData data(8, 6);
        // Pixel (x, y) holds y * 16 + x, and x stays below 8, so no two pixels share a value and
        // one copied from the wrong place is noticed.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) data.pixels()[y * 8 + x] = 0xFF000000u | uint32_t(y * 16 + x);
        rt::slidePixels(data, dx, dy);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const int sx = x - dx, sy = y - dy;
                if (sx < 0 || sx >= 8 || sy < 0 || sy >= 6) continue;
                EXPECT_EQ(data.getPixel32(x, y), 0xFF000000u | uint32_t(sy * 16 + sx)) << dx << "," << dy;
            }
    }
}

}  // namespace
