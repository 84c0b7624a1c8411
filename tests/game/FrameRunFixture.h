// A played run without the game: a virtual clock at 1000 ms, a 1920x1080
// stage with the frame clock and the game's ticker running on it, and the
// trace read from the test's start. Fixtures of services build on it.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/Ticker.h"
#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/net/Http.h"
#include "rt/time/Clock.h"
#include "vo/GameData.h"

namespace gametest {

class FrameRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::MainQueue::drain();
        clock = std::make_shared<rt::VirtualClock>();
        clock->set(1000);
        rt::Clock::install(clock);
    }
    // After the fixture's own fakes are installed.
    void startStage() {
        stage = std::make_shared<rt::Stage>(1920, 1080);
        loop = std::make_unique<rt::FrameLoop>(*stage);
        vo::GameData::stage = stage.get();
        core::Ticker::getInstance().init(*stage);
        core::Ticker::getInstance().setPaused(false);
    }
    void markTrace() { firstTrace = rt::Trace::lines().size(); }

    // Before the fixture's own fakes are removed.
    void stopStage() {
        loop.reset();
        vo::GameData::stage = nullptr;
        stage.reset();
        rt::MainQueue::drain();
        rt::Http::setServer("");
        rt::Http::install(nullptr);
    }
    void TearDown() override { rt::Clock::install(nullptr); }

    // One display frame after ms of the clock.
    void frame(uint32_t ms) {
        clock->advance(ms);
        loop->runFrame();
    }
    // Frames without moving the clock until done() holds or about 10 s of
    // real time have passed (answers of a real server).
    template <class F>
    bool pumpUntil(F done) {
        for (int i = 0; i < 2000; ++i) {
            loop->runFrame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    bool traced(const std::string& text) const {
        auto& all = rt::Trace::lines();
        for (size_t i = firstTrace; i < all.size(); ++i)
            if (all[i].find(text) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<rt::VirtualClock> clock;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::FrameLoop> loop;
    size_t firstTrace = 0;
};

}  // namespace gametest
