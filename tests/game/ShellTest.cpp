// The application shell on the real art document: start-up, screen flow,
// fade, foreground handling and the generated clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GDTConfig.h"
#include "GameApp.h"
#include "GameContent.h"
#include "MainApplication.h"
#include "StartScene.h"
#include "controller/GDTController.h"
#include "controller/MoviesController.h"
#include "controller/RateController.h"
#include "controller/sound/SoundCtrller.h"
#include "core/DayNightListener.h"
#include "core/Ticker.h"
#include "events/ExEvent.h"
#include "rt/anim/Tweens.h"
#include "rt/assets/Library.h"
#include "rt/audio/FakeAudio.h"
#include "rt/core/Trace.h"
#include "rt/device/Device.h"
#include "rt/display/Stage.h"
#include "rt/frame/FrameLoop.h"
#include "rt/input/PointerEvent.h"
#include "rt/input/PointerInput.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/store/Store.h"
#include "rt/time/Clock.h"
#include "rt/time/Timers.h"
#include "ui/CrossPromo.h"
#include "ui/RewardsCollection.h"
#include "ui/base/BaseFloor.h"
#include "ui/base/DarkLayer.h"
#include "vo/Constant.h"
#include "vo/GameData.h"

namespace {

// Frames from launch to the start screen. The start-up test pins it down: after 1 + 133 = 134
// frames the screen is still missing, and on frame 135 it is there.
constexpr int kLoadingFrames = 135;

// Runs the application on a virtual clock with an in-memory store and fake device and audio. Time
// moves only through frames(), so a test decides exactly how much of a fade or clip has played.
// The singletons outlive each test, which is why TearDown resets them by hand.
class ShellTest : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite, so the tests share one loaded
    // library.
    static void SetUpTestSuite() { testbed::loadGameContent("MainApplication"); }

    void SetUp() override {
        // The skip returns from SetUp at once, so nothing below is installed and stage_ stays
        // null. GoogleTest still calls TearDown, which relies on that null.
        if (!rt::Library::instance().has("StartScene")) GTEST_SKIP() << "no art document in " << ASSETS_DIR;
        clock_ = std::make_shared<rt::VirtualClock>();
        rt::Clock::install(clock_);
        store_ = std::make_shared<rt::MemoryStore>();
        rt::Store::install(store_);
        rt::Device::install(std::make_shared<rt::FakeDevice>());
        rt::Audio::install(std::make_shared<rt::FakeAudio>());
        // Trace lines of earlier tests may still be in the shared list. The count at this point
        // marks where this test's own lines begin.
        firstTrace_ = rt::Trace::lines().size();
        stage_ = std::make_unique<rt::Stage>(1920, 1080);
        loop_ = std::make_unique<rt::FrameLoop>(*stage_);
    }

    void TearDown() override {
        // Null after a skipped SetUp: there is nothing to take down.
        if (!stage_) return;
        // The application leaves first, then the loop, which was built on a reference to the
        // stage, and the stage last.
        quit();
        loop_.reset();
        stage_.reset();
        rt::Tweens::killAll();
        rt::Timers::cancelAll();
        // The run's singletons go back to how a launch finds them.
        core::Ticker::getInstance().setPaused(false);
        auto& sound = controller::sound::SoundCtrller::getInstance();
        sound.autoMute(false);
        sound.stopAllFxs();
        sound.music().changeSound("");
        ui::CrossPromo::getInstance()->setVisible(false);
        // The installed fakes are taken out only after the calls above, which still stop sounds
        // and change the music.
        rt::Audio::install(nullptr);
        rt::Device::install(nullptr);
        rt::Store::install(nullptr);
        rt::Clock::install(nullptr);
    }

