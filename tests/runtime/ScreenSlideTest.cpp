// A frame drawn by moving the screen's pixels along with sliding content
// gives the pixels of drawing the whole screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/ShapeFixtures.h"
#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Scrolling.h"
#include "rt/display/Stage.h"
#include "rt/display/TextField.h"
#include "rt/frame/ScreenUpdate.h"
#include "rt/render/Renderer.h"
#include "rt/render/ScreenSlide.h"

namespace {

using rt_test::disc;
using rt_test::rect;

// A floor of strips and pieces inside plain layers, with a panel and a piece
// being dragged over it, and over those a night veil with a soft light hole
// that slides with the floor.
struct Hall {
    // The size is repeated as plain numbers in coverScreen and in the limit on drawn pixels at the
    // end of the test, so a change here has to be made there too.
    rt::Stage stage{320, 240};
    std::shared_ptr<rt::Sprite> game = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> view = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> floor = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::BitmapData> stripPixels = std::make_shared<rt::BitmapData>(120, 100, 0xFF3366AA);
    std::shared_ptr<rt::Bitmap> strip = std::make_shared<rt::Bitmap>(stripPixels, true);
    std::shared_ptr<rt::Shape> box = rect(0, 0, 40, 30, 0xCC2222, 0.8);
    std::shared_ptr<rt::Shape> ball = disc(260, 60, 18, 0x22AA44);
    std::shared_ptr<rt::TextField> label = std::make_shared<rt::TextField>();
    std::shared_ptr<rt::Sprite> top = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> panel = rect(0, 212, 320, 28, 0x885522, 0.7);
    std::shared_ptr<rt::Shape> dragged = disc(100, 120, 14, 0xFFCC00);
    std::shared_ptr<rt::Sprite> veil = std::make_shared<rt::Sprite>();

    std::shared_ptr<rt::Shape> cover;

    // The veil's flat rectangle becomes one the size of the screen, kept
    // over it as the veil slides.
    void coverScreen() {
        // The constructor adds the flat rectangle before the light hole, so it is child 0. The new
        // cover goes in at the same index, which leaves the hole after it; placed last, the cover
        // would be painted over what the hole had erased.
        veil->removeChildAt(0);
        cover = rect(0, 0, 320, 240, 0x000022, 0.35);
        veil->addChildAt(cover, 0);
        rt::scrolling::markCover(*cover);
        keepCover();
    }
    // The cover is a child of the veil, so the veil's position negated puts it back at the
    // screen's origin: with the veil slid from -20.5 to -28, the cover goes to 28. This has to be
    // done again after each slide, and coverScreen must have made the cover first.
    void keepCover() { cover->setPosition(-veil->x(), -veil->y()); }

    // The floor and its veil slide alike.
    void slide(double dx, double dy = 0) {
        for (auto* o : {static_cast<rt::DisplayObject*>(floor.get()), static_cast<rt::DisplayObject*>(veil.get())})
            o->setPosition(o->x() + dx, o->y() + dy);
    }

    // Children are painted in the order they are added: the view with the floor, then the top
    // layer with its panel, the dragged piece and the veil. The steps below count on the indexes
    // this gives: in the game the view is 0 and the top layer 1; on the floor the strip is 0, the
    // plain rectangle 1 and the box 2.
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
        floor->setX(-20.5);
        game->addChild(top);
        top->addChild(panel);
        game->addChild(dragged);
        veil->setBlendMode(rt::BlendMode::Layer);
        // It reaches from -400 to 800 across and from -100 to 340 down, far past the 320 by 240
        // screen, so no slide in the cases brings one of its edges into view.
        veil->addChild(rect(-400, -100, 1200, 440, 0x000022, 0.35));
        rt::Fill light;
        light.kind = rt::Fill::Kind::Radial;
        light.r1 = 40;
        light.stops = {{0, 0x000000, 1}, {1, 0x000000, 0}};
        auto hole = std::make_shared<rt::Shape>();
        hole->graphics().beginGradientFill(light);
        hole->graphics().drawCircle(0, 0, 40);
        hole->setBlendMode(rt::BlendMode::Erase);
        hole->setPosition(200.5, 110.2);
        veil->addChild(hole);
        veil->setX(-20.5);
        game->addChild(veil);
        rt::scrolling::mark(*floor);
        rt::scrolling::mark(*veil);
    }
};

