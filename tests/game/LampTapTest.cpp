#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameContent.h"
#include "MouseTouch.h"
#include "SceneryFixture.h"
#include "rt/assets/Library.h"
#include "rt/input/PointerEvent.h"
#include "ui/base/BaseLamp.h"
#include "ui/base/DarkLayer.h"
#include "vo/Constant.h"
#include "vo/LampData.h"

namespace {

using ui::base::BaseLamp;
using ui::base::DarkLayer;

// The test lamp's bulb ("lamp", its hit area) is about 300 above its foot.
constexpr double kLampX = 560, kLampFootY = 940;
constexpr double kBulbX = kLampX, kBulbY = kLampFootY - 300;

// Lamps from the test document in a scene that catches "Lamp" the way the
// game activity does.
class LampTest : public testbed::SceneryFixture {
protected:
    static void SetUpTestSuite() { testbed::loadTestDocument("document-night", "NightTestLamp"); }

    LampTest() {
        tapAt = {kBulbX, kBulbY};
        catchLampReports();
    }

    void SetUp() override {
        if (!rt::Library::instance().has("NightTestLamp")) GTEST_SKIP() << "no night test document";
    }
    DarkLayer* nightHoles() override { return dark.get(); }

    std::shared_ptr<BaseLamp> addLamp(const std::string& symbol, const std::string& name) {
        auto lamp = std::make_shared<BaseLamp>(symbol);
        lamp->setName(name);
        lamp->setPosition(kLampX, kLampFootY);
        scene->addChild(lamp);
        return lamp;
    }
    int lampSounds() const { return plays("FX_LAMP"); }

    std::shared_ptr<DarkLayer> dark;
};

TEST_F(LampTest, TapTogglesFrameSoundAndReport) {
    auto lamp = addLamp("NightTestLamp", "lamp4");
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_OFF);
    EXPECT_FALSE(lamp->isPlaying());
    EXPECT_EQ(lamp->className(), "NightTestLamp");

    // The press is not stopped: the game activity sees it too and may scroll.
    int stagePresses = 0;
    stage.listen(
        rt::PointerEvent::MOUSE_DOWN, [&](rt::Event&) { ++stagePresses; }, nullptr);

    tap();
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_LIT);
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(lamps[0].str, "lamp4");
    EXPECT_TRUE(lamps[0].visible);
    EXPECT_EQ(stagePresses, 1);
    EXPECT_EQ(lamp->touchedId(), vo::Constant::DEFAULT_TOUCHED_ID);

    tap();  // tapping a lit "lamp4" reports it off
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_OFF);
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[1].str, "lamp4");
    EXPECT_FALSE(lamps[1].visible);
    EXPECT_EQ(lampSounds(), 2);
}

TEST_F(LampTest, TapIsJudgedInUnscaledStagePixels) {
    // A half-size screen must not widen the lamp's 30 pixels.
    controller::ScreenSolution::getInstance().update(960, 540);
    auto lamp = addLamp("NightTestLamp", "lamp1");
    struct Case {
        double dx, dy;
        bool tap;
    };
    const Case cases[] = {{29.9, 0, true}, {30, 0, false}, {0, 29.9, true}, {18, 24, false}, {17.9, 24, true}};
    for (const Case& c : cases) {
        lamps.clear();
        int before = lamp->currentFrame();
        press(kMouse, kBulbX - 15, kBulbY - 12);
        release(kMouse, kBulbX - 15 + c.dx, kBulbY - 12 + c.dy);
        EXPECT_EQ(lamps.size(), c.tap ? 1u : 0u) << c.dx << "," << c.dy;
        EXPECT_EQ(lamp->currentFrame() != before, c.tap) << c.dx << "," << c.dy;
    }
}

TEST_F(LampTest, OnlyTheRememberedPointerTaps) {
    device->touch = true;
    MouseTouch::init();
    ASSERT_TRUE(MouseTouch::isNative);
    auto lamp = addLamp("NightTestLamp", "lamp1");

    // A release without any press on the lamp does nothing.
    press(3, 100, 100);
    release(3, kBulbX, kBulbY);
    EXPECT_TRUE(lamps.empty());

    press(1, kBulbX, kBulbY);
    press(2, 1500, 100);             // another finger, elsewhere
    release(2, kBulbX + 5, kBulbY);  // ends on the lamp, but it is not the one that pressed
    EXPECT_TRUE(lamps.empty());
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_OFF);
    release(1, kBulbX + 5, kBulbY);
    ASSERT_EQ(lamps.size(), 1u);
    EXPECT_EQ(lamp->touchedId(), 1);
}