    // Puts a new application on the stage but runs no frame, so a caller can still look at the
    // state before the first tick.
    void launch() {
        app_ = rt::ClassRegistry::createAs<MainApplication>("MainApplication");
        ASSERT_NE(app_, nullptr);
        stage_->addChildAt(app_, 0);
    }
    // Ends the run of the current document clip (the next launch gets a new one).
    void quit() {
        // Tests may quit by themselves and TearDown quits again; the second call finds no
        // application and does nothing.
        if (!app_) return;
        // Both the stage and app_ hold the application, so both have to let go of it before it can
        // be destroyed.
        stage_->removeChildren();
        app_.reset();
    }

    // Frames of the 24 fps interval; whole milliseconds that add up.
    void frames(int n) {
        // Each time is worked out from the running frame count, not by adding a rounded step:
        // frames 1, 2 and 3 fall at 41, 83 and 125 ms, and frame 24 at exactly 1000. The clock is
        // set before the frame runs, so the frame sees its own time.
        for (int i = 0; i < n; ++i) {
            ++frame_;
            clock_->set(static_cast<uint32_t>(frame_ * 1000 / 24));
            loop_->runFrame();
        }
    }
    void toStartScreen() {
        launch();
        frames(kLoadingFrames);
        ASSERT_NE(startScene(), nullptr);
    }
    // The intro already stands on its first frame when the start screen appears, so its length
    // minus one is enough to reach the last frame, where the play button starts to answer.
    void toIntroEnd() {
        toStartScreen();
        frames(totalIntroFrames() - 1);
        ASSERT_TRUE(startScene()->playEnabled());
    }
    // Sends the click straight to the button and so skips the search for what lies under the
    // pointer. Whether a real press would reach the button is checked separately with hitTest.
    void clickPlay() {
        auto* btn = startScene()->btnPlay();
        ASSERT_NE(btn, nullptr);
        btn->dispatchEvent(rt::PointerEvent(rt::PointerEvent::CLICK, 960, 760, rt::kMousePointerId));
    }

    // Searches the screen container afresh on each call, so it follows the application when one
    // start screen replaces another. Gives null before the loading ends. The pointer does not keep
    // the scene alive.
    StartScene* startScene() const {
        auto* box = app_ ? app_->screenContainer() : nullptr;
        if (!box) return nullptr;
        for (auto& c : box->children())
            if (auto* s = dynamic_cast<StartScene*>(c.get())) return s;
        return nullptr;
    }
    // Needs a start screen in place; the result of startScene() is not checked for null.
    int totalIntroFrames() const { return startScene()->ani()->totalFrames(); }
    // Lists the children from bottom to top. A child without a name is listed by its class name,
    // so an expected list may mix the two.
    std::vector<std::string> childNames(const rt::Container& box) const {
        std::vector<std::string> out;
        for (auto& c : box.children()) out.push_back(c->name().empty() ? c->className() : c->name());
        return out;
    }
    std::vector<std::string> newTraces() const {
        // If the list was cleared and is now shorter than the mark, the minimum turns the range
        // into an empty one instead of starting past the end.
        auto& all = rt::Trace::lines();
        return {all.begin() + static_cast<long>(std::min(firstTrace_, all.size())), all.end()};
    }
    // Index of the first new trace line containing text, or -1.
    int traceAt(const std::string& text) const {
        // Positions count from this test's first line. Comparing two of them tells which event was
        // traced earlier.
        auto lines = newTraces();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }

    // Shared with rt::Clock, so that setting it here moves the time the application sees.
    std::shared_ptr<rt::VirtualClock> clock_;
    // Kept so that a test can read the saved records; it stays the same over several launches
    // within one test.
    std::shared_ptr<rt::MemoryStore> store_;
    std::unique_ptr<rt::Stage> stage_;
    // Declared after stage_, so it would also be destroyed before the stage it refers to.
    std::unique_ptr<rt::FrameLoop> loop_;
    std::shared_ptr<MainApplication> app_;
    // Counts over the whole test, across several launches too, so the clock never steps back.
    // GoogleTest builds a new fixture for each test, which starts it at 0 again.
    long frame_ = 0;
    size_t firstTrace_ = 0;
};

