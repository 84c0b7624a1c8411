// The ad extension's wrapper: the calls, the "init" text, status reports and
// the events they become, the singleton guard and the missing context.
#include <stdexcept>

#include "AdFixture.h"
#include "controller/ane/AirGDTEvent.h"
#include "controller/ane/BannerAdEvent.h"
#include "controller/ane/InterstitialAdEvent.h"
#include "controller/ane/NativeAdEvent.h"
#include "controller/ane/SplashAdEvent.h"
#include "controller/ane/VideoAdEvent.h"
#include "rt/net/Json.h"

namespace {

using controller::ane::AirGDT;
using namespace controller::ane;

// Turns what the wrapper dispatches into plain strings, so that a test can compare type, fields
// and order in one go. The extension is the fake held by the base fixture: tests read its recorded
// calls, or emit from it and look at what reaches the list.
class AirGDTTest : public adtest::AdFixture {
protected:
    // Every event of the wrapper, as "type field=value ...".
    std::vector<std::string> seen;
    // The listeners capture this and write to the fixture's list, which a test clears itself
    // between cases. Each static_cast relies on the wrapper sending that event class under that
    // type; a different class there would be undefined behaviour, not a failed check.
    void watch(AirGDT& gdt) {
        gdt.listen(SplashAdEvent::AD_COMPLETE, [this](rt::Event& e) { seen.push_back(e.type()); });
        gdt.listen(InterstitialAdEvent::AD_COMPLETE, [this](rt::Event& e) {
            seen.push_back(e.type() + " adShowed=" + (static_cast<InterstitialAdEvent&>(e).adShowed ? "1" : "0"));
        });
        // Both video types carry extraData, so they share one listener. The JSON library dumps
        // object keys in sorted order, which is why the expected texts have "extra" before
        // "message".
        for (auto type : {VideoAdEvent::VIDEO_COMPLETE, VideoAdEvent::VIDEO_Event})
            gdt.listen(type, [this](rt::Event& e) {
                seen.push_back(e.type() + " " + static_cast<VideoAdEvent&>(e).extraData.dump());
            });
        gdt.listen(NativeAdEvent::AD_COMPLETE, [this](rt::Event& e) { seen.push_back(e.type()); });
        gdt.listen(BannerAdEvent::BANNER_RECEIVED, [this](rt::Event& e) {
            auto& b = static_cast<BannerAdEvent&>(e);
            seen.push_back(e.type() + " " + std::to_string(b.screenWidth) + "x" + std::to_string(b.adHeight));
        });
    }
};

TEST_F(AirGDTTest, InitSendsTheSevenDefaultsOverlaidKeyByKeyWithTypesKept) {
    auto gdt = AirGDT::getInstance();
    gdt->init({{"appId", "1110000001"}, {"limits", 3}, {"bannerPosition", "top"}, {"extra", {1, 2}}});
    ASSERT_EQ(calls("init"), 1);
    // The reference points into the fake's own record of calls, so it is read before anything else
    // is called.
    auto& args = ext->calls().back().args;
    ASSERT_EQ(args.size(), 1u);
    ASSERT_TRUE(args[0].is_string());
    // The settings travel as one string argument. Parsing it back makes the comparison independent
    // of key order and spacing.
    auto sent = rt::Json::parse(args[0].get<std::string>());
    ASSERT_TRUE(sent.ok());
    // Seven defaults plus the unknown keys "limits" and "extra" give nine. The caller's "top"
    // replaces the numeric default of bannerPosition, and 3 stays a number instead of becoming
    // "3".
    EXPECT_EQ(sent.value, (nlohmann::json{{"appId", "1110000001"},
                                          {"splashId", ""},
                                          {"bannerId", ""},
                                          {"bannerPosition", "top"},
                                          {"interstitialId", ""},
                                          {"videoId", ""},
                                          {"nativeId", ""},
                                          {"limits", 3},
                                          {"extra", {1, 2}}}));
    // The defaults alone, bannerPosition a number.
    EXPECT_EQ(rt::Json::parse(AirGDT::initText(nlohmann::json::object())).value.at("bannerPosition"), 2);
    // An array has no keys to overlay, so the text holds the seven defaults and nothing from the
    // input.
    EXPECT_EQ(rt::Json::parse(AirGDT::initText(nlohmann::json::array({1}))).value.size(), 7u);
}

TEST_F(AirGDTTest, StatusReportsBecomeEventsByTypeAndAction) {
    auto gdt = AirGDT::getInstance();
    watch(*gdt);
    // The "complete" field counts only as the string "true": the JSON boolean true gives
    // adShowed=0 and a false "complete". A splash report completes whatever its action, even
    // without one, while a video report without an action becomes video_event with null for the
    // absent fields.
    struct Case {
        const char* level;
        const char* event;  // "" for none
    } cases[] = {
        {R"({"type":"splash","action":"closed"})", "splash_complete"},
        {R"({"type":"splash","action":"loaded"})", "splash_complete"},
        {R"({"type":"splash"})", "splash_complete"},
        {R"({"type":"interstitial","action":"show"})", ""},
        {R"({"type":"interstitial","action":"closed","complete":"true"})", "interstitial_complete adShowed=1"},
        {R"({"type":"interstitial","action":"closed","complete":"false"})", "interstitial_complete adShowed=0"},
        {R"({"type":"interstitial","action":"closed","complete":true})", "interstitial_complete adShowed=0"},
        {R"({"type":"interstitial","action":"closed"})", "interstitial_complete adShowed=0"},
        {R"({"type":"video","action":"complete","complete":"true"})", R"(video_complete {"complete":true})"},
        {R"({"type":"video","action":"complete","complete":true})", R"(video_complete {"complete":false})"},
        {R"({"type":"video","action":"progress","event":5,"extra":{"a":1}})",
         R"(video_event {"extra":{"a":1},"message":5})"},
        {R"({"type":"video"})", R"(video_event {"extra":null,"message":null})"},
        {R"({"type":"native","action":"complete"})", "ad_complete"},
        {R"({"type":"native","action":"show"})", ""},
        {R"({"type":"banner","action":"show","width":1080,"height":150})", "banner received 1080x150"},
        {R"({"type":"banner","action":"hide","width":1080,"height":150})", ""},
        // Bad input: nothing is dispatched, nothing breaks.
        {R"({"type":"reward","action":"closed"})", ""},
        {R"({"action":"closed"})", ""},
        {R"({"type":5,"action":"closed"})", ""},
        {R"({"type":"splash",)", ""},
        {"[1,2]", ""},
        {"7", ""},
        {"", ""},
    };
    for (auto& c : cases) {
        // Emptied for each case, so an event left from the previous report can't satisfy or spoil
        // this one.
        seen.clear();
        report(c.level);
        frame(10);
        if (*c.event)
            EXPECT_EQ(seen, std::vector<std::string>{c.event}) << c.level;
        else
            EXPECT_TRUE(seen.empty()) << c.level << " gave " << (seen.empty() ? "" : seen[0]);
    }
    // Looks back over the whole loop: the cut-off object and the empty text don't parse, whereas
    // "[1,2]" and "7" are valid JSON that is merely no object.
    EXPECT_TRUE(traced("[AirGDT] status is not JSON"));

    // "log" only adds its text to the trace; other codes carry nothing.
    seen.clear();
    ext->emit("log", "loading ad 42");
    // The payload would give splash_complete as a status report, so the silence shows that the
    // code is judged before the text.
    ext->emit("other", R"({"type":"splash"})");
    frame(10);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(traced("[AirGDT] loading ad 42"));
}

TEST_F(AirGDTTest, OneStoredInstanceAndNoContextMeansNoCalls) {
    auto gdt = AirGDT::getInstance();
    EXPECT_EQ(AirGDT::getInstance(), gdt);
    try {
        // The constructor itself throws while an instance is stored, so the next line runs only if
        // the guard is gone.
        AirGDT second;
        ADD_FAILURE() << "a second wrapper was made";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "This is a singleton, use getInstance() instead.");
    }

