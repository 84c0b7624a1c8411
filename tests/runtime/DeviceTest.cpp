// Device facts, the alert dialog and the analytics sink.
#include <gtest/gtest.h>

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/device/Analytics.h"
#include "rt/device/Device.h"
#include "rt/device/Dialog.h"

using namespace rt;

// Going by the table, everything after the dot or the at sign is cut, the underscore becomes a
// hyphen and the region is upper-cased, so zh_tw gives zh-TW. A numeric region is dropped: es_419
// gives es. C, POSIX and path-like text fall back to en.
TEST(Device, LanguageFromLocaleAndFlag) {
    struct Case {
        const char* in;
        const char* out;
    } locales[] = {
        {"zh_CN.UTF-8", "zh-CN"}, {"zh_TW.Big5", "zh-TW"}, {"zh_tw", "zh-TW"}, {"en_US.UTF-8@euro", "en-US"},
        {"de_DE@euro", "de-DE"},  {"zh-CN", "zh-CN"},      {"fr", "fr"},       {"C", "en"},
        {"C.UTF-8", "en"},        {"POSIX", "en"},         {"", "en"},         {"../../x", "en"},
        {"en_US.", "en-US"},      {"es_419", "es"},
    };
    for (auto& c : locales) EXPECT_EQ(Device::languageFromLocale(c.in), c.out) << c.in;
    EXPECT_EQ(Device::languageFromFlag("zh-cn"), "zh-CN");
    EXPECT_EQ(Device::languageFromFlag("ZH-TW"), "zh-TW");
    EXPECT_EQ(Device::languageFromFlag("en"), "en");
    EXPECT_EQ(Device::languageFromFlag("klingon"), "");
}

TEST(Device, DesktopFacts) {
    DesktopDevice::Options o;
    o.language = "zh-tw";
    o.version = "2.1.0";
    DesktopDevice d(o);
    EXPECT_EQ(d.language(), "zh-TW");
    EXPECT_EQ(d.version(), "2.1.0");
    EXPECT_EQ(d.aspectRatio(), "landscape");
    EXPECT_NE(d.os().find(' '), std::string::npos) << d.os();  // "Linux x86_64"
    EXPECT_EQ(d.manufacturer().find("Android"), std::string::npos);
    EXPECT_EQ(d.manufacturer().find("iOS"), std::string::npos);
    EXPECT_GT(d.dpi(), 0);  // 72 unless a display says otherwise
    // The desktop does not turn: it keeps the request apart from the orientation in effect, which
    // stays at Default.
    d.setOrientation(Orientation::RotatedLeft);
    EXPECT_EQ(d.orientation(), Orientation::Default);
    EXPECT_EQ(d.requestedOrientation(), Orientation::RotatedLeft);

    o.language = "xx-yy";
    o.forceTouch = true;
    // The trace is shared by the whole process, so it is emptied first; the count below then
    // covers only the second device.
    Trace::clear();
    DesktopDevice other(o);
    EXPECT_TRUE(other.touchSupported());
    EXPECT_FALSE(other.language().empty());
    EXPECT_EQ(Trace::lines().size(), 1u);  // the unknown language is named
    Trace::clear();

    auto fake = std::make_shared<FakeDevice>();
    fake->languageText = "zh-CN";
    fake->dpiValue = 160;
    Device::install(fake);
    EXPECT_EQ(Device::instance().language(), "zh-CN");
    EXPECT_EQ(Device::instance().dpi(), 160);
    // The instance is process-wide, so a fake left installed would leak into later tests. Null
    // brings back a device that reports landscape.
    Device::install(nullptr);
    EXPECT_EQ(Device::instance().aspectRatio(), "landscape");
}