// Follows the start-up step by step: launch picture, loading screen, start screen. The lists of
// child names fix the stacking order, in which the rewards collection joins on top only with the
// start screen.
TEST_F(ShellTest, StartUpShowsLaunchThenLoadingThenStartScreenWithOverlaysStacked) {
    launch();
    // No frame has run yet, so this is the state that launch() alone leaves behind.
    EXPECT_EQ(app_->currentFrame(), 1);
    EXPECT_NE(app_->getChildByName("launchScreen"), nullptr);
    EXPECT_FALSE(app_->splashDone());

    // No ad configuration and no ad extension: the splash step follows the
    // configuration's answer on the first tick.
    frames(1);
    EXPECT_TRUE(app_->splashDone());
    EXPECT_EQ(app_->currentFrame(), 2);
    EXPECT_EQ(app_->getChildByName("launchScreen"), nullptr);
    EXPECT_EQ(childNames(*app_), (std::vector<std::string>{"screenContainer", "crossPromo", "externalResLayer",
                                                           "lumbrel", "kelvoAds", "explorer"}));
    ASSERT_EQ(app_->screenContainer()->numChildren(), 1);
    EXPECT_EQ(app_->screenContainer()->getChildAt(0)->className(), "Loading");
    EXPECT_FALSE(ui::CrossPromo::getInstance()->visible());
    EXPECT_EQ(app_->currentActivity(), nullptr);

    // The loading animation lasts its 135 display frames.
    frames(kLoadingFrames - 2);
    // 1 + 133 = 134 frames have run, one short of the loading time.
    EXPECT_EQ(startScene(), nullptr);
    frames(1);
    ASSERT_NE(startScene(), nullptr);
    EXPECT_EQ(app_->screenContainer()->numChildren(), 1);
    EXPECT_EQ(childNames(*app_), (std::vector<std::string>{"screenContainer", "crossPromo", "externalResLayer",
                                                           "lumbrel", "kelvoAds", "explorer", "rewardsCollection"}));
    EXPECT_TRUE(ui::CrossPromo::getInstance()->visible());
    EXPECT_EQ(app_->currentActivity(), static_cast<IActivity*>(startScene()));
    EXPECT_EQ(startScene()->getState(), static_cast<int>(vo::Constant::STATE_STARTED));
    EXPECT_EQ(controller::sound::SoundCtrller::getInstance().music().sound_id(), "BG_START");
}