    // Without the extension: the trace, nothing stored, no call goes out.
    AirGDT::resetInstance();
    // A fake with nothing set up supplies no context. It is installed after the reset, so the next
    // getInstance() has to ask it.
    auto none = std::make_shared<rt::FakeExtensions>();
    rt::Extensions::install(none);
    rt::Trace::clear();
    // Goes back to zero together with the trace just cleared, so that the search covers the
    // messages that follow.
    firstTrace = 0;
    auto a = AirGDT::getInstance();
    EXPECT_FALSE(a->hasContext());
    EXPECT_TRUE(traced(
        "[AirGDT] Error - Extension context is null. Please check if extension.xml is set up correctly."));
    // The first wrapper is still held by a, so its address can't be reused and the inequality
    // below really means a new object. Each of the two attempts leaves one request with the fake.
    auto b = AirGDT::getInstance();
    EXPECT_NE(a, b);  // tried again
    EXPECT_EQ(none->requested().size(), 2u);
    b->init(nlohmann::json::object());
    b->showInterstitial(true);
    EXPECT_FALSE(b->isInterstitialReady());
}

TEST_F(AirGDTTest, OffAndroidEveryCallIsInertAndQueriesGiveFalse) {
    // Both answers are set to true, so a later false can only come from the platform check and not
    // from the fake.
    ext->setResult("isInterstitialReady", true);
    ext->setResult("isVideoReady", true);
    auto gdt = AirGDT::getInstance();
    EXPECT_TRUE(gdt->isInterstitialReady());
    EXPECT_TRUE(gdt->isVideoReady());
    // Counted after the two queries that were allowed through; the total must stay here for the
    // rest of the test.
    size_t made = ext->calls().size();

    // The wrapper already has its context, so this shows that the platform is looked at on each
    // call and not just at creation.
    device->manufacturerText = "Linux desktop";
    EXPECT_FALSE(AirGDT::isSupported());
    EXPECT_FALSE(gdt->isInterstitialReady());
    EXPECT_FALSE(gdt->isVideoReady());
    gdt->init(nlohmann::json::object());
    gdt->showInterstitial(true);
    gdt->makeToast("hi");
    gdt->share2Wechat();
    gdt->showVideo();
    gdt->initAds();
    gdt->hideBanner(true);
    gdt->showNative();
    gdt->setBannerPosition(1);
    EXPECT_EQ(ext->calls().size(), made);

    device->manufacturerText = "Apple iOS";
    device->osText = "iPhone OS 12.1";
    EXPECT_TRUE(AirGDT::isIOS());
    // The manufacturer still says iOS; the x86_64 in the system text alone turns the answer to
    // false.
    device->osText = "iPhone OS x86_64";
    EXPECT_FALSE(AirGDT::isIOS());
}

