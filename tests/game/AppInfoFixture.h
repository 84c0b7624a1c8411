// A run of the app information: a virtual clock, the fake HTTP and
// reachability backends, a recording URL opener, a 1920x1080 stage with the
// frame clock running, and a fresh manager.
#pragma once
#include <memory>
#include <string>

#include "FrameRunFixture.h"
#include "controller/ExternalResManager.h"
#include "controller/NetworkMonitor.h"
#include "controller/ScreenSolution.h"
#include "rt/assets/Library.h"
#include "rt/device/Device.h"
#include "rt/device/UrlOpener.h"
#include "rt/net/FakeHttp.h"
#include "rt/net/Reachability.h"
#include "rt/time/Random.h"

namespace appinfotest {

// Builds the JSON replies for an app information run and sets up the world each test plays in.
// SetUp puts fakes into the process-wide rt slots, starts the stage and drops the manager
// singleton, so the manager a test then calls up meets the fakes. A test scripts replies on http,
// calls init with root, or startReachable for the usual path, and moves time on with frame.
// TearDown drops the manager first, while the stage and the backends it worked with are still in
// place.
constexpr const char* kServer = "https://maker.example";

// A package with three pictures, "pic0".."pic2", under the root symbol.
inline std::string packageJson(int pictures = 3) {
    // Each picture is one layer with one span, and both carry the same name. Zero pictures give an
    // empty layers array, which is still valid JSON.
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
        // The comma operator keeps both lists in step: a separator goes before each element but
        // the first. The texts, resURL included, are pasted in unescaped, so they must not hold
        // quotes.
        if (i) thumbs += ",", info += ",";
        thumbs += R"({"id":")" + id + R"(","view":"pic)" + std::to_string(i) + R"("})";
        info += "\"" + id + R"(":{"link":"https://store.example/)" + id + "\"}";
    }
    return R"({"thumbs":[)" + thumbs + R"(],"info":{)" + info + R"(},"resURL":")" + resURL +
           R"(","movies":[{"id":"m1"}],"rate":"https://rate.example"})";
}

class AppInfoFixture : public gametest::FrameRunFixture {
protected:
    void SetUp() override {
        FrameRunFixture::SetUp();
        // The library outlives a single test, so the folder is loaded only when this symbol is not
        // there yet.
        if (!rt::Library::instance().has("TPL_CP1"))
            rt::Library::instance().loadFolder(std::string(ASSETS_DIR) + "/document");
        // A fixed seed makes the random draws repeat from run to run.
        rt::Random::seed(1);
        device = std::make_shared<rt::FakeDevice>();
        // The leading "air." is there for the manager to strip before it sends the id.
        device->appIdText = "air.com.vornaska.apps.lumbreljorvel";
        rt::Device::install(device);
        http = std::make_shared<rt::FakeHttp>();
        rt::Http::install(http);
        rt::Http::setServer(kServer);
        reach = std::make_shared<rt::FakeReachability>();
        rt::Reachability::install(reach);
        opener = std::make_shared<rt::RecordingUrlOpener>();
        rt::UrlOpener::install(opener);
        startStage();
        controller::ScreenSolution::getInstance().init(1920, 1080);
        controller::ScreenSolution::getInstance().update(1920, 1080);
        controller::ExternalResManager::resetInstance();
        root = std::make_shared<rt::Sprite>();
        stage->addChild(root);
        markTrace();
    }

    void TearDown() override {
        controller::ExternalResManager::resetInstance();
        root.reset();
        stopStage();
        rt::Reachability::install(nullptr);
        rt::UrlOpener::install(nullptr);
        rt::Device::install(nullptr);
        FrameRunFixture::TearDown();
    }

    controller::ExternalResManager& manager() { return controller::ExternalResManager::getInstance(); }

    // This hides the base method of the same name, so the call must be qualified or it would
    // recurse.
    void frame(uint32_t ms = 42) { FrameRunFixture::frame(ms); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The _cache value of a request address.
    static std::string cacheOf(const std::string& url) {
        // The 7 is the length of "_cache=". Everything up to the end is taken, so this relies on
        // _cache being the last parameter.
        auto at = url.find("_cache=");
        return at == std::string::npos ? "" : url.substr(at + 7);
    }
    // The manager started, the server reachable, the answer delivered.
    void startReachable() {
        manager().init(*root);
        reach->setAvailable(true);
        // Three frames of 42 ms are 126 ms, far short of a retry wait, so a failed request is not
        // yet repeated on return.
        frames(3);
    }

    std::shared_ptr<rt::FakeDevice> device;
    std::shared_ptr<rt::FakeHttp> http;
    std::shared_ptr<rt::FakeReachability> reach;
    std::shared_ptr<rt::RecordingUrlOpener> opener;
    std::shared_ptr<rt::Sprite> root;
};

}  // namespace appinfotest