// Walks through one press of the play button: ignored during the intro, accepted on its last
// frame, then a fade of 24 frames to black and 24 back. The checks between the steps fix what is
// on screen at each point of the fade.
TEST_F(ShellTest, PlayButtonWaitsForTheIntroAnswersOnceAndFadesIntoTheGame) {
    toStartScreen();
    // Leaves the intro one frame before its end, the last moment at which a click must still be
    // ignored.
    frames(totalIntroFrames() - 2);
    EXPECT_FALSE(startScene()->playEnabled());
    clickPlay();  // before the intro's end: nothing
    EXPECT_EQ(app_->currentActivity(), static_cast<IActivity*>(startScene()));
    EXPECT_EQ(traceAt("[LOG]开始按钮"), -1);

    frames(1);
    ASSERT_TRUE(startScene()->playEnabled());
    EXPECT_EQ(startScene()->ani()->currentFrame(), totalIntroFrames());
    EXPECT_FALSE(startScene()->btnMovie()->visible());  // the cartoon section is off
    StartScene* start = startScene();
    // Watches the scene without keeping it alive. After the fade the raw pointer start may no
    // longer be used, and only this can tell that the scene was dropped.
    rt::Weak<StartScene> startAlive(start);
    // The overlays stand above the start screen but let its presses through.
    rt::Rect play = start->btnPlay()->getBounds(stage_.get());
    // Looks under the centre of the button in stage coordinates, as a real press there would.
    rt::DisplayObject* hit = rt::PointerInput::hitTest(*stage_, {play.x + play.width / 2, play.y + play.height / 2});
    // Noted before the walk up the parents, which may end at null. If the button is not found, the
    // message can still name what was hit.
    std::string hitName = hit ? hit->className() + "/" + hit->name() : "null";
    while (hit && hit != start->btnPlay()) hit = hit->parent();
    // A hit on a part inside the button counts too, since the walk upwards then arrives at the
    // button.
    EXPECT_EQ(hit, start->btnPlay()) << hitName;
    clickPlay();

    // Without an ad the switch to the game comes before the sound and the event.
    int stopped = traceAt("[StartScene] state 3");
    int sound = traceAt("show fx,FX_PLAY_BTN");
    int logged = traceAt("[LOG]开始按钮");
    // traceAt gives -1 for a missing line. With this check and the two rising comparisons below,
    // all three lines are proved present as well as ordered.
    ASSERT_GE(stopped, 0);
    EXPECT_LT(stopped, sound);
    EXPECT_LT(sound, logged);
    EXPECT_EQ(start->getState(), static_cast<int>(vo::Constant::STATE_STOPPED));
    auto game = GameApp::getInstance();
    EXPECT_EQ(app_->currentActivity(), static_cast<IActivity*>(game.get()));
    EXPECT_EQ(app_->game(), game.get());
    EXPECT_TRUE(ui::CrossPromo::getInstance()->isGame());

    // The game sits below the start screen, the black layer above both.
    auto* box = app_->screenContainer();
    ASSERT_EQ(box->numChildren(), 3);
    EXPECT_EQ(box->getChildAt(0).get(), game.get());
    EXPECT_EQ(box->getChildAt(1).get(), start);
    auto mask = box->getChildAt(2);
    // The game is in place but hidden and the layer still transparent, so at the moment of the
    // click the player sees no change.
    EXPECT_EQ(mask->alpha(), 0);
    EXPECT_FALSE(game->visible());

    // A second click does nothing.
    clickPlay();
    EXPECT_EQ(box->numChildren(), 3);

    // 1 s to black: then the game shows instead of the start screen.
    frames(23);
    // 23 of the 24 frames have run: the layer is past half, but the screens are not exchanged yet.
    EXPECT_GT(mask->alpha(), 0.5);
    EXPECT_FALSE(game->visible());
    // The 24th frame completes the second. The exchange happens on the frame where the layer is
    // fully black, so it can't be seen.
    frames(1);
    EXPECT_DOUBLE_EQ(mask->alpha(), 1);
    EXPECT_TRUE(game->visible());
    EXPECT_FALSE(start->visible());
    // The hall is set up from the game's first arrival on the stage.
    ASSERT_EQ(game->floorVos.size(), 1u);
    EXPECT_EQ(game->floorVos[0]->view()->parent(), game->view.get());
    EXPECT_EQ(game->floorVos[0]->x(), -400);

    // 1 s back: the start screen is gone and the game is started.
    frames(24);
    // 48 frames after the click the container holds the game alone; both the start screen and the
    // black layer are out.
    ASSERT_EQ(box->numChildren(), 1);
    EXPECT_EQ(box->getChildAt(0).get(), game.get());
    EXPECT_EQ(mask->parent(), nullptr);
    EXPECT_EQ(game->getState(), static_cast<int>(vo::Constant::STATE_STARTED));
    EXPECT_TRUE(startAlive.expired());  // removed and dropped
}

// Clips keep playing out of sight (eyes and mouths of hidden faces, the
// hidden flight's plane, dolls in the café): none of it may count as a change
// of the screen, or an idle window would draw every frame.
TEST_F(ShellTest, TheHallAtRestChangesNothingOnTheScreenByDayOrNight) {
    toIntroEnd();
    clickPlay();
    frames(48 + 96);  // the fade, then the hall settles
    auto game = GameApp::getInstance();
    ASSERT_NE(game, nullptr);
    auto& light = core::DayNightListener::getInstance();
    for (bool night : {false, true}) {
        // The listener is shared by the whole run and may stand at either light. isDay() == night
        // means it shows the opposite of what this round wants, and only then is it switched.
        if (light.isDay() == night) light.change();
        frames(96);
        ASSERT_NE(game->currentDark(), nullptr);
        EXPECT_EQ(game->currentDark()->visible(), night);
        // The count is taken after the 96 frames in which the change of light settles. Over the
        // next 72 frames, three seconds, it must not move at all.
        uint64_t before = rt::DisplayObject::changeCount();
        frames(72);
        EXPECT_EQ(rt::DisplayObject::changeCount(), before) << (night ? "by night" : "by day");
    }
    // The counter does count what shows: day again.
    uint64_t before = rt::DisplayObject::changeCount();
    // The loop ended by night, so this switch brings back the day. Without this last check, a
    // counter that never moved would pass the comparisons above.
    light.change();
    frames(1);
    EXPECT_GT(rt::DisplayObject::changeCount(), before);
}

