// A run of the app information: a virtual clock, the fake HTTP and
// reachability backends, a recording URL opener, a 1920x1080 stage with the
// frame clock running, and a fresh manager.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "controller/ExternalResManager.h"
#include "controller/NetworkMonitor.h"
#include "controller/ScreenSolution.h"
#include "core/Ticker.h"
#include "rt/assets/Library.h"
#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/device/UrlOpener.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/net/FakeHttp.h"
#include "rt/net/Http.h"
#include "rt/net/Reachability.h"
#include "rt/time/Clock.h"
#include "rt/time/Random.h"
#include "vo/GameData.h"

namespace appinfotest {

constexpr const char* kServer = "https://maker.example";

// A package with three pictures, "pic0".."pic2", under the root symbol.
inline std::string packageJson(int pictures = 3) {
    std::string children;
    for (int i = 0; i < pictures; ++i) {
        if (i) children += ",";
        children += R"({"name":"pic)" + std::to_string(i) + R"(","spans":[{"from":1,"name":"pic)" + std::to_string(i) +
                    R"(","shapes":[{"type":"ellipse","rx":90,"ry":90,"fill":"#ff8800"}]}]})";
    }
    return R"({"symbols":{"CrossPromoRes":{"layers":[)" + children + "]}}}";
}

// An answer with n tiles t0.. whose pictures are pic0.., links https://store.example/tN.
inline std::string answerJson(int n, const std::string& resURL = std::string(kServer) + "/res/cp.json") {
    std::string thumbs, info;
    for (int i = 0; i < n; ++i) {
        std::string id = "t" + std::to_string(i);
        if (i) thumbs += ",", info += ",";
        thumbs += R"({"id":")" + id + R"(","view":"pic)" + std::to_string(i) + R"("})";
        info += "\"" + id + R"(":{"link":"https://store.example/)" + id + "\"}";
    }
    return R"({"thumbs":[)" + thumbs + R"(],"info":{)" + info + R"(},"resURL":")" + resURL +
           R"(","movies":[{"id":"m1"}],"rate":"https://rate.example"})";
}

class AppInfoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rt::MainQueue::drain();
        if (!rt::Library::instance().has("TPL_CP1"))
            rt::Library::instance().loadFolder(std::string(ASSETS_DIR) + "/document");
        clock = std::make_shared<rt::VirtualClock>();
        clock->set(1000);
        rt::Clock::install(clock);
        rt::Random::seed(1);
        device = std::make_shared<rt::FakeDevice>();
        device->appIdText = "air.com.vornaska.apps.lumbreljorvel";
        rt::Device::install(device);
        http = std::make_shared<rt::FakeHttp>();
        rt::Http::install(http);
        rt::Http::setServer(kServer);
        reach = std::make_shared<rt::FakeReachability>();
        rt::Reachability::install(reach);
        opener = std::make_shared<rt::RecordingUrlOpener>();
        rt::UrlOpener::install(opener);
        stage = std::make_shared<rt::Stage>(1920, 1080);
        loop = std::make_unique<rt::FrameLoop>(*stage);
        vo::GameData::stage = stage.get();
        core::Ticker::getInstance().init(*stage);
        core::Ticker::getInstance().setPaused(false);
        controller::ScreenSolution::getInstance().init(1920, 1080);
        controller::ScreenSolution::getInstance().update(1920, 1080);
        controller::ExternalResManager::resetInstance();
        root = std::make_shared<rt::Sprite>();
        stage->addChild(root);
        firstTrace = rt::Trace::lines().size();
    }

    void TearDown() override {
        controller::ExternalResManager::resetInstance();
        loop.reset();
        vo::GameData::stage = nullptr;
        root.reset();
        stage.reset();
        rt::MainQueue::drain();
        rt::Http::setServer("");
        rt::Http::install(nullptr);
        rt::Reachability::install(nullptr);
        rt::UrlOpener::install(nullptr);
        rt::Device::install(nullptr);
        rt::Clock::install(nullptr);
    }

    controller::ExternalResManager& manager() { return controller::ExternalResManager::getInstance(); }

    void frame(uint32_t ms = 42) {
        clock->advance(ms);
        loop->runFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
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
    // The _cache value of a request address.
    static std::string cacheOf(const std::string& url) {
        auto at = url.find("_cache=");
        return at == std::string::npos ? "" : url.substr(at + 7);
    }
    // The manager started, the server reachable, the answer delivered.
    void startReachable() {
        manager().init(*root);
        reach->setAvailable(true);
        frames(3);
    }

    std::shared_ptr<rt::VirtualClock> clock;
    std::shared_ptr<rt::FakeDevice> device;
    std::shared_ptr<rt::FakeHttp> http;
    std::shared_ptr<rt::FakeReachability> reach;
    std::shared_ptr<rt::RecordingUrlOpener> opener;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::FrameLoop> loop;
    std::shared_ptr<rt::Sprite> root;
    size_t firstTrace = 0;
};

}  // namespace appinfotest
