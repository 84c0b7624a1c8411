/*
 * Tests two sound controllers against a fake audio layer and a clock moved by hand: one ties an
 * endless effect to whether its view is on the screen, the other plays a hint after a stretch
 * without pointer activity. The fixture puts one shape on a floor that can be scrolled; a test
 * moves the floor or sends pointer events, lets time pass with run, then reads which plays were
 * started and when. The controllers are singletons, so whatever a test registers outlives it
 * unless TearDown takes it out again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/game/SoundFixture.h"
#include "controller/ScreenSolution.h"
#include "controller/sound/SoundCtrller.h"
#include "controller/sound/SoundHintController.h"
#include "controller/sound/ViewAndSound.h"
#include "core/Ticker.h"
#include "rt/core/Trace.h"
#include "rt/display/Container.h"
#include "rt/display/Stage.h"
#include "rt/input/PointerEvent.h"

using controller::sound::SoundCtrller;
using controller::sound::SoundHintController;
using controller::sound::ViewAndSound;

namespace {

class SoundViewTest : public testbed::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // Short clips of 100 ms let run(250) cover two whole plays and the start of a third.
        fake->setFallbackDuration(100);
        core::Ticker::getInstance().init(*stage);
        controller::ScreenSolution::getInstance().update(1920, 1080);
        stage->addChild(floor);
        floor->addChild(fire);
        fire->graphics().beginFill(0xff6600);
        fire->graphics().drawRect(0, 0, 100, 100);
        // On the stage the shape spans floor x + 500 to floor x + 600. At floor x -600 its right
        // edge is therefore at 0, and at 1420 its left edge is at 1920, the screen width.
        fire->setX(500);
    }
    void TearDown() override {
        // These are item keys: an item added without one is stored under its sound id, here
        // FX_FIRE.
        for (auto& key : {"FX_FIRE", "fryer"}) ViewAndSound::getInstance().removeItem(key);
        SoundHintController::getInstance().clear();
        // The controller outlives this test's stage, so it is detached before the fixture goes
        // down.
        SoundHintController::getInstance().init(nullptr);
        SoundFixture::TearDown();
    }

    std::shared_ptr<rt::Sprite> floor = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> fire = std::make_shared<rt::Shape>();
};

TEST_F(SoundViewTest, AmbientSoundFollowsItsViewOnScreen) {
    auto& vs = ViewAndSound::getInstance();
    vs.addItem(fire.get(), "FX_FIRE");
    ASSERT_EQ(playsOf("FX_FIRE").size(), 1u);
    run(250);  // endless while in view
    EXPECT_TRUE(playing("FX_FIRE"));
    EXPECT_GE(playsOf("FX_FIRE").size(), 3u);

    struct Case {
        double floorX;
        bool heard;
    } cases[] = {
        {-1000, false},                 // scrolled off to the left
        {0, true},                      // back: starts again from its beginning
        {-599, true},                   // one unit still in view
        {-600, false},                  // right edge on the screen's left edge
        {1419, true},   {1420, false},  // left edge on the screen's right edge
    };
    // Order matters, as each row starts from the sound state the row before it left behind.
    for (auto& c : cases) {
        floor->setX(c.floorX);
        size_t before = playsOf("FX_FIRE").size();
        run(10);
        EXPECT_EQ(playing("FX_FIRE"), c.heard) << c.floorX;
        // A row that follows an audible one, such as -599 after 0, may just continue the running
        // clip, so the start offset is checked for new plays.
        if (c.heard && playsOf("FX_FIRE").size() > before) {
            EXPECT_EQ(playsOf("FX_FIRE").back().startMs, 0u);
        }
    }

    floor->setX(0);
    run(10);
    floor->removeChild(fire.get());
    run(10);
    EXPECT_FALSE(playing("FX_FIRE"));
    // The member still owns the shape, so the item stays registered and is merely switched off.
    EXPECT_FALSE(vs.items().at("FX_FIRE").soundOn);
}

TEST_F(SoundViewTest, OffScreenViewStartsAtOnceAndStopsOnTheNextTick) {
    floor->setX(-5000);
    // The third argument is the key, which SoundCtrller uses as the effect's id while the clip is
    // FX_DO_FRY.
    ViewAndSound::getInstance().addItem(fire.get(), "FX_DO_FRY", "fryer");
    EXPECT_TRUE(playing("FX_DO_FRY"));
    EXPECT_TRUE(SoundCtrller::getInstance().hasFx("fryer"));
    run(10);
    EXPECT_FALSE(playing("FX_DO_FRY"));
    EXPECT_FALSE(SoundCtrller::getInstance().hasFx("fryer"));
}

TEST_F(SoundViewTest, RemovingItems) {
    auto& vs = ViewAndSound::getInstance();
    auto& sc = SoundCtrller::getInstance();
    // removeItem stops an effect under the key even when nothing registered it.
    sc.showFxWithId("fryer", "FX_DO_FRY", 0);
    vs.removeItem("fryer");
    EXPECT_FALSE(playing("FX_DO_FRY"));

    // removeItemById ignores unregistered keys.
    sc.showFxWithId("fryer", "FX_DO_FRY", 0);
    vs.removeItemById("fryer");
    EXPECT_TRUE(playing("FX_DO_FRY"));
    sc.stopFx("fryer");

    vs.addItem(fire.get(), "FX_FIRE");
    vs.removeItemById("FX_FIRE");
    EXPECT_FALSE(playing("FX_FIRE"));
    EXPECT_EQ(vs.items().count("FX_FIRE"), 0u);
    run(10);  // forgotten: not started again
    EXPECT_FALSE(playing("FX_FIRE"));

    // A view that is destroyed silences its sound.
    auto lamp = std::make_shared<rt::Shape>();
    lamp->graphics().drawRect(0, 0, 10, 10);
    floor->addChild(lamp);
    vs.addItem(lamp.get(), "FX_FIRE");
    floor->removeChild(lamp.get());
    // The floor has already let go, so this drops the test's last reference; addItem was given a
    // plain pointer.
    lamp.reset();
    run(10);
    EXPECT_FALSE(playing("FX_FIRE"));
    EXPECT_EQ(vs.items().count("FX_FIRE"), 0u);
}

TEST_F(SoundViewTest, IdleHintPlaysOnlyOnceArmedAndAfterTheIdleTime) {
    auto& hint = SoundHintController::getInstance();
    auto& sc = SoundCtrller::getInstance();
    hint.init(stage.get());
    auto owner = std::make_shared<rt::Object>();
    int started = 0, completed = 0;
    hint.registerHint(
        "FX_WELCOME", [&] { ++started; }, [&] { ++completed; }, owner.get(), 1000);
    EXPECT_EQ(hint.delay(), 1000u);
    run(3000);  // registered, not armed
    EXPECT_TRUE(playsOf("FX_WELCOME").empty());

    // Activation resets the idle time.
    hint.reactive();
    EXPECT_EQ(hint.lastActive(), clock->now());
    hint.restart();
    run(500);
    // A move on a child and a press on the stage both count as activity.
    floor->dispatchEvent(rt::PointerEvent(rt::PointerEvent::MOUSE_MOVE, 10, 10, rt::kMousePointerId));
    EXPECT_EQ(hint.lastActive(), clock->now());
    run(500);
    stage->dispatchEvent(rt::PointerEvent(rt::PointerEvent::MOUSE_DOWN, 10, 10, rt::kMousePointerId));
    // Idle time counts from this press: at 990 ms there is silence, and 10 ms later the limit of
    // 1000 is reached exactly.
    uint32_t pressAt = clock->now();
    run(990);
    EXPECT_TRUE(playsOf("FX_WELCOME").empty());
    run(10);
    ASSERT_EQ(playsOf("FX_WELCOME").size(), 1u);
    EXPECT_EQ(playsOf("FX_WELCOME")[0].atMs, pressAt + 1000);
    EXPECT_TRUE(sc.isFxPlaying());  // exclusive
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(hint.armed());

    // Its end calls back and re-arms; still idle, so it plays again at once.
    run(100);
    EXPECT_EQ(completed, 1);
    ASSERT_EQ(playsOf("FX_WELCOME").size(), 2u);
    EXPECT_EQ(playsOf("FX_WELCOME")[1].atMs, pressAt + 1100);
    run(50);
    // Arrives 50 ms into the second play. The clip still runs to its end, but the new idle time
    // keeps the re-armed hint from starting at once.
    stage->dispatchEvent(rt::PointerEvent(rt::PointerEvent::MOUSE_DOWN, 10, 10, rt::kMousePointerId));
    pressAt = clock->now();
    run(50);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(hint.armed());
    EXPECT_EQ(playsOf("FX_WELCOME").size(), 2u);

    // Cleared while playing: silent, and the end neither calls back nor re-arms.
    run(950);
    ASSERT_TRUE(playing("FX_WELCOME"));
    EXPECT_EQ(playsOf("FX_WELCOME").back().atMs, pressAt + 1000);
    hint.clear();
    EXPECT_FALSE(playing("FX_WELCOME"));
    EXPECT_FALSE(sc.isFxPlaying());
    run(2000);
    // Three starts against two ends, because clear cut the third play short.
    EXPECT_EQ(started, 3);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(hint.armed());
}

}  // namespace