// Sending the stage to the background has to act at once: the states are checked before another
// frame runs.
TEST_F(ShellTest, ForegroundPausesTheStartScreenMutesAndStopsTheTicks) {
    toStartScreen();
    StartScene* start = startScene();
    auto counter = std::make_shared<rt::Sprite>();
    std::vector<uint32_t> dts;
    // The callback refers to local variables while the ticker outlives the test, so it has to be
    // removed again before the test returns.
    core::Ticker::getInstance().addListener(
        "shell-test", [&](core::TickInfo& t) { dts.push_back(t.dt); }, counter.get());
    auto& sound = controller::sound::SoundCtrller::getInstance();

    stage_->setActive(false);
    EXPECT_EQ(start->getState(), static_cast<int>(vo::Constant::STATE_PAUSED));
    EXPECT_TRUE(sound.isAutoMute());
    EXPECT_TRUE(core::Ticker::getInstance().isPaused());
    EXPECT_EQ(app_->soundVolume(), 0);
    frames(120);  // five seconds away
    EXPECT_TRUE(dts.empty());
    start->onPause();  // paused already: nothing changes
    EXPECT_EQ(start->getState(), static_cast<int>(vo::Constant::STATE_PAUSED));

    stage_->setActive(true);
    EXPECT_EQ(start->getState(), static_cast<int>(vo::Constant::STATE_STARTED));
    EXPECT_FALSE(sound.isAutoMute());
    EXPECT_EQ(app_->soundVolume(), 1);
    frames(1);
    ASSERT_EQ(dts.size(), 1u);
    // Frame times are rounded down to whole milliseconds, so one interval is 41 or 42. Had the
    // absence been counted, the step would be above 5000.
    EXPECT_GE(dts[0], 41u);  // one frame interval, not the time away
    EXPECT_LE(dts[0], 42u);
    // Takes the same name and owner as the registration.
    core::Ticker::getInstance().removeListener("shell-test", counter.get());
}

TEST_F(ShellTest, RatePromptOpensAtTheIntroEndOfTheSecondLaunchOnly) {
    auto& rate = controller::RateController::getInstance();
    // The rate controller lives for the whole process and may have counted earlier prompts, so
    // only the increase is compared.
    int before = rate.showCount();
    for (int launchNo = 1; launchNo <= 3; ++launchNo) {
        // The three launches share one store, and so the play count goes on from 1 to 3. The
        // prompt adds 0, then 1, and on the third launch still 1.
        toIntroEnd();
        EXPECT_EQ(vo::GameData::playCount, launchNo);
        EXPECT_EQ(rate.showCount(), before + (launchNo >= 2 ? 1 : 0)) << "launch " << launchNo;
        quit();
    }
    EXPECT_EQ(store_->records().at("lumbreljorvel_playcount").at("count"), 3);
    EXPECT_EQ(rate.link(), "market://details?id=com.vornaska.apps.lumbreljorvel&showAllReviews=true");
}

