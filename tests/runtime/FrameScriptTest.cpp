// Frame scripts that code puts on art clips: they replace the art's action on
// their frame (a stop among them) and run at every arrival, also when the
// clip wraps round to its first frame; and a frame's bottom child is found by
// its index once the frame is shown.
#include <gtest/gtest.h>

#include <memory>

#include "rt/assets/Library.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/time/Clock.h"
#include "rt/timeline/MovieClip.h"

namespace {

using namespace rt;

const char* kDoc = R"({"symbols": {
  "fs.Kid": {"frames": 1},
  "fs.StopsAt3": {"frames": 5, "actions": [{"frame": 3, "do": "stop"}]},
  "fs.Rests": {"frames": 4, "stopped": true},
  "fs.TwoFrames": {"frames": 2, "stopped": true, "layers": [
    {"spans": [{"from": 1, "name": "rest", "symbol": "fs.Kid"}, {"from": 2, "name": "pull", "symbol": "fs.Rests"}]},
    {"spans": [{"from": 1, "to": 2, "name": "top", "symbol": "fs.Kid"}]}
  ]}
}})";

class FrameScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        static bool once = Library::instance().loadJson(kDoc, "frame-script-test").ok;
        ASSERT_TRUE(once);
        clock_ = std::make_shared<VirtualClock>();
        Clock::install(clock_);
        stage_ = std::make_unique<Stage>(640, 360);
        loop_ = std::make_unique<FrameLoop>(*stage_);
    }
    void TearDown() override {
        loop_.reset();
        stage_.reset();
        Clock::install(nullptr);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_->advance(42);
            loop_->runFrame();
        }
    }
    std::shared_ptr<MovieClip> onStage(const std::string& symbol) {
        auto c = std::make_shared<MovieClip>(symbol);
        stage_->addChild(c);
        return c;
    }

    std::shared_ptr<VirtualClock> clock_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<FrameLoop> loop_;
};

TEST_F(FrameScriptTest, ACodeScriptReplacesTheArtsStopOnItsFrame) {
    auto c = onStage("fs.StopsAt3");
    int runs = 0;
    c->addFrameScript(3, [&runs] { ++runs; });
    frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(c->isPlaying());  // the art's stop is gone
    EXPECT_EQ(c->currentFrame(), 4);
}

TEST_F(FrameScriptTest, AScriptOnTheFirstFrameRunsAtEveryWrapAndMayStopThere) {
    auto c = onStage("fs.Rests");
    EXPECT_FALSE(c->isPlaying());
    MovieClip* raw = c.get();
    int cycles = 0;
    c->addFrameScript(1, [raw, &cycles] {
        ++cycles;
        raw->stop();
    });
    EXPECT_EQ(cycles, 0);  // added on the frame shown: not run now
    c->play();
    frames(3);
    EXPECT_EQ(cycles, 0);
    EXPECT_EQ(c->currentFrame(), 4);
    frames(1);
    EXPECT_EQ(cycles, 1);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_FALSE(c->isPlaying());
    c->play();
    frames(4);
    EXPECT_EQ(cycles, 2);
}

TEST_F(FrameScriptTest, AFramesBottomChildIsAtIndexZeroOnceTheFrameShows) {
    auto c = onStage("fs.TwoFrames");
    EXPECT_EQ(c->getChildAt(0)->name(), "rest");
    c->gotoAndStop(2);
    auto pull = std::dynamic_pointer_cast<MovieClip>(c->getChildAt(0));
    ASSERT_TRUE(pull);
    EXPECT_EQ(pull->name(), "pull");
    EXPECT_EQ(pull->totalFrames(), 4);
    // Stepped by code one frame at a time.
    pull->nextFrame();
    pull->nextFrame();
    EXPECT_EQ(pull->currentFrame(), 3);
    EXPECT_FALSE(pull->isPlaying());
    c->gotoAndStop(1);
    EXPECT_EQ(c->getChildAt(0)->name(), "rest");
}

}  // namespace