// How two pictures differ: in how many pixels, and by how much at most in
// one channel.
struct Difference {
    int pixels = 0;
    int worst = 0;
};

// Whole pixels are compared first and split into their four 8-bit channels when they differ.
// 0xFF102030 against 0xFF102233 counts as one pixel and gives a worst of 3, from 0x30 and 0x33.
// The walk uses the size of a, so b must be at least as large.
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

// Two updates draw the same hall after each step, one free to move its old pixels and one made to
// draw everything, and their pictures are compared. The slide counter then tells which way the
// first one took, so a case also fails when the picture is right but was reached the wrong way.
TEST(ScreenSlide, SlidingThePicturesPixelsGivesThePixelsOfAWholeDrawing) {
    struct Case {
        std::string what;
        // Frame 0 runs before the first drawing, so it can set a scene up; frames 1 to 4 are the
        // ones compared.
        std::function<void(Hall&, int frame)> step;
        bool slides = true;  // the screen's pixels are moved, not drawn again
        std::vector<int> drawnWhole = {};  // frames that do not slide all the same
    } cases[] = {
        {"slides by whole pixels", [](Hall& h, int) { h.slide(-7); }},
        {"slides by fractions of a pixel", [](Hall& h, int) { h.slide(-3.4); }},
        {"slides back and forth", [](Hall& h, int f) { h.slide(f % 2 ? 23.7 : -31.2); }},
        {"slides up and down", [](Hall& h, int f) { h.slide(0, f % 2 ? 5.5 : -9); }},
        {"a piece on the floor moves as it slides",
         [](Hall& h, int f) {
             // The box gains 9.25 on a floor that loses 6.5, so on the screen it goes 2.75 to the
             // right while the floor goes left. Its pixels cannot just move along with the
             // floor's.
             h.slide(-6.5);
             h.box->setPosition(h.box->x() + 9.25, h.box->y() + f);
             h.box->setRotation(12 + 5 * f);
         }},
        {"a strip's pixels change as it slides",
         [](Hall& h, int f) {
             h.slide(-4);
             h.stripPixels->fill(f % 2 ? 0xFF55AA33 : 0xFF3366AA);
         }},
        {"a piece is added and one removed as it slides",
         [](Hall& h, int f) {
             h.slide(-5);
             if (f == 1) h.floor->addChildAt(disc(150.5, 100.5, 10, 0x0000FF), 2);
             if (f == 2) h.floor->removeChild(h.ball.get());
         }},
        {"a piece is hidden and a text changes as it slides",
         [](Hall& h, int f) {
             h.slide(-8);
             h.box->setVisible(f % 2 == 0);
             h.label->setText(f % 2 ? "Good night" : "Hello hall");
         }},
        {"a piece is lifted off the floor and put back",
         [](Hall& h, int f) {
             h.slide(-3);
             // Index 1 in the game lies over the floor and under the panel. Off the floor the ball
             // no longer slides, and its place on the screen loses the floor's offset, which is
             // -26.5 in frame 1.
             if (f == 1) h.game->addChildAt(h.ball, 1);
             if (f == 3) h.floor->addChild(h.ball);
             h.ball->setX(h.ball->x() + 2.5);
         }},
        {"the pieces drawn over it move as it slides",
         [](Hall& h, int f) {
             h.slide(-12);
             // Moving the screen's pixels carries the old panel and piece along with the floor, so
             // both have to be drawn again where they now belong, and the floor where their copies
             // landed.
             h.dragged->setPosition(100 + 11.5 * f, 120 - 4 * f);
             h.panel->setY(-3.0 * f);
         }},
        {"a second floor painted before it slides alike",
         [](Hall& h, int f) {
             if (f == 0) {
                 auto back = std::make_shared<rt::Sprite>();
                 back->addChild(disc(40, 200, 30, 0x4477FF, 0.6));
                 rt::scrolling::mark(*back);
                 h.view->addChildAt(back, 0);
             }
             for (auto& c : h.view->children()) c->setX(c->x() - 5);
             h.veil->setX(h.veil->x() - 5);
         }},
        {"a frame drawn in part comes between slides",
         [](Hall& h, int f) {
             // Frame 2 moves the dragged piece alone, so nothing slides. Frame 3 is the first
             // slide after it and is expected not to move pixels either; frame 4 slides again.
             if (f == 2)
                 h.dragged->setX(h.dragged->x() + 6);
             else
                 h.slide(-5);
         },
         true,
         {2, 3}},
        {"its veil's flat rectangle is kept over the screen as it slides",
         [](Hall& h, int f) {
             if (f == 0) h.coverScreen();
             h.slide(-7.5);
             h.keepCover();
         }},
        // Drawn whole, frame after frame.
        {"the veil's rectangle kept over the screen darkens as it slides",
         [](Hall& h, int f) {
             if (f == 0) h.coverScreen();
             h.slide(-7.5);
             h.keepCover();
             h.cover->graphics().clear();
             h.cover->graphics().beginFill(0x000022, 0.35 + 0.05 * f);
             h.cover->graphics().drawRect(0, 0, 320, 240);
         },
         false},
        {"the veil's rectangle leaves part of the screen as it slides",
         [](Hall& h, int f) {
             if (f == 0) h.coverScreen();
             h.slide(-7.5);
             h.keepCover();
             // Shifts the cover right after keepCover has lined it up: frame 1 leaves three
             // columns bare at the left edge, frame 4 twelve.
             h.cover->setX(h.cover->x() + 3 * f);
         },
         false},
        {"the plain layer around it moves", [](Hall& h, int) { h.game->setX(h.game->x() + 4.5); }, false},
        {"the floor slides and its veil does not", [](Hall& h, int) { h.floor->setX(h.floor->x() - 6); }, false},
        {"it fades as it slides",
         [](Hall& h, int f) {
             h.slide(-5);
             h.floor->setAlpha(1 - 0.1 * f);
         },
         false},
        {"it grows as it slides",
         [](Hall& h, int f) {
             h.slide(-5);
             h.floor->setScale(1 + 0.05 * f);
         },
         false},
        {"a shape painted beneath it stays",
         [](Hall& h, int f) {
             if (f == 1) h.game->addChildAt(rect(0, 0, 320, 240, 0xEEDDCC), 0);
             h.slide(-5);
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
            const uint64_t slidBefore = slid.slide().counts().slid;
            const uint64_t pixelsBefore = slid.slide().counts().drawnPixels;
            c.step(h, f);
            EXPECT_TRUE(slid.update(h.stage).drawn) << c.what << ", frame " << f;
            whole.update(h.stage, true);
            // cairo fills the edge pixels of a shape cut by a clip (the
            // screen's edge, a band drawn) a few levels off the uncut fill:
            // the same picture but for a few such pixels.
            const Difference d = difference(*slid.screen(), *whole.screen());
            EXPECT_LE(d.pixels, 16) << c.what << ", frame " << f;
            EXPECT_LE(d.worst, 24) << c.what << ", frame " << f;
            const bool slidNow = slid.slide().counts().slid > slidBefore;
            // From here to the end of the loop body this name hides the reference update, so that
            // one's screen has to be read before this line.
            const bool whole = std::find(c.drawnWhole.begin(), c.drawnWhole.end(), f) != c.drawnWhole.end();
            EXPECT_EQ(slidNow, c.slides && !whole) << c.what << ", frame " << f;
            // A slide draws the band uncovered and the changes, far from the screen.
            if (slidNow) {
                EXPECT_LT(slid.slide().counts().drawnPixels - pixelsBefore, 320u * 240 / 2)
                    << c.what << ", frame " << f;
            }
        }
    }
}

TEST(ScreenSlide, SlidePixelsMovesEveryKeptPixel) {
    // Both signs on both axes, then two slanted moves: the pixels move within one buffer, where
    // source and target overlap, so copying in the wrong direction would read pixels already
    // overwritten.
    for (auto [dx, dy] : {std::pair{3, 0}, {-3, 0}, {0, 2}, {0, -2}, {2, -1}, {-4, 3}}) {
        rt::BitmapData data(8, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) data.pixels()[y * 8 + x] = 0xFF000000u | uint32_t(y * 16 + x);
        rt::slidePixels(data, dx, dy);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                // With dx 3 the pixel at x 5 has come from x 2, while x 0 to 2 would come from -3
                // to -1. Those have no source in the picture, so what they hold is left unchecked.
                const int sx = x - dx, sy = y - dy;
                if (sx < 0 || sx >= 8 || sy < 0 || sy >= 6) continue;
                EXPECT_EQ(data.getPixel32(x, y), 0xFF000000u | uint32_t(sy * 16 + sx)) << dx << "," << dy;
            }
    }
}

}  // namespace
