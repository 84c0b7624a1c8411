// The in-house ad: its picture by language, the rotation, the store links on
// Android and elsewhere, the callback and the fit to the screen.
#include "AppInfoFixture.h"
#include "rt/input/PointerEvent.h"
#include "ui/KelvoAds.h"
#include "ui/KelvoAdsConfig.h"

using namespace appinfotest;
using ui::KelvoAds;
using ui::KelvoAdsConfig;

namespace {

class KelvoAdsTest : public AppInfoFixture {
protected:
    // The manufacturer text goes in before getInstance() and addChild(): the tests read the
    // download sign's visibility before calling show(), so the platform has to be known by then.
    std::shared_ptr<KelvoAds> make(const char* manufacturer) {
        device->manufacturerText = manufacturer;
        auto ads = KelvoAds::getInstance();
        stage->addChild(ads);
        return ads;
    }
    // Dispatches CLICK straight at the target, with no press, release or hit test, so it does not
    // show that the target can be reached on screen.
    static void click(rt::DisplayObject* target) {
        rt::Event e(rt::PointerEvent::CLICK);
        target->dispatchEvent(e);
    }
    // An empty holder gives "", so a comparison fails plainly instead of getChildAt(0) being asked
    // of a holder without children.
    static std::string picture(KelvoAds& ads) {
        return ads.picHolder()->numChildren() ? ads.picHolder()->getChildAt(0)->className() : "";
    }
};

TEST_F(KelvoAdsTest, ThePictureFollowsTheLanguageAndTheRotationWraps) {
    auto ads = make("Apple iOS");
    ASSERT_EQ(ads->order().size(), 2u);
    EXPECT_FALSE(ads->visible());
    std::vector<std::string> shown;
    for (int lang : {1, 2, 3}) {
        vo::GameData::lang = lang;
        ads->show();
        EXPECT_TRUE(ads->visible());
        shown.push_back(picture(*ads));
        std::string def = KelvoAdsConfig::config()[ads->currentRow()].def;
        // The row has to be read before close(), which moves the rotation on. Language 1 gives EN,
        // 2 and 3 both give ZH; the 6 is the length of "#LANG#".
        EXPECT_EQ(picture(*ads), def.replace(def.find("#LANG#"), 6, lang == 1 ? "EN" : "ZH"));
        EXPECT_DOUBLE_EQ(ads->picHolder()->getChildAt(0)->x(), -15);
        EXPECT_DOUBLE_EQ(ads->picHolder()->getChildAt(0)->y(), -32);
        ads->close();  // without a callback: hides and moves on
        EXPECT_FALSE(ads->visible());
    }
    // Two opens show the two entries; the third the first again.
    EXPECT_NE(shown[0].substr(0, 8), shown[1].substr(0, 8));
    // Eight characters are compared because the first open was in EN and the third in ZH, so the
    // full names differ although the entry is the same.
    EXPECT_EQ(shown[0].substr(0, 8), shown[2].substr(0, 8));
    // Three opens leave one child: a new picture replaces the old one.
    EXPECT_EQ(ads->picHolder()->numChildren(), 1);
}

TEST_F(KelvoAdsTest, OnAndroidTheDownloadSignOpensTheStoreAndThePictureDoesNothing) {
    auto ads = make("Android Linux");
    EXPECT_TRUE(ads->btnDownload()->visible());
    int calls = 0;
    std::vector<std::any> got;
    ads->show([&](const std::vector<std::any>& args) { ++calls, got = args; }, nullptr, {std::any(7)});
    // Taken before the clicks, because closing moves currentRow() to the next entry.
    std::string id = KelvoAdsConfig::config()[ads->currentRow()].id;
    click(ads->picHolder());
    EXPECT_TRUE(opener->opened().empty());
    EXPECT_TRUE(ads->visible());
    click(ads->btnDownload());
    ASSERT_EQ(opener->opened().size(), 1u);
    EXPECT_EQ(opener->opened()[0], "market://details?id=" + id);
    EXPECT_FALSE(ads->visible());
    ASSERT_EQ(calls, 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(got[0]), 7);
    EXPECT_NE(KelvoAdsConfig::config()[ads->currentRow()].id, id);  // moved on after the store too
}

TEST_F(KelvoAdsTest, ElsewhereThePictureOpensTheIosPage) {
    auto ads = make("Apple iOS");
    EXPECT_FALSE(ads->btnDownload()->visible());
    ads->show();
    std::string id = KelvoAdsConfig::config()[ads->currentRow()].id;
    click(ads->picHolder());
    ASSERT_EQ(opener->opened().size(), 1u);
    EXPECT_EQ(opener->opened()[0], KelvoAdsConfig::IDS().at(id));
    EXPECT_NE(opener->opened()[0].find("?l=zh&ls=1&mt=8"), std::string::npos);
    EXPECT_FALSE(ads->visible());
}

TEST_F(KelvoAdsTest, TheCloseButtonClosesAndAGoneCallerIsNotCalled) {
    auto ads = make("Apple iOS");
    int calls = 0;
    {
        auto owner = std::make_shared<rt::Sprite>();
        // The owner dies at the end of this block while the ad is still open, so the later close
        // has to drop the callback. With a null owner, as in the Android test, the callback does
        // run.
        ads->show([&](const std::vector<std::any>&) { ++calls; }, owner.get());
    }
    click(ads->btnClose());
    EXPECT_FALSE(ads->visible());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(opener->opened().empty());
}

TEST_F(KelvoAdsTest, ItFallsInWithinHalfASecondAndRefitsOnResize) {
    auto ads = make("Apple iOS");
    ads->show();
    EXPECT_DOUBLE_EQ(ads->content()->alpha(), 0);
    EXPECT_DOUBLE_EQ(ads->content()->y(), -200);
    frame(500);
    frame(42);
    EXPECT_DOUBLE_EQ(ads->content()->alpha(), 1);
    EXPECT_DOUBLE_EQ(ads->content()->y(), 0);
    stage->setSize(1024, 768);
    controller::ScreenSolution::getInstance().update(1024, 768);
    // The width decides the scale: 1024 / 1920 is about 0.533, so the 1080 high content becomes
    // 576 high and (768 - 576) / 2 leaves 96 above it.
    double s = 1024.0 / 1920;
    EXPECT_NEAR(ads->content()->scaleX(), s, 1e-12);
    EXPECT_NEAR(ads->content()->y(), (768 - 1080 * s) / 2, 1e-9);
    EXPECT_NEAR(ads->content()->x(), 0, 1e-9);
    // The backdrop has to fill the whole stage, including the bands above and below the content.
    auto box = ads->backdrop()->getBounds(stage.get());
    EXPECT_NEAR(box.width, 1024, 1e-6);
    EXPECT_NEAR(box.height, 768, 1e-6);
}

}  // namespace
