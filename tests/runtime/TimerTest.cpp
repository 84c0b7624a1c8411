#include <gtest/gtest.h>

#include "rt/core/Trace.h"
#include "rt/display/Container.h"
#include "rt/time/Clock.h"
#include "rt/time/Timers.h"

using namespace rt;

namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::install(clock); }
    void TearDown() override {
        Timers::cancelAll();
        Clock::install(nullptr);
        Trace::clear();
    }
    void run(uint32_t ms) {
        clock->advance(ms);
        Timers::advance(nowMs());
    }
    std::function<void()> mark(std::string tag) {
        return [this, tag] { log += (log.empty() ? "" : " ") + tag; };
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::string log;
};

}  // namespace

TEST_F(TimerTest, FireOnceInDueOrderTiesInStartOrder) {
    Timers::start(300, mark("c300"));
    Timers::start(200, mark("a200"));
    run(50);
    Timers::start(150, mark("b200"));  // due at 200 too, started later
    Timers::start(0, mark("zero"));
    EXPECT_EQ(log, "");  // never inside the call
    run(0);
    EXPECT_EQ(log, "zero");
    run(149);
    EXPECT_EQ(log, "zero");
    log.clear();
    // One late step fires everything due, the most overdue first.
    run(500);
    EXPECT_EQ(log, "a200 b200 c300");
    run(1000);
    EXPECT_EQ(log, "a200 b200 c300");
    EXPECT_EQ(Timers::pendingCount(), 0u);
}

TEST_F(TimerTest, CancelAndCallbacksThatStartAndCancel) {
    TimerId victim = 0, cancelled = Timers::start(10, mark("cancelled"));
    EXPECT_TRUE(Timers::pending(cancelled));
    Timers::cancel(cancelled);
    Timers::cancel(cancelled);  // twice is harmless
    Timers::cancel(0);
    EXPECT_FALSE(Timers::pending(cancelled));
    Timers::start(10, [&] {
        mark("first")();
        Timers::cancel(victim);  // due in this same step
        Timers::start(0, mark("restarted"));
    });
    victim = Timers::start(10, mark("victim"));
    run(10);
    EXPECT_EQ(log, "first");  // a timer started in a callback waits for the next step
    run(0);
    EXPECT_EQ(log, "first restarted");
}

TEST_F(TimerTest, OwnerGoneNeverCalled) {
    auto owner = std::make_shared<Sprite>();
    TimerId id = Timers::start(100, mark("owned"), owner.get());
    Timers::start(100, [&] { owner.reset(); });
    Timers::start(100, mark("late owned"), nullptr);
    TimerId second = Timers::start(100, mark("owned2"), owner.get());
    EXPECT_TRUE(Timers::pending(id));
    run(100);
    // The first fired before its owner went; the second was due in the same
    // step but its owner died first.
    EXPECT_EQ(log, "owned late owned");
    EXPECT_FALSE(Timers::pending(second));
}

TEST_F(TimerTest, WrapOfTheClockAndBadInput) {
    clock->set(0xFFFFFFFFu - 50);
    Timers::start(100, mark("wrapped"));
    run(99);
    EXPECT_EQ(log, "");
    run(1);  // the reading has wrapped past 0
    EXPECT_EQ(log, "wrapped");

    EXPECT_EQ(Timers::start(10, nullptr), 0u);
    Timers::start(-5, mark("negative"));
    run(0);
    EXPECT_EQ(log, "wrapped negative");
    ASSERT_EQ(Trace::lines().size(), 2u);
    EXPECT_NE(Trace::lines()[0].find("without a function"), std::string::npos);
    EXPECT_NE(Trace::lines()[1].find("negative delay -5"), std::string::npos);
}
