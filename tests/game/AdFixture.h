// A run of the ad flow on a played device: a virtual clock, a memory store,
// the fake ad extension, a fake dialog and URL opener, a stage with the frame
// clock running on it.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "controller/GDTController.h"
#include "controller/ane/AirGDT.h"
#include "core/Ticker.h"
#include "rt/app/Quit.h"
#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/device/Dialog.h"
#include "rt/device/UrlOpener.h"
#include "rt/display/Stage.h"
#include "rt/ext/Extension.h"
#include "rt/frame/FrameLoop.h"
#include "rt/net/Http.h"
#include "rt/store/Store.h"
#include "rt/time/Clock.h"
#include "vo/GameData.h"

namespace adtest {

constexpr const char* kAndroid = "Android Linux";

class AdFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::MainQueue::drain();
        clock = std::make_shared<rt::VirtualClock>();
        clock->set(1000);
        rt::Clock::install(clock);
        store = std::make_shared<rt::MemoryStore>();
        rt::Store::install(store);
        device = std::make_shared<rt::FakeDevice>();
        device->manufacturerText = kAndroid;
        rt::Device::install(device);
        extensions = std::make_shared<rt::FakeExtensions>();
        ext = extensions->add(controller::ane::AirGDT::EXTENSION_ID);
        rt::Extensions::install(extensions);
        dialog = std::make_shared<rt::FakeDialog>();
        rt::Dialog::install(dialog);
        opener = std::make_shared<rt::RecordingUrlOpener>();
        rt::UrlOpener::install(opener);
        rt::setQuitHandler([this] { ++quits; });
        stage = std::make_shared<rt::Stage>(1920, 1080);
        loop = std::make_unique<rt::FrameLoop>(*stage);
        vo::GameData::stage = stage.get();
        core::Ticker::getInstance().init(*stage);
        core::Ticker::getInstance().setPaused(false);
        controller::ane::AirGDT::resetInstance();
        controller::GDTController::resetInstance();
        firstTrace = rt::Trace::lines().size();
    }

    void TearDown() override {
        controller::GDTController::resetInstance();
        controller::ane::AirGDT::resetInstance();
        loop.reset();
        vo::GameData::stage = nullptr;
        stage.reset();
        rt::MainQueue::drain();
        rt::Http::setServer("");
        rt::Http::install(nullptr);
        rt::setQuitHandler(nullptr);
        rt::UrlOpener::install(nullptr);
        rt::Dialog::install(nullptr);
        rt::Extensions::install(nullptr);
        rt::Device::install(nullptr);
        rt::Store::install(nullptr);
        rt::Clock::install(nullptr);
    }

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

    int calls(const std::string& name) const {
        int n = 0;
        for (auto& c : ext->calls()) n += c.name == name;
        return n;
    }
    void report(const std::string& level) { ext->emit("ads", level); }
    bool traced(const std::string& text) const {
        auto& all = rt::Trace::lines();
        for (size_t i = firstTrace; i < all.size(); ++i)
            if (all[i].find(text) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<rt::VirtualClock> clock;
    std::shared_ptr<rt::MemoryStore> store;
    std::shared_ptr<rt::FakeDevice> device;
    std::shared_ptr<rt::FakeExtensions> extensions;
    std::shared_ptr<rt::FakeExtension> ext;
    std::shared_ptr<rt::FakeDialog> dialog;
    std::shared_ptr<rt::RecordingUrlOpener> opener;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::FrameLoop> loop;
    int quits = 0;
    size_t firstTrace = 0;
};

}  // namespace adtest
