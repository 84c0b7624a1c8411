/*
 * Plays taps on the hall's toys through a simulated mouse and reads the effects back as frames,
 * alphas, sounds, lamp reports, traces and opened links. A test puts a toy on the scene, aims with
 * middleOf(), taps, and steps clock and frame loop together with run() when something needs time
 * to play. The random source and the URL opener are process-wide slots: the fixture or a test
 * fills them, and the fixture's destructor empties them before the next test. The last two tests
 * check the opposite case, scenery that must let a press through to what stands behind it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "GameContent.h"
#include "SceneryFixture.h"
#include "controller/GDTController.h"
#include "core/DayNightListener.h"
#include "rt/core/Trace.h"
#include "rt/device/UrlOpener.h"
#include "rt/input/HitTest.h"
#include "rt/registry/ClassRegistry.h"
#include "rt/time/Random.h"
#include "ui/ISceneItem.h"
#include "ui/shiwai/DayNightSwitcher.h"
#include "ui/shiwai/DownloadApp.h"

namespace {

using ui::shiwai::DayNightSwitcher;

constexpr double kX = 900, kY = 600;

// Numbers handed out in order, then 0.
class ListRandom : public rt::Random {
public:
    explicit ListRandom(std::deque<double> values) : values_(std::move(values)) {}
    double next() override {
        if (values_.empty()) return 0;
        double v = values_.front();
        values_.pop_front();
        return v;
    }

private:
    std::deque<double> values_;
};

// The game's classes and art, a recording URL opener and a scene that catches
// "Lamp" reports; each toy stands at (kX, kY).
class HallToy : public testbed::SceneryFixture {
protected:
    // Runs once, before the first HallToy object is built, so the classes are registered by the
    // time a test asks for one by name.
    static void SetUpTestSuite() { testbed::loadGameContent("ui.shiwai.YouLeChang", "ui.shiwai.DayNightSwitcher"); }

    // Member initialisers run before this body, so opener already points at a recorder when it is
    // installed.
    HallToy() {
        rt::UrlOpener::install(opener);
        placeAt = {kX, kY};
        catchLampReports();
    }
    // The toys leave the stage while the test's opener and random source are still installed. Both
    // slots outlive the fixture object, so they must be emptied here or the next test would
    // inherit them.
    ~HallToy() override {
        stage.removeChildren();
        rt::Random::install(nullptr);
        rt::UrlOpener::install(nullptr);
    }

    // A point on the view's drawn art (the middle of its bounds, or of its "lamp").
    rt::Point middleOf(rt::DisplayObject& view) {
        // Starts with the whole view, which stays the target when the view is no container or has
        // no child named "lamp". The raw pointer remains valid after the lookup because the parent
        // keeps its child alive.
        rt::DisplayObject* part = &view;
        if (auto* box = dynamic_cast<rt::Container*>(&view))
            if (auto lamp = box->getChildByName("lamp")) part = lamp.get();
        // Bounds are taken in stage coordinates because that is where the pointer presses. A box
        // from x 850 with width 100 gives 900.
        rt::Rect b = part->getBounds(&stage);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Steps in frames of 40 ms and rounds up: run(120) makes 3 frames, run(400) makes 10, and
    // run(100) would also make 3. The clock moves before the frame runs, so the frame already sees
    // the new time.
    void run(uint32_t ms) {
        for (uint32_t t = 0; t < ms; t += 40) {
            clock->advance(40);
            loop.runFrame();
        }
    }

    std::shared_ptr<rt::RecordingUrlOpener> opener = std::make_shared<rt::RecordingUrlOpener>();
};

TEST_F(HallToy, EveryClassIsBuiltFromItsArtWithItsPlaceArea) {
    struct Case {
        const char* cls;
        rt::Rect area;  // empty: its own drawn bounds
    };
    const Case cases[] = {
        {"ui.shiwai.CCTV", {-54, -61, 108, 123}},
        {"ui.shiwai.KaiMenZhiShi", {-146, -174, 297, 230}},
        {"ui.shiwai.WeiLan1", {-136, -102, 272, 205}},
        {"ui.shiwai.WeiLan2", {-136, -102, 272, 205}},
        {"ui.shiwai.WeiLan3", {-330, -87, 661, 175}},
        {"ui.shiwai.ZhiShiPai1", {-292, -140, 584, 280}},
        {"ui.shiwai.ZhiShiPai2", {-292, -140, 584, 280}},
        {"ui.shiwai.BigLamp", {-250, -420, 496, 244}},
        {"ui.shiwai.BigLamp2", {-145, -275, 272, 322}},
        {"ui.shiwai.BigTV", {-178, -163, 356, 326}},
        {"ui.shiwai.DownloadUlvar", {-200, -337, 401, 675}},
        {"ui.shiwai.DownloadNerrow", {-296, -239, 593, 478}},
        {"ui.shiwai.CAd", {}},
        {"ui.shiwai.TEL", {}},
        {"ui.shiwai.DaLaBa", {}},
        {"ui.shiwai.PiaoLiuPing", {}},
        {"ui.shiwai.CangBaoTu", {}},
        {"ui.base.Click2Play", {}},
        {"ui.base.Click2Loop", {}},
        {"ui.base.TV", {}},
    };
    for (const Case& c : cases) {
        auto view = add(c.cls);
        ASSERT_TRUE(view) << c.cls;
        EXPECT_EQ(view->className(), c.cls);
        auto* item = dynamic_cast<ui::ISceneItem*>(view.get());
        ASSERT_NE(item, nullptr) << c.cls;
        // Measured in the view's own coordinates, as the place area is, so the toy's position on
        // the scene does not enter the comparison.
        const rt::Rect drawn = view->getBounds(view.get());
        EXPECT_GT(drawn.width * drawn.height, 0) << c.cls << " has no art";
        // A case written as {} has width 0 and falls back to the drawn bounds; the others must
        // match their fixed numbers exactly.
        const rt::Rect want = c.area.width > 0 ? c.area : drawn;
        const rt::Rect got = item->getPlaceArea();
        EXPECT_EQ(got.x, want.x) << c.cls;
        EXPECT_EQ(got.y, want.y) << c.cls;
        EXPECT_EQ(got.width, want.width) << c.cls;
        EXPECT_EQ(got.height, want.height) << c.cls;
        scene->removeChild(view.get());
    }
    EXPECT_FALSE(traced("no sun or moon"));
}

TEST_F(HallToy, SwitchPressFlipsTheDayNightFlagAndEverySwitchFollows) {
    auto& flag = core::DayNightListener::getInstance();
    // The alphas expected below hold only if the flag starts at day, as a new switch takes its
    // first look from it.
    ASSERT_TRUE(flag.isDay());
    auto first = add<DayNightSwitcher>("ui.shiwai.DayNightSwitcher");
    auto second = add<DayNightSwitcher>("ui.shiwai.DayNightSwitcher");
    ASSERT_TRUE(first && second);
    // Moves the second switch away from the first, so that a tap aimed at one does not land on the
    // other.
    second->setX(300);
    ASSERT_TRUE(first->sun() && first->moon());
    EXPECT_EQ(first->sun()->alpha(), 1);
    EXPECT_EQ(first->moon()->alpha(), 0);

    // A press dragged away still switches: the press does it, not a tap.
    const rt::Point p = middleOf(*first);
    // The press is delivered on its own before the drag, so the move and release arrive as a later
    // batch, 400 and 200 units away.
    input.press(kMouse, p.x, p.y);
    input.deliver();
    input.move(kMouse, p.x + 400, p.y + 200);
    input.release(kMouse, p.x + 400, p.y + 200);
    input.deliver();
    EXPECT_FALSE(flag.isDay());
    EXPECT_EQ(plays("FX_SWITCH_DAY_NIGHT"), 1);
    run(400);
    // The second switch was never touched here, so its finished fade shows that it follows the
    // shared flag and not its own press.
    for (auto* sw : {first.get(), second.get()}) {
        EXPECT_DOUBLE_EQ(sw->sun()->alpha(), 0);
        EXPECT_DOUBLE_EQ(sw->moon()->alpha(), 1);
    }

    // A switch made at night starts on the moon.
    auto late = add<DayNightSwitcher>("ui.shiwai.DayNightSwitcher");
    // Read with no frame run since the switch was made: the night look is set at once, not faded
    // in.
    EXPECT_EQ(late->sun()->alpha(), 0);
    EXPECT_EQ(late->moon()->alpha(), 1);

    // Switching back half way through a fade goes on from the alpha reached.
    tap(middleOf(*second));
    EXPECT_TRUE(flag.isDay());
    // Three frames, short enough to stop inside the fade. The strict bounds on the alpha hold for
    // whatever easing curve is used.
    run(120);
    const double mid = first->sun()->alpha();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 1);
    tap(middleOf(*second));
    EXPECT_FALSE(flag.isDay());
    run(400);
    // All three switches must end exactly on the night look, although the fade to day was turned
    // round before it finished.
    for (auto* sw : {first.get(), second.get(), late.get()}) {
        EXPECT_DOUBLE_EQ(sw->sun()->alpha(), 0);
        EXPECT_DOUBLE_EQ(sw->moon()->alpha(), 1);
    }
}

TEST_F(HallToy, BigLampsSendLampWithTheirNames) {
    struct Case {
        const char* cls;
        const char* name;
    };
    for (const Case& c : {Case{"ui.shiwai.BigLamp", "lamp1"}, Case{"ui.shiwai.BigLamp2", "lamp5"}}) {
        // Reports pile up in lamps, so the list is emptied for each lamp to keep the indexes 0 and
        // 1 below meaning its own two taps.
        lamps.clear();
        auto lamp = add(c.cls, c.name);
        ASSERT_TRUE(lamp);
        // Without this child middleOf() would quietly aim at the middle of the whole art instead
        // of the lamp.
        ASSERT_NE(lamp->getChildByName("lamp"), nullptr) << c.cls;
        tap(middleOf(*lamp));
        EXPECT_EQ(lamp->currentFrame(), 2) << c.cls;
        tap(middleOf(*lamp));
        EXPECT_EQ(lamp->currentFrame(), 1) << c.cls;
        ASSERT_EQ(lamps.size(), 2u) << c.cls;
        EXPECT_EQ(lamps[0].str, c.name);
        EXPECT_TRUE(lamps[0].visible);
        EXPECT_FALSE(lamps[1].visible);
        scene->removeChild(lamp.get());
    }
    // Two lamps with two taps each; switching off sounds as well as switching on.
    EXPECT_EQ(plays("FX_LAMP"), 4);
}

TEST_F(HallToy, TelephoneRingsOnceUntilItsArtHangsUp) {
    auto tel = add("ui.shiwai.TEL");
    ASSERT_TRUE(tel);
    const rt::Point p = middleOf(*tel);
    tap(p);
    EXPECT_EQ(tel->currentFrame(), 2);
    EXPECT_EQ(plays("FX_CLICK"), 1);
    EXPECT_EQ(plays("FX_TEL"), 1);
    tap(p);  // ringing: only the click
    EXPECT_EQ(tel->currentFrame(), 2);
    EXPECT_EQ(plays("FX_CLICK"), 2);
    EXPECT_EQ(plays("FX_TEL"), 1);
    // A hundred frames, enough for the ringing art to run out and bring the clip back to frame 1.
    // After that a tap rings again.
    run(4000);
    EXPECT_EQ(tel->currentFrame(), 1);
    tap(p);
    EXPECT_EQ(plays("FX_TEL"), 2);
}

TEST_F(HallToy, LoudspeakerWaitsForTheAnnouncementLastStarted) {
    audio->setDuration("FX_BROADCAST1", 1000);
    audio->setDuration("FX_BROADCAST2", 1500);
    // One number is used for each announcement: 0.2 gives FX_BROADCAST1, while 0.7 and 0.9 both
    // give FX_BROADCAST2, hence its count of 2 at the end.
    rt::Random::install(std::make_shared<ListRandom>(std::deque<double>{0.2, 0.7, 0.9}));
    auto speaker = add("ui.shiwai.DaLaBa");
    ASSERT_TRUE(speaker);
    const rt::Point p = middleOf(*speaker);

    tap(p);
    EXPECT_EQ(speaker->currentFrame(), 2);
    EXPECT_EQ(plays("FX_BROADCAST1"), 1);
    run(400);
    tap(p);  // cuts the first off, starts the second
    EXPECT_EQ(plays("FX_BROADCAST2"), 1);
    ASSERT_GE(audio->plays().size(), 2u);
    for (const auto& play : audio->plays()) {
        if (play.id == "FX_BROADCAST1") {
            EXPECT_TRUE(play.stopped);
        }
    }
    // The first would have ended at 1000 ms. The second began at 400 and lasts 1500, so it ends at
    // 1900: at 1400 the speaker must still be on frame 2, and after the next 800, at 2200, back on
    // frame 1.
    run(1000);  // past where the first would have ended
    EXPECT_EQ(speaker->currentFrame(), 2);
    run(800);
    EXPECT_EQ(speaker->currentFrame(), 1);

    // From frame 1 again: frame 2 and a new announcement.
    tap(p);
    EXPECT_EQ(speaker->currentFrame(), 2);
    EXPECT_EQ(plays("FX_BROADCAST2"), 2);
    EXPECT_EQ(plays("FX_CLICK"), 3);
}

TEST_F(HallToy, BottleAndMapAskTheAdServicesAndKeepTheirFrame) {
    // An unmistakable clock value, so that finding it in lastShowTime() proves this tap caused the
    // show.
    clock->set(54321);
    auto bottle = add("ui.shiwai.PiaoLiuPing");
    ASSERT_TRUE(bottle);
    tap(middleOf(*bottle));
    EXPECT_EQ(bottle->currentFrame(), 1);
    EXPECT_EQ(controller::GDTController::getInstance().lastShowTime(), 54321u);

    auto map = add("ui.shiwai.CangBaoTu");
    ASSERT_TRUE(map);
    tap(middleOf(*map));
    EXPECT_EQ(map->currentFrame(), 1);
    EXPECT_TRUE(traced("[ui.KelvoAds] show"));
    EXPECT_EQ(plays("FX_CLICK"), 2);
}

TEST_F(HallToy, BigTVSwitchesChannelsAndWraps) {
    auto tv = add("ui.shiwai.BigTV");
    ASSERT_TRUE(tv);
    // With a single frame the last and the first would be the same and the wrap could not be seen.
    ASSERT_GE(tv->totalFrames(), 2);
    const rt::Point p = middleOf(*tv);
    // From frame 1 it takes totalFrames() - 1 taps to reach the last: with 4 frames, i runs from 1
    // to 3. One more tap wraps to 1.
    for (int i = 1; i < tv->totalFrames(); ++i) tap(p);
    EXPECT_EQ(tv->currentFrame(), tv->totalFrames());
    tap(p);
    EXPECT_EQ(tv->currentFrame(), 1);
}

TEST_F(HallToy, SiblingSignsOpenTheirAndroidStoreLinkOnEverySystem) {
    struct Case {
        const char* cls;
        const char* os;
        const char* url;
    };
    const Case cases[] = {
        {"ui.shiwai.DownloadUlvar", "iPhone OS 17", "market://details?id=com.vornaska.apps.lumbrelulvar.vivo"},
        {"ui.shiwai.DownloadUlvar", "Linux x86_64", "market://details?id=com.vornaska.apps.lumbrelulvar.vivo"},
        {"ui.shiwai.DownloadNerrow", "Android 13", "market://details?id=com.vornaska.apps.korrat.vivo"},
        {"ui.shiwai.CAd", "Android 13", "market://details?id=com.vornaska.apps.lumbrelmarvu.vivo"},
    };
    // Links opened so far. The recorder keeps them across the loop, so each sign must add exactly
    // one.
    size_t n = 0;
    for (const Case& c : cases) {
        // Set before the sign is built, so the system text is in place whether it is read at
        // creation or at the tap.
        device->osText = c.os;
        auto sign = add(c.cls);
        ASSERT_TRUE(sign);
        tap(middleOf(*sign));
        ASSERT_EQ(opener->opened().size(), ++n) << c.cls;
        EXPECT_EQ(opener->opened().back(), c.url);
        EXPECT_TRUE(traced(std::string("[") + c.cls + "] open," + c.url)) << c.cls;
        scene->removeChild(sign.get());
    }

    // A slow press is no tap for the sign.
    auto sign = add("ui.shiwai.DownloadUlvar");
    const rt::Point p = middleOf(*sign);
    input.press(kMouse, p.x, p.y);
    input.deliver();
    // Half a second between press and release at the same point: the hold time alone keeps this
    // from being a tap.
    clock->advance(500);
    input.release(kMouse, p.x, p.y);
    input.deliver();
    EXPECT_EQ(opener->opened().size(), n);
}

TEST_F(HallToy, LinksWithASchemeNotAllowedAreRefusedAndTraced) {
    auto sign = add<ui::shiwai::DownloadApp>("ui.shiwai.DownloadUlvar");
    ASSERT_TRUE(sign);
    const rt::Point p = middleOf(*sign);
    // The third link carries the scheme that the signs may open, so it must be refused for the
    // text after it and not for its scheme.
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "market://x; rm -rf ~", ""}) {
        // Cleared on each pass, or the refusal of an earlier link would satisfy the check for this
        // one.
        rt::Trace::clear();
        sign->android_link = link;
        tap(p);
        EXPECT_TRUE(opener->opened().empty()) << link;
        EXPECT_TRUE(traced("url refused")) << link;
    }

    // The desktop opener has no handler for store links: traced, not opened.
    rt::UrlOpener::install(nullptr);
    rt::Trace::clear();
    // A well-formed store link passes the check that stopped the others, so this tap gets as far
    // as looking for a handler.
    sign->android_link = "market://details?id=com.vornaska.apps.lumbrelulvar";
    tap(p);
    EXPECT_TRUE(traced("url dropped, no handler for market"));
}

TEST_F(HallToy, DoorIndicatorAnimatesOnlyOnStageAndGoesOnWhereItLeft) {
    // Created through the registry and not with add(), so that it can be examined before it
    // reaches the stage.
    auto indicator = rt::ClassRegistry::createAs<rt::MovieClip>("ui.shiwai.KaiMenZhiShi");
    ASSERT_TRUE(indicator);
    ASSERT_GT(indicator->totalFrames(), 1);
    EXPECT_FALSE(indicator->isPlaying());
    scene->addChild(indicator);
    EXPECT_TRUE(indicator->isPlaying());
    run(200);
    const int left = indicator->currentFrame();
    // The clip must have left frame 1, or the checks below could not tell holding its place from
    // starting over.
    EXPECT_GT(left, 1);
    scene->removeChild(indicator.get());
    EXPECT_FALSE(indicator->isPlaying());
    run(400);
    EXPECT_EQ(indicator->currentFrame(), left);
    scene->addChild(indicator);
    EXPECT_TRUE(indicator->isPlaying());
    EXPECT_EQ(indicator->currentFrame(), left);
}

}  // namespace

TEST_F(HallToy, TapOnADoorsFootThroughItsIndicatorOpensTheDoor) {
    // As the hall places them: the indicator lies in front, over the door's step.
    auto door = add<rt::Container>("ui.shiwai.DoorAiJi");
    ASSERT_TRUE(door);
    door->setPosition(600, 300);
    auto indicator = add("ui.shiwai.KaiMenZhiShi");
    ASSERT_TRUE(indicator);
    // Measured by its place area, the indicator now spans y from 870 - 174 = 696 to 926, so the
    // foot at 745 lies under it.
    indicator->setPosition(600 - 1.9, 300 + 570);
    auto leaves = std::dynamic_pointer_cast<rt::Container>(door->getChildByName("door"));
    ASSERT_TRUE(leaves);
    auto left = leaves->getChildByName("left");
    ASSERT_TRUE(left);
    const double closed = left->x();
    const rt::Point foot{600, 300 + 445};
    // Guards the premise: if the indicator did not cover the foot, the tap would reach the door
    // without passing through anything.
    ASSERT_TRUE(indicator->getBounds(&stage).contains(foot.x, foot.y));
    tap(foot);
    run(800);
    // The left leaf slides towards smaller x, so any opening shows as a drop below its closed
    // position.
    EXPECT_LT(left->x(), closed);
}

TEST_F(HallToy, SceneryLetsPressesThroughToWhatLiesBehind) {
    // A fence in front of a dropped item, a sign over a balloon that floated up:
    // the child must still get the item.
    for (const char* cls : {"ui.shiwai.CCTV", "ui.shiwai.WeiLan1", "ui.shiwai.WeiLan2", "ui.shiwai.WeiLan3",
                            "ui.shiwai.ZhiShiPai1", "ui.shiwai.ZhiShiPai2", "ui.shiwai.KaiMenZhiShi"}) {
        SCOPED_TRACE(cls);
        auto behind = std::make_shared<rt::Sprite>();
        behind->graphics().beginFill(0x996633);
        // The sheet must reach beyond the scenery on all sides, since a probed point off the sheet
        // would count as a miss.
        behind->graphics().drawRect(0, 0, 1920, 1080);
        behind->graphics().endFill();
        scene->addChild(behind);
        auto deco = add(cls);
        ASSERT_TRUE(deco);
        const rt::Rect b = deco->getBounds(&stage);
        int misses = 0;
        // Probes a 13 by 13 grid of 169 points with both edges included, as i / 12 runs from 0 to
        // 1.
        for (int i = 0; i <= 12; ++i)
            for (int j = 0; j <= 12; ++j) {
                const rt::Point p{b.x + b.width * i / 12, b.y + b.height * j / 12};
                // The comparison adds 1 for each point where something other than the sheet would
                // take the press.
                misses += rt::findPointerTarget(stage, p) != behind.get();
            }
        EXPECT_EQ(misses, 0);
        scene->removeChildren();
    }
}