TEST_F(ShellTest, Back2MainReturnsToANewStartScreenAndKeepsTheGame) {
    toIntroEnd();
    // Held weakly, so that the check after the return can prove the first start screen was really
    // dropped.
    rt::Weak<StartScene> first(startScene());
    clickPlay();
    frames(48);
    auto game = GameApp::getInstance();
    ASSERT_EQ(app_->screenContainer()->getChildAt(0).get(), game.get());

    game->dispatchEvent(events::ExEvent("Back2Main", {}, true));
    // No frame runs between the event and these checks: unlike the way into the game, the way back
    // has no fade.
    EXPECT_EQ(app_->game(), nullptr);
    EXPECT_EQ(game->parent(), nullptr);
    ASSERT_NE(startScene(), nullptr);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(app_->currentActivity(), static_cast<IActivity*>(startScene()));
    EXPECT_EQ(startScene()->getState(), static_cast<int>(vo::Constant::STATE_STARTED));
    EXPECT_FALSE(ui::CrossPromo::getInstance()->isGame());

    // The next play returns to the same game activity, started again.
    frames(totalIntroFrames() - 1);
    // The new start screen plays its intro from the beginning, so its button needs the full wait
    // again before it answers.
    clickPlay();
    frames(48);
    EXPECT_EQ(app_->screenContainer()->getChildAt(0).get(), game.get());
    EXPECT_EQ(game->getState(), static_cast<int>(vo::Constant::STATE_STARTED));

    // "GoGame" changes nothing.
    size_t children = app_->numChildren();
    game->dispatchEvent(events::ExEvent("GoGame", {}, true));
    EXPECT_EQ(app_->numChildren(), children);
    EXPECT_EQ(app_->currentActivity(), static_cast<IActivity*>(game.get()));
}

TEST_F(ShellTest, ClickEffectRingsAtThePointAndGoesAway) {
    toStartScreen();
    // The ring is added on top, so the old number of children is also its index.
    int children = app_->numChildren();
    app_->dispatchEvent(events::ExEvent("CLICK_EFFECT", rt::Point{300, 200}));
    ASSERT_EQ(app_->numChildren(), children + 1);
    auto ring = app_->getChildAt(children);
    EXPECT_EQ(ring->className(), "TPL_CLICK_EFFECT");
    EXPECT_EQ(ring->x(), 300);
    EXPECT_EQ(ring->y(), 200);
    EXPECT_FALSE(ring->mouseEnabled());
    frames(20);  // 0.83 s
    // The ring has left the application, but the local pointer keeps it alive, so the values its
    // animation ended on can still be read.
    EXPECT_EQ(ring->parent(), nullptr);
    EXPECT_NEAR(ring->alpha(), 0.2, 1e-9);
    EXPECT_NEAR(ring->scaleX(), 1.2, 1e-9);

    // Without a point: traced, nothing shown.
    app_->dispatchEvent(events::ExEvent("CLICK_EFFECT", 7));
    EXPECT_EQ(app_->numChildren(), children);
    EXPECT_GE(traceAt("CLICK_EFFECT without a point"), 0);
}

// A scene item resting on frame 1 with a one-shot clip on its frame 2.
void loadOneShotItems() {
    // The library is shared by the process. All the items come in one document, so finding the
    // last one means the whole set is loaded.
    if (rt::Library::instance().has("ShellTestItem181")) return;
    std::string json = R"({"symbols": {)";
    const int frames[] = {20, 23, 25, 30, 52, 66, 181};
    for (int f : frames) {
        std::string n = std::to_string(f);
        // For 20 this gives ShellTestItem20, a stopped two-frame item whose second frame holds a
        // child named "shot" of the symbol OneShotAnim20.
        json += R"("ShellTestItem)" + n + R"(": {"frames": 2, "stopped": true, "layers": [{"spans": [
            {"from": 2, "name": "shot", "symbol": "OneShotAnim)" +
                n + R"("}]}]})";
        // JSON allows no comma after the last entry, so 181 must stay at the end of the list.
        json += f == 181 ? "" : ",";
    }
    json += "}}";
    ASSERT_TRUE(rt::Library::instance().loadJson(json, "shell-test-items"));
}

