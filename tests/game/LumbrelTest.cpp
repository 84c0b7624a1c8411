// The sibling map: its geometry after opening, the tap test and its links,
// the own edition, the fling and the endless wrap of its two copies.
#include <cmath>

#include "AppInfoFixture.h"
#include "MouseTouch.h"
#include "controller/sound/SoundCtrller.h"
#include "rt/assets/Packages.h"
#include "rt/audio/FakeAudio.h"
#include "rt/ext/Extension.h"
#include "rt/input/PointerEvent.h"
#include "rt/input/PointerInput.h"
#include "rt/timeline/MovieClip.h"
#include "ui/Lumbrel.h"

using namespace appinfotest;
using ui::Lumbrel;

namespace {

constexpr int64_t kMouse = rt::kMousePointerId;

// Pointer calls are queued in the input and delivered by the loop's hook, so a press, move or
// release has no effect until a frame runs.
class LumbrelTest : public AppInfoFixture {
protected:
    void SetUp() override {
        AppInfoFixture::SetUp();
        rt::Audio::install(audio);
        input = std::make_unique<rt::PointerInput>(*stage);
        loop->setInputHook([this] { input->deliver(); });
        rt::Packages::setRoot(ASSETS_DIR);
        MouseTouch::init();
    }
    void TearDown() override {
        // The input refers to the stage, so it goes before the base class tears down. The loop's
        // hook uses it too, so no frame may run after this.
        input.reset();
        rt::Audio::install(nullptr);
        AppInfoFixture::TearDown();
    }
    // Sets the platform before the map is fetched, makes Jorvel the own edition and runs two
    // frames so that the map is loaded before show(). The channel becomes the last word of the
    // Android links.
    std::shared_ptr<Lumbrel> open(const char* manufacturer, const std::string& channel = "vivo") {
        device->manufacturerText = manufacturer;
        auto map = Lumbrel::getInstance();
        map->init(Lumbrel::ID_JORVEL, channel);
        root->addChild(map);
        frames(2);
        EXPECT_TRUE(map->loaded());
        map->show();
        return map;
    }
    // The stage centre of a child of copy A.
    rt::Point centre(Lumbrel& map, const std::string& name) {
        // The bounds are those of the moment, so a test that moves the map has to do so before
        // asking for the centre.
        auto box = map.mapA()->getChildByName(name)->getBounds(stage.get());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    // The release lies 3 pixels beside the press, which still has to count as a tap.
    void tap(rt::Point p) {
        input->press(kMouse, p.x, p.y);
        frame(20);
        input->release(kMouse, p.x + 3, p.y);
        frame(20);
    }
    // The screen stays covered by the two copies, side by side.
    void expectCovered(Lumbrel& map) {
        double a = map.mapA()->x(), b = map.mapB()->x(), w = map.mapWidth();
        // Speed is distance over time, so a frame without time could yield an infinite or
        // undefined position. That is ruled out before the comparisons.
        ASSERT_TRUE(std::isfinite(a) && std::isfinite(b));
        // The copies lie exactly one map width apart. The left one starts at or before 0 and the
        // right one ends at or beyond 1920, so no gap shows.
        EXPECT_NEAR(std::abs(a - b), w, 1e-6);
        EXPECT_LE(std::min(a, b), 0);
        EXPECT_GE(std::max(a, b) + w, 1920);
    }
    bool played(const std::string& id) const {
        for (auto& p : audio->plays())
            if (p.id == id) return true;
        return false;
    }
    std::shared_ptr<rt::FakeAudio> audio = std::make_shared<rt::FakeAudio>();
    std::unique_ptr<rt::PointerInput> input;
};

TEST_F(LumbrelTest, TheFirstOpeningLaysTheCopiesOutSideBySide) {
    auto map = open("Android Linux");
    EXPECT_TRUE(traced("[LOG]地图按钮"));
    EXPECT_TRUE(map->visible());
    EXPECT_DOUBLE_EQ(map->mapA()->x(), -100);
    // One map width of 8130 to the right of copy A: -100 + 8130.
    EXPECT_DOUBLE_EQ(map->mapB()->x(), 8030);
    EXPECT_DOUBLE_EQ(map->mapA()->y(), 0);
    EXPECT_DOUBLE_EQ(map->maxX(), -100);
    // From -100 the map can go left by its width less the screen's: -100 - (8130 - 1920) = -6310.
    EXPECT_DOUBLE_EQ(map->minX(), -6310);
    EXPECT_DOUBLE_EQ(map->btnBack()->x(), 98);
    EXPECT_DOUBLE_EQ(map->btnBack()->y(), 98);
    EXPECT_TRUE(map->btnBack()->visible());
    auto box = map->hookLayer()->getBounds(stage.get());
    EXPECT_NEAR(box.width, 1920, 1e-6);
    EXPECT_NEAR(box.height, 1080, 1e-6);
    // Buildings take taps unseen; badges show on Android but never the own one.
    EXPECT_DOUBLE_EQ(map->mapA()->getChildByName("b3")->alpha(), 0);
    EXPECT_TRUE(map->mapA()->getChildByName("d3")->visible());
    EXPECT_FALSE(map->mapA()->getChildByName("d7")->visible());
    EXPECT_FALSE(map->mapB()->getChildByName("d7")->visible());
    EXPECT_EQ(map->mapA()->getChild<rt::MovieClip>("s3")->currentFrame(), 1);
    frame(300);
    EXPECT_GT(map->mapA()->getChildByName("s3")->scaleX(), 1.0);  // the signs pulse
}

TEST_F(LumbrelTest, ASiblingsSignOnAndroidOpensItsLinkWithTheChannelWord) {
    auto map = open("Android Linux");
    tap(centre(*map, "s2"));
    EXPECT_TRUE(traced("[LOG]地图Marvu"));
    ASSERT_EQ(opener->opened().size(), 1u);
    // The last word of the link is the channel that open() passed on.
    EXPECT_EQ(opener->opened()[0], "market://details?id=com.vornaska.apps.lumbrelmarvu.vivo");
    EXPECT_TRUE(map->visible());  // stays open
    tap(centre(*map, "d3"));      // the badge of another edition
    EXPECT_EQ(opener->opened().back(), "market://details?id=com.vornaska.apps.lumbrelpindra.vivo");
}

TEST_F(LumbrelTest, ElsewhereTheLinkHasNoChannelWordAndAnEmptyOneIsComingSoon) {
    vo::GameData::lang = 2;
    auto map = open("Apple iOS");
    EXPECT_FALSE(map->mapA()->getChildByName("d2")->visible());
    EXPECT_EQ(map->mapA()->getChild<rt::MovieClip>("s2")->currentFrame(), 2);
    tap(centre(*map, "b2"));
    ASSERT_EQ(opener->opened().size(), 1u);
    EXPECT_EQ(opener->opened()[0], *Lumbrel::configs()[2].ios);
    // Vimsy has an empty iOS page: the coming-soon voice, nothing opened.
    map->mapA()->setX(-140 - 7 * 580 + 600);
    tap(centre(*map, "b8"));
    // Still the one link from the first tap.
    EXPECT_EQ(opener->opened().size(), 1u);
    EXPECT_TRUE(played("FX_COMING_SOON_ZH"));
}

TEST_F(LumbrelTest, APlaceWithoutALinkPlaysTheVoiceOfTheLanguage) {
    vo::GameData::lang = 1;
    auto map = open("Android Linux");
    // The places are 580 apart, so the ninth lies at 140 + 8 * 580 = 4780 on the map. Moving copy
    // A to -4180 brings it to 600 on the screen.
    map->mapA()->setX(-140 - 8 * 580 + 600);  // Trusk on screen
    tap(centre(*map, "s9"));
    EXPECT_TRUE(played("FX_COMING_SOON_EN"));
    EXPECT_TRUE(opener->opened().empty());
    tap({1900, 1060});  // the sea: nothing
    EXPECT_TRUE(opener->opened().empty());
}

TEST_F(LumbrelTest, TheOwnEditionClosesTheMapAndSendsGoGame) {
    auto map = open("Android Linux");
    int goGame = 0;
    // Heard on the map's parent, so the event has to get beyond the map itself.
    root->listen(Lumbrel::GO_GAME, [&](rt::Event&) { ++goGame; });
    map->mapA()->setX(-140 - 6 * 580 + 600);
    tap(centre(*map, "s7"));
    EXPECT_EQ(goGame, 1);
    EXPECT_FALSE(map->visible());
    EXPECT_TRUE(opener->opened().empty());
    // A sibling's tap is logged under its name; the own edition's is not.
    EXPECT_FALSE(traced("[LOG]地图Jorvel"));
}

TEST_F(LumbrelTest, AFlingGlidesSlowerEachTickAndStops) {
    auto map = open("Android Linux");
    input->press(kMouse, 1500, 600);
    frame(40);
    for (int i = 0; i < 5; ++i) {
        input->move(kMouse, 1500 - 100 * (i + 1), 600);
        frame(40);
    }
    EXPECT_NEAR(map->speed(), -2.5, 1e-9);  // 100 px in 40 ms
    double a0 = map->mapA()->x();
    // Five moves of 100 to the left carry the map along one to one, from -100 to -600.
    EXPECT_NEAR(a0, -100 - 500, 1e-9);
    input->release(kMouse, 1000, 600);
    frame(40);
    EXPECT_FALSE(map->dragging());
    // A glide tick slows down before it moves: 2.5 * 0.9 = 2.25, and 2.25 * 40 = 90 pixels on from
    // -600 gives -690.
    EXPECT_NEAR(map->speed(), -2.25, 1e-9);
    EXPECT_NEAR(map->mapA()->x(), a0 - 2.25 * 40, 1e-9);
    EXPECT_TRUE(opener->opened().empty());  // a long move is no tap
    int ticks = 1;
    // The speed falls to nine tenths per tick and passes below 0.05 on the 38th: 0.0507 after 37,
    // 0.0456 after 38. The limit of 200 just keeps a glide that fails to stop from hanging the
    // test.
    while (map->gliding() && ticks < 200) {
        frame(40);
        ++ticks;
    }
    EXPECT_FALSE(map->gliding());
    EXPECT_LT(std::abs(map->speed()), 0.05);
    // Divided by 0.9 this is the speed one tick earlier, which was not yet below 0.05, so the
    // glide ends on the first tick under the limit.
    EXPECT_GT(std::abs(map->speed()) / 0.9, 0.05 - 1e-12);
    double stopped = map->mapA()->x();
    frames(5);
    EXPECT_DOUBLE_EQ(map->mapA()->x(), stopped);
    expectCovered(*map);
}

TEST_F(LumbrelTest, AFastFlingToTheLeftNeverBlanksTheScreen) {
    auto map = open("Android Linux");
    for (int round = 0; round < 6; ++round) {
        input->press(kMouse, 1900, 500);
        frame(40);
        // 1880 pixels in 40 ms would be 47 per ms without the cap.
        input->move(kMouse, 20, 500);
        frame(40);  // far beyond the speed cap
        EXPECT_GE(map->speed(), -Lumbrel::MAX_SPEED);
        input->release(kMouse, 20, 500);
        for (int i = 0; i < 60; ++i) {
            // Coverage is checked after each frame, not just at the end, because a gap could open
            // during the wrap and close again. The six rounds carry on from one another's
            // position.
            frame(i % 7 == 0 ? 0 : 200);  // frames without time among them
            expectCovered(*map);
        }
    }
    // And to the right: capped the same.
    input->press(kMouse, 20, 500);
    frame(40);
    input->move(kMouse, 1900, 500);
    frame(40);
    EXPECT_LE(map->speed(), Lumbrel::MAX_SPEED);
    input->release(kMouse, 1900, 500);
    for (int i = 0; i < 60; ++i) {
        frame(200);
        expectCovered(*map);
    }
}

TEST_F(LumbrelTest, OtherPointersChangeNothingButANewPressTakesTheDragOver) {
    auto map = open("Android Linux");
    input->press(1, 1000, 500);
    frame(40);
    input->press(2, 300, 300);
    input->release(2, 300, 300);  // a second finger's tap on the map: it took the drag, then ended it
    frame(40);
    EXPECT_FALSE(map->dragging());
    input->move(1, 500, 500);  // the first finger no longer drags
    frame(40);
    // Pointer 1 moved 500 to the left, yet the map is still where it opened.
    EXPECT_NEAR(map->mapA()->x(), -100, 1e-9);
    input->release(1, 500, 500);
    frame(40);
    EXPECT_TRUE(opener->opened().empty());
}

TEST_F(LumbrelTest, ClosingAndOpeningAgainKeepsThePlaceAndRestartsThePulses) {
    auto map = open("Android Linux");
    map->mapA()->setX(-1234);
    // Both copies are moved by hand, and have to stay 8130 apart.
    map->mapB()->setX(-1234 + 8130);
    auto ambient = map->mapA()->getChild<rt::Container>("content");
    ASSERT_TRUE(ambient && ambient->numChildren() > 0);
    auto firstClip = std::dynamic_pointer_cast<rt::MovieClip>(ambient->getChildAt(0));
    ASSERT_TRUE(firstClip);
    EXPECT_TRUE(firstClip->isPlaying());
    auto back = map->btnBack()->getBounds(stage.get());
    tap({back.x + back.width / 2, back.y + back.height / 2});
    EXPECT_FALSE(map->visible());
    // Closing puts the pulsing sign back to its normal size, so the next pulse starts from 1.
    EXPECT_DOUBLE_EQ(map->mapA()->getChildByName("s3")->scaleX(), 1);
    map->show();
    EXPECT_TRUE(map->visible());
    EXPECT_DOUBLE_EQ(map->mapA()->x(), -1234);
    EXPECT_TRUE(firstClip->isPlaying());
    frame(300);
    EXPECT_GT(map->mapA()->getChildByName("s3")->scaleX(), 1.0);
}

TEST_F(LumbrelTest, WithTheHuaweiChannelTheStoreExtensionGetsTheAndroidLink) {
    auto extensions = std::make_shared<rt::FakeExtensions>();
    auto ext = extensions->add(Lumbrel::HUAWEI_EXTENSION);
    rt::Extensions::install(extensions);
    // The channel outweighs the platform: although this is iOS, the Android link is built and
    // handed to the extension instead of the opener.
    auto map = open("Apple iOS", "huawei");
    tap(centre(*map, "s2"));
    ASSERT_EQ(ext->calls().size(), 1u);
    EXPECT_EQ(ext->calls()[0].name, "gotoMarket");
    ASSERT_EQ(ext->calls()[0].args.size(), 1u);
    EXPECT_EQ(ext->calls()[0].args[0], "market://details?id=com.vornaska.apps.lumbrelmarvu.huawei");
    EXPECT_TRUE(opener->opened().empty());
    // Taken out while the map is open, so the extension has to be looked up at the tap. It also
    // leaves none installed for later tests.
    rt::Extensions::install(nullptr);
    tap(centre(*map, "s3"));  // without the extension nothing opens
    EXPECT_TRUE(opener->opened().empty());
    EXPECT_TRUE(traced("no store-channel extension"));
}

TEST_F(LumbrelTest, ALaterOpeningFollowsANewScreenHeightInScaleAndHeightOnly) {
    auto map = open("Android Linux");
    map->close();
    // The first opening inside open() used the height of 1080. The new size takes effect at the
    // next show(): the scale becomes 1200 / 1080, about 1.11, and the back button's y about 108.9,
    // while the x of copy A and maxX keep their old values.
    stage->setSize(1920, 1200);
    controller::ScreenSolution::getInstance().update(1920, 1200);
    map->show();
    double s = 1200.0 / 1080;
    EXPECT_NEAR(map->mapA()->scaleX(), s, 1e-12);
    EXPECT_NEAR(map->mapB()->scaleY(), s, 1e-12);
    EXPECT_NEAR(map->btnBack()->scaleX(), s, 1e-12);
    EXPECT_NEAR(map->btnBack()->y(), 98 * s, 1e-9);
    EXPECT_NEAR(map->mapA()->y(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(map->mapA()->x(), -100);  // kept from the first opening
    EXPECT_DOUBLE_EQ(map->maxX(), -100);
}

}  // namespace
