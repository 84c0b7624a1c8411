// Start-up and the start screen's play button on a played Android device
// with the fake ad extension and a canned server: the launch screen stays
// until the splash has reported, and the play button goes on only when its
// interstitial has closed.
#include <gtest/gtest.h>

#include "GameApp.h"
#include "GameContent.h"
#include "MainApplication.h"
#include "StartScene.h"
#include "controller/GDTController.h"
#include "controller/ane/AirGDT.h"
#include "controller/sound/SoundCtrller.h"
#include "core/Ticker.h"
#include "rt/anim/Tweens.h"
#include "rt/assets/Library.h"
#include "rt/audio/FakeAudio.h"
#include "rt/core/MainQueue.h"
#include "rt/device/Device.h"
#include "rt/display/Stage.h"
#include "rt/ext/Extension.h"
#include "rt/frame/FrameLoop.h"
#include "rt/input/PointerEvent.h"
#include "rt/net/FakeHttp.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/store/Store.h"
#include "rt/time/Clock.h"
#include "rt/time/Timers.h"
#include "ui/CrossPromo.h"

namespace {

// Frames to run after the launch screen until the start scene must be present; at 24 a second this
// is about 5.6 seconds.
constexpr int kLoadingFrames = 135;

class ShellAds : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testbed::loadGameContent("MainApplication"); }

    void SetUp() override {
        // Skipping here leaves stage_ null, which TearDown takes as the sign that nothing was set
        // up.
        if (!rt::Library::instance().has("StartScene")) GTEST_SKIP() << "no art document in " << ASSETS_DIR;
        rt::MainQueue::drain();
        clock_ = std::make_shared<rt::VirtualClock>();
        rt::Clock::install(clock_);
        rt::Store::install(std::make_shared<rt::MemoryStore>());
        auto device = std::make_shared<rt::FakeDevice>();
        device->manufacturerText = "Android Linux";
        rt::Device::install(device);
        rt::Audio::install(std::make_shared<rt::FakeAudio>());
        extensions_ = std::make_shared<rt::FakeExtensions>();
        ext_ = extensions_->add(controller::ane::AirGDT::EXTENSION_ID);
        rt::Extensions::install(extensions_);
        http_ = std::make_shared<rt::FakeHttp>();
        http_->on("https://maker.example/getConfig.php", rt::FakeReply::answer(200, R"({"appId":"1110000001"})"));
        rt::Http::install(http_);
        rt::Http::setServer("https://maker.example");
        // Both controllers are singletons and may hold state from an earlier test; they are reset
        // once the fakes are in place, so that they start afresh on these.
        controller::GDTController::resetInstance();
        controller::ane::AirGDT::resetInstance();
        stage_ = std::make_unique<rt::Stage>(1920, 1080);
        loop_ = std::make_unique<rt::FrameLoop>(*stage_);
    }

    void TearDown() override {
        if (!stage_) return;
        // The app leaves the stage while the stage still exists, and the loop goes before the
        // stage it was built on.
        stage_->removeChildren();
        app_.reset();
        loop_.reset();
        stage_.reset();
        rt::Tweens::killAll();
        rt::Timers::cancelAll();
        // Ticker, sound and promo outlive the test, so pause, mute, music and visibility are put
        // back by hand.
        core::Ticker::getInstance().setPaused(false);
        auto& sound = controller::sound::SoundCtrller::getInstance();
        sound.autoMute(false);
        sound.stopAllFxs();
        sound.music().changeSound("");
        ui::CrossPromo::getInstance()->setVisible(false);
        // Reset before the fakes below are uninstalled, so that the controllers are not left over
        // on a platform that is gone.
        controller::GDTController::resetInstance();
        controller::ane::AirGDT::resetInstance();
        rt::Http::setServer("");
        rt::Http::install(nullptr);
        rt::Extensions::install(nullptr);
        rt::Audio::install(nullptr);
        rt::Device::install(nullptr);
        rt::Store::install(nullptr);
        rt::Clock::install(nullptr);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame_;
            // Time comes from the total frame count, so rounding does not add up: frame 1 is at 41
            // ms and frame 24 at exactly 1000, where adding 41 each time would give 984.
            clock_->set(static_cast<uint32_t>(frame_ * 1000 / 24));
            loop_->runFrame();
        }
    }
    int calls(const std::string& name) const {
        int n = 0;
        for (auto& c : ext_->calls()) n += c.name == name;
        return n;
    }
    // Null until the app has a screen container with the scene in it; the pointer is borrowed from
    // that container.
    StartScene* startScene() const {
        auto* box = app_ ? app_->screenContainer() : nullptr;
        if (!box) return nullptr;
        for (auto& c : box->children())
            if (auto* s = dynamic_cast<StartScene*>(c.get())) return s;
        return nullptr;
    }

    std::shared_ptr<rt::VirtualClock> clock_;
    std::shared_ptr<rt::FakeExtensions> extensions_;
    std::shared_ptr<rt::FakeExtension> ext_;
    std::shared_ptr<rt::FakeHttp> http_;
    std::unique_ptr<rt::Stage> stage_;
    std::unique_ptr<rt::FrameLoop> loop_;
    std::shared_ptr<MainApplication> app_;
    long frame_ = 0;
};

TEST_F(ShellAds, TheLaunchScreenWaitsForTheSplashAndPlayForItsInterstitial) {
    app_ = rt::ClassRegistry::createAs<MainApplication>("MainApplication");
    ASSERT_NE(app_, nullptr);
    stage_->addChildAt(app_, 0);
    // The request goes out while the app is being added, before any frame has run.
    ASSERT_EQ(http_->requests().size(), 1u);
    // Comparing the result of rfind from 0 with 0 tests for a prefix; the value after _r= is left
    // open.
    EXPECT_EQ(http_->requests()[0].rfind("https://maker.example/getConfig.php?id=playhall&ver=1.0.0&_r=", 0), 0u);

    // The configuration comes on the first frame; the splash is asked for.
    frames(1);
    EXPECT_EQ(calls("init"), 1);
    // Ten seconds without a splash report, to show that no time limit lets the launch screen go in
    // that span.
    frames(240);
    EXPECT_EQ(app_->currentFrame(), 1);  // the launch screen waits for the splash
    ext_->emit("ads", R"({"type":"splash","action":"closed"})");
    frames(1);
    EXPECT_EQ(app_->currentFrame(), 2);

    frames(kLoadingFrames);
    ASSERT_NE(startScene(), nullptr);
    // Plays the scene's animation on to its last frame, by which the play button must be enabled.
    frames(startScene()->ani()->totalFrames() - 1);
    ASSERT_TRUE(startScene()->playEnabled());
    StartScene* start = startScene();
    start->btnPlay()->dispatchEvent(rt::PointerEvent(rt::PointerEvent::CLICK, 960, 760, rt::kMousePointerId));
    ASSERT_EQ(calls("showInterstitial"), 1);
    // The ad is showing: the start screen stays, whatever the time.
    frames(48);
    EXPECT_EQ(app_->currentActivity(), static_cast<IActivity*>(start));
    ext_->emit("ads", R"({"type":"interstitial","action":"closed","complete":"true"})");
    // One frame is enough for the reported close to reach the app and swap the activity.
    frames(1);
    auto game = GameApp::getInstance();
    EXPECT_EQ(app_->currentActivity(), static_cast<IActivity*>(game.get()));
}

}  // namespace