TEST_F(ShellTest, OneShotClipsReturnTheirItemToItsIdleFrame) {
    loadOneShotItems();
    for (int last : {20, 23, 25, 30, 52, 66, 181}) {
        auto item =
            std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol("ShellTestItem" + std::to_string(last)));
        ASSERT_NE(item, nullptr);
        stage_->addChild(item);
        // Entering frame 2 creates the clip, which begins on its own first frame.
        item->gotoAndStop(2);
        auto shot = std::dynamic_pointer_cast<rt::MovieClip>(item->getChildByName("shot"));
        ASSERT_NE(shot, nullptr) << last;
        EXPECT_EQ(shot->className(), "OneShotAnim" + std::to_string(last));
        // With 20 as the length, 18 frames bring the clip to frame 19 and the item still rests on
        // 2. One more reaches frame 20, and in that same frame the item returns to 1.
        frames(last - 2);
        EXPECT_EQ(item->currentFrame(), 2) << last;
        frames(1);
        EXPECT_EQ(item->currentFrame(), 1) << last;
        // The item has already let go of the clip; the local pointer keeps it for these checks.
        EXPECT_EQ(shot->currentFrame(), last);
        EXPECT_FALSE(shot->isPlaying());
        EXPECT_EQ(item->getChildByName("shot"), nullptr);
        stage_->removeChild(item.get());
    }
}

TEST_F(ShellTest, WaterfallClipsSignalTheirEndOnce) {
    struct Case {
        const char* cls;
        int frame;
        const char* event;
    };
    for (const Case& c : {Case{"AJPuBuShowAnim", 25, "AJPuBuShow"}, Case{"AJPuBuHideAnim", 25, "AJPuBuHide"},
                          Case{"PuBuUpAnim", 67, "PuBuUp"}}) {
        // The holder is not on the stage, yet its clip runs with the frames. The event is listened
        // for on the holder, not on the clip itself.
        auto holder = std::make_shared<rt::Sprite>();
        int heard = 0;
        holder->listen(c.event, [&](rt::Event& e) {
            ++heard;
            EXPECT_NE(dynamic_cast<events::ExEvent*>(&e), nullptr);
        });
        auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol(c.cls));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->className(), c.cls);
        holder->addChild(clip);
        // For a frame number of 25, 23 steps bring the clip to 24 with no signal, and the next
        // step gives it.
        frames(c.frame - 2);
        EXPECT_EQ(heard, 0) << c.cls;
        frames(1);
        EXPECT_EQ(heard, 1) << c.cls;
        // Longer than the clip's whole run, so a clip that started over would signal a second
        // time.
        frames(c.frame + 5);
        EXPECT_EQ(heard, 1) << c.cls;
        EXPECT_EQ(clip->currentFrame(), c.frame);
    }
}

TEST_F(ShellTest, LanguageClipsShowTheFrameOfTheLanguage) {
    int saved = vo::GameData::lang;
    for (int lang : {1, 2, 3}) {
        // Set before the clip is created, because the frame is checked right away, before the clip
        // is on the stage.
        vo::GameData::lang = lang;
        for (const char* cls : {"NetworkTextClip", "PrivacyButtonClip"}) {
            auto clip = std::dynamic_pointer_cast<rt::MovieClip>(rt::instantiateSymbol(cls));
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->currentFrame(), lang) << cls;
            stage_->addChild(clip);
            // A clip that merely started on the right frame but went on playing would have left it
            // by now.
            frames(3);
            EXPECT_EQ(clip->currentFrame(), lang) << cls;
            stage_->removeChild(clip.get());
        }
    }
    vo::GameData::lang = saved;
}

