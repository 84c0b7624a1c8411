#include <gtest/gtest.h>

#include <set>

#include "rt/anim/Tween.h"
#include "rt/anim/Tweens.h"
#include "rt/display/Stage.h"
#include "rt/events/EventDispatcher.h"
#include "rt/frame/FrameLoop.h"
#include "rt/time/Clock.h"
#include "rt/time/Random.h"
#include "rt/time/Timers.h"

using namespace rt;

namespace {

// A stage, a frame loop and a virtual clock; one detached sprite with a
// per-frame listener that measures dt the way the game's ticker does.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::install(clock);
        last = nowMs();
        sprite->listen(Event::ENTER_FRAME, [this](Event&) {
            uint32_t now = nowMs();
            uint32_t dt = now - last;  // unsigned, as the game takes it
            last = now;
            dts.push_back(dt);
            note("tick");
        });
    }
    void TearDown() override {
        Tweens::killAll();
        Timers::cancelAll();
        Clock::install(nullptr);
    }
    void frame(uint32_t dt) {
        clock->advance(dt);
        loop.runFrame();
    }
    void note(const std::string& s) { log += (log.empty() ? "" : " ") + s; }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    Stage stage{320, 240};
    FrameLoop loop{stage};
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    uint32_t last = 0;
    std::vector<uint32_t> dts;
    std::string log;
};

}  // namespace

TEST_F(ClockTest, VirtualClockAloneDrivesTweensTimersAndDelayedCalls) {
    Tween::to(sprite, 1, {{"x", 100}}, {.ease = Ease::linear(), .onComplete = [this] { note("tween"); }});
    Timers::start(500, [this] { note("timer"); });
    DelayedCall::call(0.25, [this] { note("call"); });
    // Frames without the clock moving move nothing, however many.
    for (int i = 0; i < 50; ++i) frame(0);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(log.find("timer"), std::string::npos);
    log.clear();
    // Deactivation pauses none of them; the sprite is not on the stage either.
    stage.setActive(false);
    frame(250);
    EXPECT_EQ(sprite->x(), 25);
    frame(250);
    frame(500);
    EXPECT_EQ(log, "tick call tick timer tick tween");
    stage.setActive(true);
}

TEST_F(ClockTest, UnsignedDtAcrossFramesWithDtZero) {
    Tween::to(sprite, 0.1, {{"x", 10}}, {.ease = Ease::linear()});
    Tween::to(sprite, 0, {{"y", 7}});
    Timers::start(0, [this] { note("timer0"); });
    for (uint32_t dt : {0u, 40u, 0u, 0u, 60u, 0u}) frame(dt);
    EXPECT_EQ(dts, (std::vector<uint32_t>{0, 40, 0, 0, 60, 0}));
    EXPECT_EQ(sprite->x(), 10);
    EXPECT_EQ(sprite->y(), 7);  // a zero-length tween still ends, on the first frame
    EXPECT_EQ(log, "tick timer0 tick tick tick tick tick");
}

TEST(Random, SeededIsRepeatableAndInRange) {
    Random::seed(42);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) first.push_back(random01());
    Random::seed(42);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(random01(), first[i]);
    std::set<double> distinct(first.begin(), first.end());
    EXPECT_GT(distinct.size(), 990u);
    for (double v : first) {
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
    // A source the test controls replaces it everywhere.
    struct Fixed : Random {
        double next() override { return 0.5; }
    };
    Random::install(std::make_shared<Fixed>());
    EXPECT_EQ(random01(), 0.5);
    Random::install(nullptr);
    EXPECT_LT(random01(), 1.0);
}
