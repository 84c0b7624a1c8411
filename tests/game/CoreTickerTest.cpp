/*
 * Drives the ticker through a frame loop on a virtual clock, so every interval is exact. The
 * fixture sets the clock before it starts the ticker, and each simulated frame first advances the
 * time and then runs the loop. A probe records what each tick delivers. The ticker is a shared
 * instance, so listeners and the paused state have to be undone after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Ticker.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/time/Clock.h"

namespace {

class TickProbe : public rt::Object {
public:
    void onTick(core::TickInfo& t) {
        dts.push_back(t.dt);
        factors.push_back(t.factor);
        records.push_back(&t);
        messages.push_back(t.message);
    }
    std::vector<uint32_t> dts;
    std::vector<double> factors;
    std::vector<core::TickInfo*> records;
    std::vector<std::string> messages;
};

class TickerTest : public ::testing::Test {
protected:
    TickerTest() : stage(200, 100), loop(stage) {
        rt::Clock::install(clock);
        // The start time is set before init(), so the first frame is measured from 1000 and a step
        // of 42 ticks as 42.
        clock->set(1000);
        core::Ticker::getInstance().init(stage);
        core::Ticker::getInstance().addListener(&TickProbe::onTick, &probe);
    }
    ~TickerTest() override {
        auto& ticker = core::Ticker::getInstance();
        ticker.removeListener(&TickProbe::onTick, &probe);
        // A pause left on would carry over into the next test.
        ticker.setPaused(false);
        rt::Clock::install(nullptr);
    }
    void frames(int n, uint32_t ms) {
        for (int i = 0; i < n; ++i) {
            clock->advance(ms);
            loop.runFrame();
        }
    }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
    rt::Stage stage;
    rt::FrameLoop loop;
    TickProbe probe;
};

TEST_F(TickerTest, EveryFrameTicksWithItsIntervalAndFactor) {
    frames(1, 42);
    frames(1, 125);
    ASSERT_EQ(probe.dts, (std::vector<uint32_t>{42, 125}));
    // The factor is the interval counted in 24ths of a second: 42 ms gives 1.008 and 125 ms gives
    // 3.
    EXPECT_DOUBLE_EQ(probe.factors[0], 42 / 1000.0 * 24);
    EXPECT_DOUBLE_EQ(probe.factors[1], 3.0);
    EXPECT_EQ(probe.messages[0], "Ticker");
}

TEST_F(TickerTest, AllListenersOfAFrameShareOneRecord) {
    TickProbe other;
    core::Ticker::getInstance().addListener(&TickProbe::onTick, &other);
    frames(1, 40);
    ASSERT_EQ(other.records.size(), 1u);
    EXPECT_EQ(other.records[0], probe.records[0]);
    core::Ticker::getInstance().removeListener(&TickProbe::onTick, &other);
}

TEST_F(TickerTest, UnpausingAfterFiveSecondsOfFramesGivesOneFrameInterval) {
    frames(1, 42);
    core::Ticker::getInstance().setPaused(true);
    frames(120, 42);  // about five seconds of frames while paused
    EXPECT_EQ(probe.dts.size(), 1u);
    core::Ticker::getInstance().setPaused(false);
    frames(1, 42);
    // The paused frames add up to 120 * 42 = 5040 ms, none of which may show in the second
    // interval.
    EXPECT_EQ(probe.dts, (std::vector<uint32_t>{42, 42}));
}

TEST_F(TickerTest, IntervalSurvivesTheClockWrapping) {
    clock->set(0xFFFFFFF0u);
    // Gives the ticker the new time as its starting point. The jump from the old time is dropped
    // by the clear below.
    frames(1, 0);
    probe.dts.clear();
    frames(1, 0x30);  // the clock wraps past zero
    EXPECT_EQ(probe.dts, (std::vector<uint32_t>{0x30}));
}

TEST_F(TickerTest, LambdaListenerWithKey) {
    int calls = 0;
    auto& ticker = core::Ticker::getInstance();
    ticker.addListener(
        "count", [&](core::TickInfo&) { ++calls; }, &probe);
    ticker.addListener(
        "count", [&](core::TickInfo&) { calls += 100; }, &probe);  // same pair: ignored
    frames(2, 40);
    ticker.removeListener("count", &probe);
    frames(1, 40);
    // One call for each of the two frames before the removal. Had the second lambda replaced the
    // first, this would be 200.
    EXPECT_EQ(calls, 2);
}

}  // namespace