TEST_F(ShellTest, StandInsAnswerAsWithoutAdsAlertsOrCartoons) {
    // The ad configuration answers none, once, on the next tick, never inside init.
    core::Ticker::getInstance().init(*stage_);
    auto owner = std::make_shared<rt::Sprite>();
    int answers = 0;
    // Starts as true, so that false afterwards can only come from an answer without a
    // configuration.
    bool gotConfig = true;
    GDTConfig::getInstance().init(
        [&](const std::optional<nlohmann::json>& c) {
            ++answers;
            gotConfig = c.has_value();
        },
        owner.get());
    EXPECT_EQ(answers, 0);
    // More than the one tick needed, to show that the answer does not come twice.
    frames(3);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(gotConfig);
    // Its caller gone, nothing is called.
    auto gone = std::make_shared<rt::Sprite>();
    GDTConfig::getInstance().init([&](const std::optional<nlohmann::json>&) { ++answers; }, gone.get());
    // The owner goes after the request but before the tick that would answer it. The count stays
    // at 1, and the request no longer waits.
    gone.reset();
    frames(1);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(GDTConfig::getInstance().waiting());

    // The gate and interstitials complete inside the call.
    auto& ads = controller::GDTController::getInstance();
    int done = 0;
    ads.init(
        std::nullopt, [&] { ++done; }, owner.get());
    EXPECT_EQ(done, 1);
    ads.showInterstitial([&] { ++done; }, owner.get());
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(ads.isShowing());
    ads.showInterstitial();  // no callback: nothing to call
    ads.startTick();
    ads.startTick();
    EXPECT_TRUE(ads.tickStarted());

    // The cartoon button stays hidden while the section is off.
    auto& movies = controller::MoviesController::getInstance();
    movies.unbindVideoBtn();  // none bound: nothing happens
    auto button = std::make_shared<rt::Sprite>();
    movies.bindVideoBtn(button);
    EXPECT_FALSE(button->visible());
    EXPECT_EQ(movies.boundButton(), button.get());
    movies.unbindVideoBtn();
    EXPECT_EQ(movies.boundButton(), nullptr);

    // Every medal counts as won; one collection for the run.
    auto rewards = ui::RewardsCollection::getInstance();
    EXPECT_EQ(rewards, ui::RewardsCollection::getInstance());
    for (int id : {0, 1, 12, 13, 15}) EXPECT_TRUE(rewards->hasGot(id)) << id;
    EXPECT_FALSE(rewards->mouseEnabled());
}

// Checks the life cycle of an activity as a table. Pausing changes only a started one and resuming
// only a paused one; in the other rows for these two the state stays as it was.
TEST(ShellActivity, StateRules) {
    struct Case {
        uint32_t from;
        const char* op;
        uint32_t to;
    };
    using C = vo::Constant;
    const Case cases[] = {
        {C::STATE_UNSET, "pause", C::STATE_UNSET},      {C::STATE_STARTED, "pause", C::STATE_PAUSED},
        {C::STATE_STOPPED, "pause", C::STATE_STOPPED},  {C::STATE_PAUSED, "resume", C::STATE_STARTED},
        {C::STATE_STARTED, "resume", C::STATE_STARTED}, {C::STATE_UNSET, "resume", C::STATE_UNSET},
        {C::STATE_PAUSED, "stop", C::STATE_STOPPED},    {C::STATE_UNSET, "stop", C::STATE_STOPPED},
        {C::STATE_STOPPED, "start", C::STATE_STARTED},  {C::STATE_PAUSED, "restart", C::STATE_STARTED},
    };
    for (const Case& c : cases) {
        // Each row gets a new activity, so no state carries over from the row before.
        IClipActivity a("ShellTestActivity");
        // The starting state is reached through the ordinary calls. A paused one must be started
        // first, since pausing an unset activity does nothing, as the first row says.
        switch (c.from) {
            case C::STATE_STARTED:
                a.onStart();
                break;
            case C::STATE_PAUSED:
                a.onStart(), a.onPause();
                break;
            case C::STATE_STOPPED:
                a.onStop();
                break;
            default:
                break;
        }
        ASSERT_EQ(a.getState(), static_cast<int>(c.from));
        // Made a string so that the comparisons below look at the text and not at pointers.
        std::string op = c.op;
        if (op == "pause") a.onPause();
        if (op == "resume") a.onResume();
        if (op == "stop") a.onStop();
        if (op == "start") a.onStart();
        if (op == "restart") a.onRestart();
        EXPECT_EQ(a.getState(), static_cast<int>(c.to)) << c.from << " " << op;
    }
}

}  // namespace
