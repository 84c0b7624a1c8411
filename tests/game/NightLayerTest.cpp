#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "GameContent.h"
#include "SceneryFixture.h"
#include "controller/ScreenSolution.h"
#include "core/DayNightListener.h"
#include "events/ExEvent.h"
#include "rt/assets/Library.h"
#include "rt/display/Bitmap.h"
#include "rt/render/Renderer.h"
#include "rt/timeline/MovieClip.h"
#include "ui/base/BaseLamp.h"
#include "ui/base/DarkLayer.h"
#include "vo/LampData.h"

namespace {

using ui::base::BaseLamp;
using ui::base::DarkLayer;

// Holes of the test layer, in art coordinates (the layer's set-up shifts
// them by the 400-unit margin, and the layer stands at x -400).
constexpr double kHole1X = 560, kHole2X = 1360, kHoleY = 640;

class NightLayerTest : public testbed::SceneryFixture {
protected:
    static void SetUpTestSuite() { testbed::loadTestDocument("document-night", "NightTestDark"); }

    void SetUp() override {
        if (!rt::Library::instance().has("NightTestDark")) GTEST_SKIP() << "no night test document";
    }

    static core::DayNightListener& flag() { return core::DayNightListener::getInstance(); }

    // The layer as the game activity places it: at the floor's x, taking no input.
    std::shared_ptr<DarkLayer> addLayer() {
        auto dark = std::make_shared<DarkLayer>("NightTestDark");
        dark->setMouseEnabled(false);
        dark->setMouseChildren(false);
        dark->setX(-400);
        stage.addChild(dark);
        return dark;
    }
    static rt::Rect veilRect(const DarkLayer& dark) {
        auto r = dark.nightShape()->getBounds(&dark);
        return r;
    }
};

TEST_F(NightLayerTest, SetUpOnFirstStageVisitByDay) {
    auto dark = std::make_shared<DarkLayer>("NightTestDark");
    EXPECT_EQ(dark->nightShape(), nullptr);  // waits for the stage
    EXPECT_EQ(dark->className(), "NightTestDark");
    dark->setX(-400);
    stage.addChild(dark);

    EXPECT_FALSE(dark->visible());
    EXPECT_EQ(dark->blendMode(), rt::BlendMode::Layer);
    ASSERT_EQ(dark->numChildren(), 4);
    EXPECT_EQ(dark->getChildAt(0), dark->nightShape());
    EXPECT_EQ(dark->nightShape()->blendMode(), rt::BlendMode::Normal);
    struct Hole {
        const char* name;
        bool shown;
    };
    for (const Hole& h : {Hole{"lamp1", false}, Hole{"lamp2", false}, Hole{"window", true}}) {
        auto hole = dark->getChildByName(h.name);
        ASSERT_NE(hole, nullptr) << h.name;
        EXPECT_EQ(hole->visible(), h.shown) << h.name;
        EXPECT_EQ(hole->blendMode(), rt::BlendMode::Erase) << h.name;
        EXPECT_EQ(hole->x(), 400) << h.name;
    }
    // The veil covers the screen: from the screen's left edge, 1920 by 1080.
    rt::Rect veil = veilRect(*dark);
    EXPECT_DOUBLE_EQ(veil.x, 400);
    EXPECT_DOUBLE_EQ(veil.width, 1920);
    EXPECT_DOUBLE_EQ(veil.height, 1080);

    // A second visit runs nothing again.
    stage.removeChild(dark.get());
    stage.addChild(dark);
    EXPECT_EQ(dark->numChildren(), 4);
    EXPECT_EQ(dark->getChildByName("lamp1")->x(), 400);

    flag().change();
    EXPECT_TRUE(dark->visible());  // at once, no fade
    EXPECT_EQ(dark->alpha(), 1);
    flag().change();
    EXPECT_FALSE(dark->visible());
}

TEST_F(NightLayerTest, SetUpAtNightShowsTheLayer) {
    flag().change();
    auto dark = addLayer();
    EXPECT_TRUE(dark->visible());
    EXPECT_FALSE(dark->getChildByName("lamp1")->visible());

    // Without its art a layer is a plain veil.
    auto bare = std::make_shared<DarkLayer>("NightTestNoSuchLayer");
    stage.addChild(bare);
    ASSERT_EQ(bare->numChildren(), 1);
    EXPECT_TRUE(bare->visible());
    EXPECT_DOUBLE_EQ(veilRect(*bare).width, 1920);
    EXPECT_FALSE(bare->showHole("lamp1", true));
}

TEST_F(NightLayerTest, VeilFollowsScrollAndResize) {
    auto dark = addLayer();
    // Scrolling: the veil stays over the screen.
    dark->setX(-1500);
    dark->update();
    EXPECT_DOUBLE_EQ(veilRect(*dark).x, 1500);
    EXPECT_FALSE(dark->dirty());

    // On the stage a resize redraws at once, in the layer's own units.
    dark->setScale(0.5);
    controller::ScreenSolution::getInstance().update(2400, 1080);
    dark->updateView();
    EXPECT_DOUBLE_EQ(veilRect(*dark).width, 4800);
    EXPECT_DOUBLE_EQ(veilRect(*dark).x, 3000);
    dark->setScale(1);

    // Off the stage only a redraw is noted; it happens at the next update on the stage.
    stage.removeChild(dark.get());
    controller::ScreenSolution::getInstance().update(2560, 1080);
    dark->updateView();
    EXPECT_TRUE(dark->dirty());
    dark->update();  // still off the stage: the redraw keeps waiting
    EXPECT_TRUE(dark->dirty());
    EXPECT_DOUBLE_EQ(veilRect(*dark).width, 4800);
    stage.addChild(dark);
    dark->setX(-800);
    dark->update();
    EXPECT_FALSE(dark->dirty());
    EXPECT_DOUBLE_EQ(veilRect(*dark).width, 2560);
    EXPECT_DOUBLE_EQ(veilRect(*dark).x, 800);
}

TEST_F(NightLayerTest, LampReportOpensItsHole) {
    auto dark = addLayer();
    flag().change();
    auto scene = std::make_shared<rt::Sprite>();
    stage.addChildAt(scene, 0);
    scene->listen(
        BaseLamp::LAMP,
        [&](rt::Event& e) {
            auto* data = static_cast<events::ExEvent&>(e).data<vo::LampData>();
            ASSERT_NE(data, nullptr);
            dark->showHole(data->str, data->visible);
        },
        nullptr);
    // A report from any scene content: fires and torches send it too.
    auto torch = std::make_shared<rt::Sprite>();
    scene->addChild(torch);
    torch->dispatchEvent(events::ExEvent(BaseLamp::LAMP, vo::LampData{"lamp2", true}, true));
    EXPECT_TRUE(dark->getChildByName("lamp2")->visible());
    EXPECT_FALSE(dark->getChildByName("lamp1")->visible());
    torch->dispatchEvent(events::ExEvent(BaseLamp::LAMP, vo::LampData{"lamp2", false}, true));
    EXPECT_FALSE(dark->getChildByName("lamp2")->visible());
}

// A bright scene with a lamp under each hole.
struct LitScene {
    std::shared_ptr<rt::DisplayObject> scene;
    std::shared_ptr<BaseLamp> lamp1, lamp2;
};

LitScene addScene(rt::Stage& stage) {
    LitScene s;
    auto root = std::make_shared<rt::Sprite>();
    if (auto art = rt::instantiateSymbol("NightTestScene")) root->addChild(art);
    s.lamp1 = std::make_shared<BaseLamp>("NightTestLamp");
    s.lamp1->setName("lamp1");
    s.lamp1->setPosition(kHole1X, kHoleY + 300);
    s.lamp2 = std::make_shared<BaseLamp>("NightTestLamp");
    s.lamp2->setName("lamp2");
    s.lamp2->setPosition(kHole2X, kHoleY + 300);
    root->addChild(s.lamp1);
    root->addChild(s.lamp2);
    stage.addChildAt(root, 0);
    s.scene = root;
    return s;
}

struct Rgb {
    int r, g, b;
};
Rgb rgbAt(const rt::BitmapData& shot, int x, int y) {
    uint32_t p = shot.getPixel32(x, y);
    return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

TEST_F(NightLayerTest, OpenHolesClearTheVeil) {
    LitScene lit = addScene(stage);
    auto dark = addLayer();
    auto* scene = static_cast<rt::Container*>(lit.scene.get());
    scene->listen(
        BaseLamp::LAMP,
        [&](rt::Event& e) {
            if (auto* d = static_cast<events::ExEvent&>(e).data<vo::LampData>()) dark->showHole(d->str, d->visible);
        },
        nullptr);

    // The picture without the night layer, for comparison.
    rt::BitmapData bright(1920, 1080);
    rt::Renderer::shared().renderStage(stage, bright);

    flag().change();
    // Switch both lamps on by tapping their bulbs through the layer.
    for (double x : {kHole1X, kHole2X}) {
        input.press(rt::kMousePointerId, x, kHoleY);
        input.release(rt::kMousePointerId, x, kHoleY);
        input.deliver();
    }
    ASSERT_EQ(lit.lamp1->currentFrame(), BaseLamp::FRAME_LIT);
    ASSERT_EQ(lit.lamp2->currentFrame(), BaseLamp::FRAME_LIT);
    rt::BitmapData lamps(1920, 1080);
    dark->setVisible(false);
    rt::Renderer::shared().renderStage(stage, lamps);  // lit lamps, no veil
    dark->setVisible(true);
    rt::BitmapData night(1920, 1080);
    rt::Renderer::shared().renderStage(stage, night);
    auto png = std::filesystem::path(ASSETS_DIR).parent_path() / "night_layer.png";
    EXPECT_TRUE(night.savePng(png.string())) << png;

    auto near = [](Rgb a, Rgb b, int tol) {
        return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
    };
    auto dimmed = [](Rgb full) { return Rgb{int(full.r * 0.7), int(full.g * 0.7), int(full.b * 0.7)}; };
    // Inside each hole, a little off the bulb: the scene as by day.
    for (double x : {kHole1X + 90, kHole2X - 90}) {
        Rgb seen = rgbAt(night, int(x), int(kHoleY) + 60);
        EXPECT_TRUE(near(seen, rgbAt(lamps, int(x), int(kHoleY) + 60), 3)) << x;
    }
    // Far from the holes: 30 % darker.
    for (auto [x, y] : {std::pair{100, 100}, std::pair{960, 1040}, std::pair{1900, 700}}) {
        Rgb seen = rgbAt(night, x, y);
        EXPECT_TRUE(near(seen, dimmed(rgbAt(bright, x, y)), 3)) << x << "," << y;
    }
    // The always-open window hole.
    EXPECT_TRUE(near(rgbAt(night, 1760, 165), rgbAt(bright, 1760, 165), 3));
    // The soft rim: between dimmed and clear.
    Rgb rim = rgbAt(night, int(kHole1X) + 250, int(kHoleY));
    Rgb clear = rgbAt(lamps, int(kHole1X) + 250, int(kHoleY));
    EXPECT_LT(rim.g, clear.g - 3);
    EXPECT_GT(rim.g, dimmed(clear).g + 3);

    // A closed hole leaves the veil whole.
    lit.lamp2->dispatchEvent(events::ExEvent(BaseLamp::LAMP, vo::LampData{"lamp2", false}, true));
    rt::BitmapData closed(1920, 1080);
    rt::Renderer::shared().renderStage(stage, closed);
    Rgb under = rgbAt(closed, int(kHole2X) - 90, int(kHoleY) + 60);
    EXPECT_TRUE(near(under, dimmed(rgbAt(lamps, int(kHole2X) - 90, int(kHoleY) + 60)), 3));
}

}  // namespace

TEST_F(NightLayerTest, ByDayItsVeilIsMadeAheadOnceTheScreenHoldsStill) {
    auto dark = addLayer();
    ASSERT_TRUE(dark->showHole("lamp1", true));
    auto& renderer = rt::Renderer::shared();
    frames(DarkLayer::STILL_FRAMES + DarkLayer::PREPARE_FRAMES + 1);
    const uint64_t made = renderer.stats().rasterised;
    EXPECT_GT(made, 0u);
    // Still: nothing more to make.
    frames(4);
    EXPECT_EQ(renderer.stats().rasterised, made);

    // Night falls: the veil is drawn from what was made.
    flag().change();
    ASSERT_TRUE(dark->visible());
    rt::BitmapData night(1920, 1080);
    renderer.renderStage(stage, night, rt::Renderer::Drawing::Screen);
    EXPECT_EQ(renderer.stats().rasterised, made);
    rt::Renderer fresh;
    rt::BitmapData exact(1920, 1080);
    fresh.renderStage(stage, exact);
    EXPECT_EQ(night.getPixel32(int(kHole1X), int(kHoleY)), exact.getPixel32(int(kHole1X), int(kHoleY)));
    EXPECT_EQ(night.getPixel32(900, 200), exact.getPixel32(900, 200));
}