TEST_F(LampTest, OnlyTheHitAreaReacts) {
    auto lamp = addLamp("NightTestLamp", "lamp1");
    tap(kLampX, kLampFootY - 100);  // on the pole, outside "lamp"
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_OFF);
    EXPECT_TRUE(lamps.empty());
    tap();
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_LIT);
    // Still the hit area on the lit frame.
    tap(kLampX, kLampFootY - 100);
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_LIT);
    tap();
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_OFF);

    // Without a "lamp" child the whole lamp reacts.
    scene->removeChild(lamp.get());
    auto post = addLamp("NightTestPost", "lamp2");
    tap(kLampX, kLampFootY - 60);
    EXPECT_EQ(post->currentFrame(), BaseLamp::FRAME_LIT);
    ASSERT_EQ(lamps.size(), 3u);
    EXPECT_EQ(lamps[2].str, "lamp2");
}

TEST_F(LampTest, OtherNamesOnlySwitchTheirFrame) {
    for (const char* name : {"", "lam", "Lamp1", "streetlamp1"}) {
        auto lamp = addLamp("NightTestLamp", name);
        tap();
        EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_LIT) << name;
        scene->removeChild(lamp.get());
    }
    EXPECT_TRUE(lamps.empty());
    EXPECT_EQ(lampSounds(), 4);
}

TEST_F(LampTest, HoleSwitchesByDayShowOnlyAtNight) {
    dark = std::make_shared<DarkLayer>("NightTestDark");
    dark->setMouseEnabled(false);
    dark->setMouseChildren(false);
    dark->setX(-400);
    stage.addChild(dark);  // over the scene, as the game activity stacks it
    auto hole = dark->getChildByName("lamp1");
    ASSERT_NE(hole, nullptr);
    auto lamp = addLamp("NightTestLamp", "lamp1");

    // By day the lamp lights and its hole opens, but the layer stays hidden.
    tap();
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_LIT);
    EXPECT_TRUE(hole->visible());
    EXPECT_FALSE(dark->visible());

    // Nightfall shows the hole as the lamp left it; the layer takes no taps.
    core::DayNightListener::getInstance().change();
    EXPECT_TRUE(dark->visible());
    EXPECT_TRUE(hole->visible());
    tap();
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_OFF);
    EXPECT_FALSE(hole->visible());
    EXPECT_FALSE(dark->getChildByName("lamp2")->visible());

    // Back to day: nothing resets lamp or hole.
    core::DayNightListener::getInstance().change();
    EXPECT_FALSE(dark->visible());
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_OFF);
    EXPECT_FALSE(hole->visible());
}

TEST_F(LampTest, LampWithoutItsHoleIsTraced) {
    dark = std::make_shared<DarkLayer>("NightTestDark");
    dark->setMouseEnabled(false);
    dark->setX(-400);
    stage.addChild(dark);
    core::DayNightListener::getInstance().change();
    auto lamp = addLamp("NightTestLamp", "lamp9");
    size_t firstTrace = rt::Trace::lines().size();

    tap();
    EXPECT_EQ(lamp->currentFrame(), BaseLamp::FRAME_LIT);
    ASSERT_EQ(lamps.size(), 1u);
    ASSERT_GT(rt::Trace::lines().size(), firstTrace);
    EXPECT_EQ(rt::Trace::lines().back(), "[NightTestDark] no light hole,lamp9");
    // The veil and the other holes are as they were.
    EXPECT_FALSE(dark->getChildByName("lamp1")->visible());
    EXPECT_FALSE(dark->getChildByName("lamp2")->visible());
    EXPECT_TRUE(dark->getChildByName("window")->visible());
    EXPECT_TRUE(dark->nightShape()->visible());
    // The veil is not a hole, whatever a report names.
    EXPECT_FALSE(dark->showHole("nightShape", false));
    EXPECT_TRUE(dark->nightShape()->visible());
}

}  // namespace
