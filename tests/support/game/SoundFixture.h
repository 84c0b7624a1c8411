#pragma once
// A stage and frame loop on the virtual clock, with the game's sounds going
// to a fake audio back end. Shared by the sound service tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controller/sound/SoundCtrller.h"
#include "rt/audio/Audio.h"
#include "rt/audio/FakeAudio.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/time/Clock.h"

namespace testbed {

class SoundFixture : public ::testing::Test {
protected:
    using Play = rt::FakeAudio::Play;

    void SetUp() override {
        rt::Clock::install(clock);
        rt::Audio::install(fake);
        rt::Trace::clear();
    }
    void TearDown() override {
        controller::sound::SoundCtrller::getInstance().stopAllFxs();
        rt::Audio::install(nullptr);
        rt::Clock::install(nullptr);
        rt::Trace::clear();
    }

    // Frames of 10 ms until `ms` have passed.
    void run(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 10) {
            clock->advance(10);
            loop.runFrame();
        }
    }
    std::vector<Play> playsOf(const std::string& id) const {
        std::vector<Play> out;
        for (auto& p : fake->plays())
            if (p.id == id) out.push_back(p);
        return out;
    }
    // The id's latest play has started and neither stopped nor ended.
    bool playing(const std::string& id) const {
        auto plays = playsOf(id);
        return !plays.empty() && plays.back().started && !plays.back().stopped && !plays.back().completed;
    }

    std::shared_ptr<rt::VirtualClock> clock = std::make_shared<rt::VirtualClock>();
    std::shared_ptr<rt::FakeAudio> fake = std::make_shared<rt::FakeAudio>();
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(1920, 1080);
    rt::FrameLoop loop{*stage};
};

}  // namespace testbed
