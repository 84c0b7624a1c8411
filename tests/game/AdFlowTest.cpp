// The ad flow on a played Android device with the fake extension: the
// start-up gate and its "limits" record, the splash wait and its guard,
// interstitials on request, when idle and on return, and the exit dialog.
#include "AdFixture.h"
#include "rt/input/KeyboardEvent.h"
#include "rt/input/PointerEvent.h"
#include "rt/net/Json.h"

namespace {

using controller::GDTController;

// Reports in the form the extension sends them: `type` names the ad and `action` what happened to
// it.
const char* const kSplashOver = R"({"type":"splash","action":"closed"})";
const char* const kInterstitialClosed = R"({"type":"interstitial","action":"closed","complete":"true"})";

class AdFlow : public adtest::AdFixture {
protected:
    // One launch: a new run's controller and wrapper, the gate with config.
    GDTController& launch(const std::optional<nlohmann::json>& config) {
        // Dropping both singletons stands for a new process. The store is left alone, so the
        // launch count carries over from one launch to the next as it would on a device.
        GDTController::resetInstance();
        controller::ane::AirGDT::resetInstance();
        owner = std::make_shared<rt::Sprite>();
        // Must be reset before init, which may run the continuation before it returns.
        goneOn = 0;
        auto& ads = GDTController::getInstance();
        ads.init(config, [this] { ++goneOn; }, owner.get());
        return ads;
    }
    // A launch whose splash has reported: ads allowed.
    GDTController& launchWithAds() {
        // Without `limits` no launch is held back, so the splash is requested at once and its
        // report is all that is missing.
        auto& ads = launch(nlohmann::json{{"appId", "1"}});
        report(kSplashOver);
        frame(40);
        EXPECT_EQ(goneOn, 1);
        EXPECT_TRUE(ads.canShowAds());
        return ads;
    }
    // Gives a null JSON value when there is no record or no count in it, which the case table
    // below compares with directly.
    nlohmann::json count() const {
        auto it = store->records().find("limits");
        return it == store->records().end() ? nlohmann::json() : it->second.value("count", nlohmann::json());
    }
    std::shared_ptr<rt::Sprite> owner;
    // How often the start-up gate let the run go on; it must end at exactly 1 for each launch.
    int goneOn = 0;
};

// With limits 3 a launch stays free of ads while its own count is at most 3: launches 1, 2 and 3
// store 1, 2 and 3. The fourth stores 4, which is past the limit, and asks for the splash.
TEST_F(AdFlow, ThreeAdFreeLaunchesUnderLimitsThreeThenTheFourthShowsTheSplash) {
    nlohmann::json config = {{"appId", "1110000001"}, {"splashId", "2220000001"}, {"limits", 3}};
    for (int n = 1; n <= 3; ++n) {
        auto& ads = launch(config);
        EXPECT_EQ(goneOn, 1) << "launch " << n;  // at once, inside the gate
        EXPECT_EQ(count(), n);
        EXPECT_FALSE(ads.canShowAds());
        int done = 0;
        // When ads are not allowed the callback runs inside the call, so a caller waiting for the
        // ad's end is never stuck.
        ads.showInterstitial([&] { ++done; }, owner.get());
        EXPECT_EQ(done, 1) << "before the request returns";
        EXPECT_EQ(calls("init") + calls("showInterstitial"), 0);
    }
    auto& ads = launch(config);
    EXPECT_EQ(count(), 4);
    ASSERT_EQ(calls("init"), 1);
    // init has one argument, the configuration as JSON text, so it is parsed before the keys are
    // checked.
    auto sent = rt::Json::parse(ext->calls().back().args.at(0).get<std::string>()).value;
    for (auto key : {"appId", "splashId", "bannerId", "bannerPosition", "interstitialId", "videoId", "nativeId"})
        EXPECT_TRUE(sent.contains(key)) << key;
    EXPECT_EQ(sent.at("appId"), "1110000001");
    EXPECT_EQ(sent.at("limits"), 3);
    // The seven keys above plus `limits`. Five of them were not in the configuration, so the
    // wrapper fills in what is absent.
    EXPECT_EQ(sent.size(), 8u);
    // The continuation waits for the splash's report, and only the first counts.
    for (int i = 0; i < 5; ++i) frame(1000);
    // Five seconds have passed, well under the splash guard, so the gate must still be shut.
    EXPECT_EQ(goneOn, 0);
    EXPECT_FALSE(ads.isSplashComplete());
    report(kSplashOver);
    EXPECT_EQ(goneOn, 0);  // reports come between frames
    frame(40);
    EXPECT_EQ(goneOn, 1);
    EXPECT_TRUE(ads.canShowAds());
    // A repeated report must neither run the continuation again nor start another splash.
    report(kSplashOver);
    frame(40);
    EXPECT_EQ(goneOn, 1);
    EXPECT_EQ(calls("init"), 1);
}

TEST_F(AdFlow, LimitsAbsentOrZeroLeaveTheRecordAloneAndARaisedLimitCountsOn) {
    for (auto config : {nlohmann::json{{"appId", "1"}}, nlohmann::json{{"limits", 0}}}) {
        // The fake extension keeps its calls across launches, so the test compares differences and
        // not totals.
        int before = calls("init");
        launch(config);
        EXPECT_EQ(calls("init"), before + 1) << config;
        EXPECT_EQ(store->records().count("limits"), 0u);
    }
    // A run that had passed an older, lower limit. Under limits 5 the next launch stores 5, which
    // is not past it and stays free of ads; the one after stores 6 and gets them.
    store->write("limits", {{"count", 4}});
    int before = calls("init");
    launch(nlohmann::json{{"limits", 5}});
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(calls("init"), before);
    launch(nlohmann::json{{"limits", 5}});
    EXPECT_EQ(count(), 6);
    EXPECT_EQ(calls("init"), before + 1);
}

// A damaged count starts again at 1, so that launch is free of ads under limits 3. A limit that is
// no number, or is negative, works as no limit: ads come and no count is written.
TEST_F(AdFlow, DamagedRecordsAndOddLimitsNeitherCrashNorLoseTheRun) {
    struct Case {
        nlohmann::json record;  // null: none stored
        nlohmann::json limits;
        nlohmann::json countAfter;  // null: the record is not touched
        bool ads;
        const char* trace;  // "" for none
    } cases[] = {
        {{{"count", "abc"}}, 3, 1, false, "is not a count, starting anew"},
        {{{"count", -1}}, 3, 1, false, "is not a count, starting anew"},
        {{{"count", 2.5}}, 3, 1, false, "is not a count, starting anew"},
        {{{"count", nullptr}}, 3, 1, false, "is not a count, starting anew"},
        {nlohmann::json::array({1, 2}), 3, 1, false, "the limits record is not an object"},
        {{{"count", 2}, {"kept", "yes"}}, 3, 3, false, ""},
        {nullptr, "3", 1, false, ""},         // a numeric text is its number
        {{{"count", 3}}, "3", 4, true, ""},  // past it
        {nullptr, "three", nullptr, true, "limits is not a number"},
        {nullptr, true, nullptr, true, "limits is not a number"},
        {nullptr, -2, nullptr, true, ""},
    };
    for (auto& c : cases) {
        // A new store for each row keeps counts from leaking between rows. The member is replaced
        // as well, because count() reads the store through it.
        store = std::make_shared<rt::MemoryStore>();
        if (!c.record.is_null()) store->write("limits", c.record);
        rt::Store::install(store);
        rt::Trace::clear();
        firstTrace = 0;
        auto& ads = launch(nlohmann::json{{"limits", c.limits}});
        // Where ads are allowed the gate waits for the splash, so the report must be played first.
        // In the other rows the continuation has already run inside launch.
        if (c.ads) {
            report(kSplashOver);
            frame(40);
        }
        EXPECT_EQ(goneOn, 1) << c.record << " " << c.limits;
        EXPECT_EQ(ads.canShowAds(), c.ads) << c.record << " " << c.limits;
        EXPECT_EQ(count(), c.countAfter) << c.record << " " << c.limits;
        if (*c.trace) {
            EXPECT_TRUE(traced(c.trace)) << c.trace;
        }
        // Other keys of the record stay.
        if (c.record.is_object() && c.record.contains("kept")) {
            EXPECT_EQ(store->records().at("limits").at("kept"), "yes");
        }
    }
}

TEST_F(AdFlow, NoConfigurationNoExtensionOrNoAndroidGoOnAtOnceWithoutAds) {
    auto& a = launch(std::nullopt);
    EXPECT_EQ(goneOn, 1);
    EXPECT_FALSE(a.canShowAds());
    EXPECT_TRUE(traced("[controller.GDTController] no ads: no ad configuration"));

    // A configuration that is not an object is treated like none at all.
    launch(nlohmann::json::array({1}));
    EXPECT_EQ(goneOn, 1);

    // An empty set of extensions: the wrapper asks for its id and finds nothing.
    rt::Extensions::install(std::make_shared<rt::FakeExtensions>());
    auto& b = launch(nlohmann::json{{"appId", "1"}});
    EXPECT_EQ(goneOn, 1);
    EXPECT_FALSE(b.canShowAds());
    EXPECT_TRUE(traced("no ads: the ad extension is not there"));
    int done = 0;
    b.showInterstitial([&] { ++done; });
    EXPECT_EQ(done, 1);

    // The fixture's own extension comes back, so the call count at the end shows that the desktop
    // launch did not reach it either.
    rt::Extensions::install(extensions);
    device->manufacturerText = "Linux desktop";
    auto& c = launch(nlohmann::json{{"appId", "1"}, {"limits", 3}});
    EXPECT_EQ(goneOn, 1);
    EXPECT_FALSE(c.canShowAds());
    // The device is checked before the launch is counted: limits is 3 here, yet no record appears.
    EXPECT_EQ(store->records().count("limits"), 0u);
    EXPECT_TRUE(traced("no ads: not an Android device"));
    EXPECT_EQ(ext->calls().size(), 0u);
}

TEST_F(AdFlow, ASplashThatNeverReportsEndsAfterTheGuardTime) {
    auto& ads = launch(nlohmann::json{{"appId", "1"}});
    // 14 frames make 14000 ms, still inside the guard; the next one reaches 15000 and ends the
    // wait.
    for (int i = 0; i < 14; ++i) frame(1000);
    EXPECT_EQ(goneOn, 0);
    frame(1000);
    EXPECT_EQ(goneOn, 1);
    EXPECT_TRUE(ads.isSplashComplete());
    EXPECT_TRUE(traced("the splash did not report within 15000 ms"));
    // A report that comes after the guard has ended the wait must not run the continuation a
    // second time.
    report(kSplashOver);
    frame(40);
    EXPECT_EQ(goneOn, 1);
}

TEST_F(AdFlow, AnInterstitialWaitsForItsEndAndAReplacedOneIsCalledAtOnce) {
    auto& ads = launchWithAds();
    std::vector<std::string> done;
    ads.showInterstitial([&] { done.push_back("first"); }, owner.get());
    EXPECT_TRUE(ads.isShowing());
    ASSERT_EQ(calls("showInterstitial"), 1);
    EXPECT_EQ(ext->calls().back().args, std::vector<nlohmann::json>{true});
    EXPECT_TRUE(done.empty());
    // The controller keeps one waiting callback. A second request runs the first one's callback at
    // once, before its own ad ends, so the first caller is not left hanging.
    ads.showInterstitial([&] { done.push_back("second"); }, owner.get());
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    // Only the end of the ad counts; the report that it is on screen must leave the callback
    // waiting.
    report(R"({"type":"interstitial","action":"show"})");
    frame(40);
    EXPECT_EQ(done.size(), 1u);
    // An ad closed before it was complete is still over, so `complete` does not matter to the
    // waiting caller.
    report(R"({"type":"interstitial","action":"closed","complete":"false"})");
    frame(40);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(ads.isShowing());
    EXPECT_TRUE(traced("[controller.GDTController] 这里出插屏广告"));
}

TEST_F(AdFlow, IdleInterstitialAtTheFirstStageFramePastEightSecondsAndNoneWhileOneShows) {
    auto& ads = launchWithAds();
    // Started twice on purpose: if the second call added another listener, eight frames would
    // count 16000 ms and not 8000.
    ads.startTick();
    ads.startTick();
    for (int i = 0; i < 8; ++i) frame(1000);
    EXPECT_EQ(ads.idleTimes(), 8000);
    EXPECT_EQ(calls("showInterstitial"), 0);  // exactly 8000 is not past it
    // One more millisecond makes 8001, which is past the limit, and the count starts again at 0.
    frame(1);
    EXPECT_EQ(calls("showInterstitial"), 1);
    EXPECT_EQ(ads.idleTimes(), 0);
    // While it shows no idle time counts.
    for (int i = 0; i < 20; ++i) frame(1000);
    EXPECT_EQ(calls("showInterstitial"), 1);
    EXPECT_EQ(ads.idleTimes(), 0);
    report(kInterstitialClosed);
    frame(40);
    EXPECT_FALSE(ads.isShowing());

    // A touch on any element, handled or not, starts the count again.
    auto child = std::make_shared<rt::Sprite>();
    stage->addChild(child);
    for (int i = 0; i < 7; ++i) frame(1000);
    // Seven frames bring about 7000 ms; the bound is loose, as it need only show that time had
    // built up before the touch.
    EXPECT_GT(ads.idleTimes(), 6000);
    rt::PointerEvent hover(rt::PointerEvent::MOUSE_MOVE, 5, 5, -9999);
    // Sent to a child and not to the stage, to show that the controller notices pointer events
    // wherever they start.
    child->dispatchEvent(hover);
    EXPECT_EQ(ads.idleTimes(), 0);
    // Counted from the touch, eight frames make exactly 8000 and bring no ad; the ninth does.
    for (int i = 0; i < 8; ++i) frame(1000);
    EXPECT_EQ(calls("showInterstitial"), 1);
    frame(1000);
    EXPECT_EQ(calls("showInterstitial"), 2);
}

TEST_F(AdFlow, BackFromTheBackgroundAfterMoreThanOneSecond) {
    auto& ads = launchWithAds();
    struct Case {
        // Milliseconds in the background. The limit is exclusive: 1000 brings no ad and 1001 does.
        uint32_t away;
        int requests;
    } cases[] = {{1000, 0}, {1001, 1}, {5000, 1}};
    for (auto& c : cases) {
        int before = calls("showInterstitial");
        stage->setActive(false);
        EXPECT_FALSE(ads.isActive());
        // The clock moves without a frame, so the absence has to be measured by clock time and not
        // by adding up frames.
        clock->advance(c.away);
        stage->setActive(true);
        // The request is made inside setActive(true); no frame is needed.
        EXPECT_EQ(calls("showInterstitial") - before, c.requests) << c.away;
        // Ends the interstitial the return may have opened; otherwise the next row would be
        // refused because one still shows.
        report(kInterstitialClosed);
        frame(0);
    }
    // Not while one shows.
    ads.showInterstitial();
    int before = calls("showInterstitial");
    stage->setActive(false);
    clock->advance(3000);
    stage->setActive(true);
    EXPECT_EQ(calls("showInterstitial"), before);
    // Away for the ad itself: its end reported before the app is back.
    report(kInterstitialClosed);
    frame(0);
    ads.showInterstitial();
    before = calls("showInterstitial");
    stage->setActive(false);
    clock->advance(3000);
    report(kInterstitialClosed);
    frame(0);
    // The ad is over by the time the app returns, so "one is showing" can't be what holds back the
    // new request; the controller must remember why the app was away.
    EXPECT_FALSE(ads.isShowing());
    stage->setActive(true);
    EXPECT_EQ(calls("showInterstitial"), before);
    // No idle time counts in the background.
    report(kInterstitialClosed);
    frame(0);
    ads.startTick();
    stage->setActive(false);
    // 20 seconds of frames would be more than twice the idle limit if they counted.
    for (int i = 0; i < 20; ++i) frame(1000);
    EXPECT_EQ(ads.idleTimes(), 0);
}

TEST_F(AdFlow, BackFromTheSplashScreenIsNoReturnThatShowsAnAd) {
    auto& ads = launch(nlohmann::json{{"appId", "1"}});
    stage->setActive(false);
    // 3000 ms would be long enough for a return ad, had the time not gone to the splash.
    clock->advance(3000);
    report(kSplashOver);
    frame(0);
    EXPECT_TRUE(ads.isSplashComplete());
    stage->setActive(true);
    EXPECT_EQ(calls("showInterstitial"), 0);
    // The next real return does.
    stage->setActive(false);
    // The exception holds for one return: 1500 ms away brings an ad again.
    clock->advance(1500);
    stage->setActive(true);
    EXPECT_EQ(calls("showInterstitial"), 1);
}

TEST_F(AdFlow, TheBackKeyOpensTheExitDialogAndIsConsumed) {
    launch(std::nullopt);
    rt::KeyboardEvent back(rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::BACK);
    // The event object is kept by the test, so whether the flow consumed the key can be read from
    // it after the dispatch.
    stage->dispatchEvent(back);
    EXPECT_TRUE(back.isDefaultPrevented());
    auto shown = dialog->shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->title, "退出?");
    EXPECT_EQ(shown[0]->message, "你确定要退出游戏吗？");
    EXPECT_EQ(shown[0]->firstLabel, "是的");
    EXPECT_EQ(shown[0]->secondLabel, "不");
    // Button 1 is the second label, which keeps the game running; button 0 further down is the one
    // that quits.
    dialog->press(1);
    // The answer is acted on in a frame, so one is run even to show that nothing happens.
    frame(0);
    EXPECT_EQ(quits, 0);
    rt::KeyboardEvent home(rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::HOME);
    stage->dispatchEvent(home);
    ASSERT_EQ(dialog->shown().size(), 2u);
    dialog->press(0);
    frame(0);
    EXPECT_EQ(quits, 1);

    // Off Android, or without a dialog, the key is left alone.
    dialog->setAvailable(false);
    rt::KeyboardEvent again(rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::BACK);
    stage->dispatchEvent(again);
    // Without a dialog to show, consuming the key would leave the player no way out, so its
    // default action must remain.
    EXPECT_FALSE(again.isDefaultPrevented());
    dialog->setAvailable(true);
    device->manufacturerText = "Linux desktop";
    launch(std::nullopt);
    rt::KeyboardEvent desktop(rt::KeyboardEvent::KEY_DOWN, rt::KeyboardEvent::BACK);
    stage->dispatchEvent(desktop);
    // Still the two dialogs from before: neither of the last two keys opened another.
    EXPECT_EQ(dialog->shown().size(), 2u);
}

}  // namespace