TEST_F(AirGDTTest, CallsGoOutByNameWithTheirArguments) {
    auto gdt = AirGDT::getInstance();
    gdt->showInterstitial(true);
    gdt->makeToast("hello", 0);
    gdt->hideBanner(false);
    gdt->setBannerPosition(3);
    gdt->share2Wechat();
    auto& c = ext->calls();
    // Stops the test before the indexing below if a call is missing, and shows that getInstance()
    // adds no call of its own.
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].name, "showInterstitial");
    EXPECT_EQ(c[0].args, std::vector<nlohmann::json>{true});
    EXPECT_EQ(c[1].name, "makeToast");
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(c[1].args, (std::vector<nlohmann::json>{"hello", 0}));
    EXPECT_EQ(c[2].args, std::vector<nlohmann::json>{false});
    EXPECT_EQ(c[3].args, std::vector<nlohmann::json>{3});
    EXPECT_TRUE(c[4].args.empty());
}

TEST(AirGDTEvents, ClonesKeepTheirFields) {
    InterstitialAdEvent i(InterstitialAdEvent::AD_COMPLETE, true);
    EXPECT_TRUE(static_cast<InterstitialAdEvent&>(*i.clone()).adShowed);
    BannerAdEvent b(BannerAdEvent::BANNER_RECEIVED, 1080, 150);
    // The clone is kept in a variable because bc refers into it over several lines; the one-line
    // checks can use a temporary, which lives to the end of its statement.
    auto copy = b.clone();
    auto& bc = static_cast<BannerAdEvent&>(*copy);
    EXPECT_EQ(bc.screenWidth, 1080);
    EXPECT_EQ(bc.adHeight, 150);
    VideoAdEvent v(VideoAdEvent::VIDEO_Event, {{"message", "x"}});
    EXPECT_EQ(static_cast<VideoAdEvent&>(*v.clone()).extraData.at("message"), "x");
    EXPECT_FALSE(b.bubbles());
    EXPECT_FALSE(b.cancelable());
    EXPECT_STREQ(AirGDTEvent::AD_EVENT, "GDTEvent");
}

}  // namespace