TEST(Device, PlayedSystemsAndTheDescriptor) {
    DesktopDevice::Options o;
    o.appId = "air.example.app";
    o.version = "3.2.1";
    // The return value tells whether the name is known, in any letter case, and the system itself
    // goes into the optional. The options must be filled in before the device is built from them.
    ASSERT_TRUE(Device::systemFor("ANDROID", o.system));
    DesktopDevice android(o);
    EXPECT_NE(android.manufacturer().find("Android"), std::string::npos);
    EXPECT_EQ(android.descriptor(),
              "<application><id>air.example.app</id><versionNumber>3.2.1</versionNumber><initialWindow>"
              "<aspectRatio>landscape</aspectRatio></initialWindow></application>");
    ASSERT_TRUE(Device::systemFor("iphone", o.system));
    DesktopDevice iphone(o);
    EXPECT_NE(iphone.manufacturer().find("iOS"), std::string::npos);
    EXPECT_NE(iphone.os().find("iPhone"), std::string::npos);
    // A known name that stands for no played system: the call succeeds and empties the optional,
    // which still held the iPhone value.
    ASSERT_TRUE(Device::systemFor("desktop", o.system));
    EXPECT_FALSE(o.system.has_value());
    EXPECT_FALSE(Device::systemFor("windows phone", o.system));

    FakeDevice fake;
    fake.descriptorText = "<application/>";
    EXPECT_EQ(fake.descriptor(), "<application/>");
}

TEST(DeviceDialog, DesktopHasNoneAndTheFakeAnswersBetweenFrames) {
    MainQueue::drain();
    EXPECT_FALSE(Dialog::instance().available());
    Trace::clear();
    EXPECT_EQ(Dialog::instance().show("Rate us", "Like it?", "Yes", "Later"), nullptr);
    EXPECT_EQ(Trace::lines().size(), 1u);
    Trace::clear();

    FakeDialog fake;
    auto first = fake.show("Exit", "Leave the game?", "Yes", "No");
    auto second = fake.show("Rate us", "Like it?", "Rate", "Later");
    std::vector<int> answers;
    // The braced list holds copies of both pointers only while the loop runs. Afterwards first is
    // again the test's only handle on its dialog, which the reset further down relies on.
    for (auto& a : {first, second})
        a->listen(AlertEvent::ANSWER, [&answers](Event& e) { answers.push_back(static_cast<AlertEvent&>(e).button); });
    // A press picks the newest unanswered dialog and queues its answer. Listeners hear it at the
    // next drain, so the list is still empty right after.
    EXPECT_TRUE(fake.press(1));  // the newest one
    EXPECT_TRUE(answers.empty());
    MainQueue::drain();
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_TRUE(fake.press(0));  // now the older one
    first.reset();               // dropped before the answer arrives
    MainQueue::drain();
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_FALSE(fake.press(0));  // nothing left to answer
    ASSERT_EQ(fake.shown().size(), 2u);
    // The fake keeps a slot for each dialog in the order shown without keeping the dialog alive:
    // slot 0 is null after the reset, while second still holds the dialog in slot 1.
    EXPECT_EQ(fake.shown()[0], nullptr);
    EXPECT_EQ(fake.shown()[1]->secondLabel, "Later");
}

TEST(DeviceAnalytics, TraceAndFakeBackends) {
    Trace::clear();
    Analytics::instance().logEvent("scene", {{"name", "hall"}});
    Analytics::instance().startTimedEvent("play");
    ASSERT_EQ(Trace::lines().size(), 2u);
    EXPECT_EQ(Trace::lines()[0], "analytics log scene name=hall");
    Trace::clear();

    auto fake = std::make_shared<FakeAnalytics>();
    Analytics::install(fake);
    Analytics::instance().startTimedEvent("play", {{"scene", "f1"}});
    Analytics::instance().endTimedEvent("play");
    // The test's own pointer keeps the fake readable once it is uninstalled. The empty trace at
    // the end shows that an installed backend replaces the tracing one instead of running beside
    // it.
    Analytics::install(nullptr);
    ASSERT_EQ(fake->calls().size(), 2u);
    EXPECT_EQ(fake->calls()[0].kind, "start");
    EXPECT_EQ(fake->calls()[0].params.at("scene"), "f1");
    EXPECT_EQ(fake->calls()[1].kind, "end");
    EXPECT_TRUE(Trace::lines().empty());
}
